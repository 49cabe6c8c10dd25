// HintControl.cpp: starting and stopping the row hint, and the undo hint's replay.
#include "hints/HintControl.h"

#include <functional>
#include <type_traits>

#include "hints/HintRow.h"

void HintControl::ActiveHintRow() {
    if (board.IsBoxHintShown()) return;
    ads.ShowRewarded(
        "", [this] { StartHintRow(); }, nullptr);
}

// The reward: a reward that arrives while a row hint runs replaces it with one started from the board as
// it stands.
void HintControl::StartHintRow() {
    board.SetRunHint(true);
    if (hintRowRoutine) host.StopRoutine(hintRowRoutine);
    hintRowRoutine = host.StartRoutine(HintRow(board));
    ads.LogEvent("hint_row");
}

void HintControl::StopHintRow() {
    if (hintRowRoutine) host.StopRoutine(hintRowRoutine);
    board.SetRunHint(false);
    board.ShowBoxHint(false);
    board.SetDurationMove(durationMoveNormal);
}

void HintControl::Hint() {
    if (board.IsBoxHintShown()) return;
    board.SetDurationMove(durationMoveUndoHint);
    board.ShowBoxHint(true);
    host.StartRoutine(WaitHint());
}

void HintControl::ReadKeys(const eng::Input& input) {
    if (input.GetKeyDown(eng::Key::Space)) Hint();
    if (input.GetKeyDown(eng::Key::M)) ActiveHintRow();
}

// Tapping the cell the empty cell stood on before a move slides the same tiles back, so each tap undoes
// one recorded move. A move recorded by a tap on the empty cell itself has nothing to undo: its node is
// the inactive empty one.
eng::Routine HintControl::WaitHint() {
    HintBoard* b = &board;
    const auto slideOver = [b] { return !b->isBusyMove(); };
    static_assert(std::is_trivially_destructible_v<eng::WaitUntil<decltype(slideOver)>>);
    board.SetAllowAddPathMove(false);
    // Begun during the player's slide, the first tap would be refused and the replay would undo the wrong
    // moves: it begins once the slide is over.
    while (board.isBusyMove()) co_await eng::NextFrame{};
    for (int i = board.PathMoveCount() - 1; i >= 0 && !board.isComplete(); --i) {
        const int cell = board.BeforeEmpty(i);
        if (!board.IsCellNodeActive(cell)) continue;
        board.Tap(cell);
        co_await eng::WaitUntil(slideOver);
        // Refreshing, skipping or leaving the level hides the overlay (and a new board brings a history of its
        // own): the replay ends there, leaving the new board and its history alone.
        if (!board.IsBoxHintShown()) {
            board.SetDurationMove(durationMoveNormal);
            board.SetAllowAddPathMove(true);
            co_return;
        }
    }
    board.ClearPathMoves();
    board.ShowBoxHint(false);
    board.SetDurationMove(durationMoveNormal);
    board.SetAllowAddPathMove(true);
}
