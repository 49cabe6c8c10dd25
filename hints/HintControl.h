// HintControl.h: the two hints of a level: the row hint, paid for with a rewarded advertisement, and the
// undo hint, which takes the recorded moves back one by one; with their keys and the stop of the row hint.
#pragma once

#include "engine/Component.h"
#include "engine/Input.h"
#include "hints/HintAds.h"
#include "hints/HintBoard.h"

// The play controller owns one, built with itself as the host of the routines (host, board and ads must
// outlive it), and forwards to it:
//   ActiveHintRow()   the row-hint control of the play screen
//   Hint()            the undo-hint control
//   StopHintRow()     before the level is left, refreshed or skipped
//   ReadKeys(input)   from its Update, every frame: Space starts the undo hint, M offers the row hint
class HintControl {
public:
    HintControl(eng::Component& host, HintBoard& board, HintAds& ads) : host(host), board(board), ads(ads) {}
    HintControl(const HintControl&) = delete;
    HintControl& operator=(const HintControl&) = delete;

    // Offers the row hint; it starts when the reward is earned. Nothing while a hint plays.
    void ActiveHintRow();
    // Stops the row hint at its current wait (a running slide finishes on its own) and restores the
    // normal slide duration.
    void StopHintRow();
    // Starts the undo hint. Nothing while a hint plays.
    void Hint();
    void ReadKeys(const eng::Input& input);

    eng::RoutineHandle hintRowRoutine;

private:
    void StartHintRow();
    eng::Routine WaitHint();

    eng::Component& host;
    HintBoard& board;
    HintAds& ads;
};
