// Wav.h: PCM in the WAV container, in memory (for the sound player to load from a buffer) or as a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/Sounds.h"

namespace art {

// A complete RIFF/WAVE file: a 44-byte header (16-bit PCM, the Pcm's rate and channels) and the samples.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);

// Writes EncodeWav(pcm) to `path`; false when the file cannot be written.
bool WriteWav(const std::string& path, const Pcm& pcm);

}  // namespace art
