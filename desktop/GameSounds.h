// GameSounds.h: the game's synthesised sound effects, registered with the sound player under the file
// names the game asks for.
#pragma once

namespace desktop {

class Audio;

// "Button.mp3", "Wood.mp3" and "win.mp3" (the names are the game's; the sounds are WAV data).
// Answers how many were registered: none when there is no sound device.
int RegisterGameSounds(Audio& audio);

}  // namespace desktop
