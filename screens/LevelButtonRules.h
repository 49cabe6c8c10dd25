// LevelButtonRules.h: what both kinds of level button share: their size texts, their state, and how a tap
// opens the level behind an advertisement.
#pragma once

#include <functional>
#include <string>

#include "board/BoardRecords.h"

namespace eng {
class Node;
}

enum class LevelButtonState { Locked, Playable, Done };

// "3 x 4" on a locked button, "3 X 4" on a playable or a large done one.
std::string SizeTextLocked(int col, int row);
std::string SizeTextPlay(int col, int row);

// The checks run lock, play, done in turn and the last that applies wins: a done level shows done even locked.
LevelButtonState StateOf(bool isUnlock, bool isDone);
// Shows only the group of the state.
void ShowOnlyGroup(LevelButtonState state, eng::Node* locked, eng::Node* playable, eng::Node* done);

// The click sound and vibration when `isSound`; then an unlocked level opens after an interstitial, a locked one
// only once a rewarded advertisement has been earned. `open` gets whether the level was locked.
void PlayLevel(bool isUnlock, bool isSound, std::function<void(bool wasLocked)> open);
// The continuation of a tap: the play area, the level set up, the unlock logged when it was locked.
void OpenLevel(int level, const LevelInfo& levelInfo, bool wasLocked);
