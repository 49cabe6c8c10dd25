// WavTest.cpp: the WAV container: a header that players accept, the samples little-endian, and the same bytes
// in a file as in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "art/Wav.h"

namespace {

// Builds the value byte by byte, lowest first, so the result does not depend on the machine's byte
// order. Each byte is widened to uint32_t before the shift, since a top byte of 0x80 or more would
// otherwise reach the sign bit of int. Indexing is unchecked: at + 3 must lie inside the vector.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + long(at), b.begin() + long(at) + 4);
}

TEST(Wav, HeaderDescribesTheSamples) {
    struct Case {
        int rate, channels;
        std::vector<int16_t> samples;
    };
    const Case cases[] = {
        {44100, 1, {0, 1, -1, 32767, -32767, 256}},
        {22050, 2, {100, -100, 2000, -2000}},
        {44100, 2, {}},
    };
    for (const Case& c : cases) {
        art::Pcm pcm{c.rate, c.channels, c.samples};
        std::vector<uint8_t> wav = art::EncodeWav(pcm);
        // Fatal on purpose, because the reads below index the vector without checks. The six mono
        // samples give 44 + 12 = 56 bytes, so the size at offset 4 must be 48; the empty case is a
        // bare 44-byte header.
        ASSERT_EQ(wav.size(), 44 + c.samples.size() * 2);
        EXPECT_EQ(Tag(wav, 0), "RIFF");
        EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
        EXPECT_EQ(Tag(wav, 8), "WAVE");
        EXPECT_EQ(Tag(wav, 12), "fmt ");
        EXPECT_EQ(Read32(wav, 16), 16u);
        EXPECT_EQ(Read16(wav, 20), 1);  // PCM
        EXPECT_EQ(Read16(wav, 22), c.channels);
        EXPECT_EQ(Read32(wav, 24), uint32_t(c.rate));
        EXPECT_EQ(Read32(wav, 28), uint32_t(c.rate * c.channels * 2));
        EXPECT_EQ(Read16(wav, 32), c.channels * 2);
        EXPECT_EQ(Read16(wav, 34), 16);
        EXPECT_EQ(Tag(wav, 36), "data");
        EXPECT_EQ(Read32(wav, 40), c.samples.size() * 2);
        // The cast restores the sign: -1 is stored as ff ff, read as 65535 and turned back into
        // -1.
        for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_EQ(int16_t(Read16(wav, 44 + i * 2)), c.samples[i]);
    }
}

TEST(Wav, FileHoldsTheSameBytesAndAFailedWriteIsReported) {
    art::Pcm pcm = art::SoundEffect("Button.mp3");
    std::string path = (std::filesystem::temp_directory_path() / "slidewood-wav-test.wav").string();
    ASSERT_TRUE(art::WriteWav(path, pcm));
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators take every byte as it is; formatted reading would skip bytes that
    // look like white space.
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, art::EncodeWav(pcm));
    std::remove(path.c_str());
    EXPECT_FALSE(art::WriteWav("/nonexistent-folder/x/y.wav", pcm));
}

}  // namespace
