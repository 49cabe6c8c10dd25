// GameHintBoard.cpp: the hints' view of the play controller.
#include "board/GameHintBoard.h"

#include "board/GameCtrll.h"
#include "board/SelectObject3D.h"
#include "engine/Node.h"
#include "services/BridgeController.h"

// Forwards the hints' questions and orders to the play controller, and advertisements and events
// to the bridge. It keeps no copy of the game's state, so an answer is the one that holds at the
// moment of the call. A hint moves tiles through Tap, which raises the tile's own press event
// instead of changing the layout itself.
int GameHintBoard::Cols() const { return game.Col(); }
int GameHintBoard::Rows() const { return game.Row(); }

ColRow GameHintBoard::GetIndexColRow(int valueJigsaw) const {
    const BoardPos pos = game.GetIndexColRow(valueJigsaw);
    return {pos.col, pos.row};
}

ColRow GameHintBoard::GetIndexColRowEmpty() const { return {game.GetIndexColEmpty(), game.GetIndexRowEmpty()}; }
bool GameHintBoard::isBusyMove() const { return game.isBusyMove; }
bool GameHintBoard::isComplete() const { return game.isComplete; }

void GameHintBoard::Tap(int cell) {
    // Cells run from 0 to col x row - 1, so on a 3 x 3 board cell 9 is ignored instead of asking
    // for a child beyond the board.
    if (cell < 0 || cell >= game.Col() * game.Row()) return;
    // The cell number doubles as the child index; a child without the relay is passed over.
    if (auto* select = game.trsfParentCube->GetChild(cell)->GetComponent<SelectObject3D>())
        select->onMouseDown.Invoke();
}

bool GameHintBoard::IsCellNodeActive(int cell) const {
    if (cell < 0 || cell >= game.Col() * game.Row()) return false;
    return game.trsfParentCube->GetChild(cell)->ActiveSelf();
}

void GameHintBoard::DebugRed(const std::string& label) { game.DebugRed(label); }

// Without the hook the call back is not run, so the caller needs a step time of its own.
void GameHintBoard::GetTimeStepHint(const std::function<void(double)>& callBack) {
    if (game.screens.getTimeStepHint) game.screens.getTimeStepHint(callBack);
}

int GameHintBoard::PathMoveCount() const { return static_cast<int>(game.pathMoves.size()); }
// The index is not checked: it must lie from 0 to PathMoveCount() - 1, and after ClearPathMoves no
// earlier index is valid.
int GameHintBoard::BeforeEmpty(int index) const { return game.pathMoves[index].beforeEmpty; }
void GameHintBoard::ClearPathMoves() { game.pathMoves.clear(); }
void GameHintBoard::SetAllowAddPathMove(bool allow) { game.isAllowAddPathMove = allow; }
void GameHintBoard::SetDurationMove(double seconds) { game.durationMove = seconds; }
bool GameHintBoard::IsBoxHintShown() const { return game.objBoxHint && game.objBoxHint->ActiveSelf(); }

void GameHintBoard::ShowBoxHint(bool shown) {
    if (game.objBoxHint) game.objBoxHint->SetActive(shown);
}

bool GameHintBoard::isRunHint() const { return game.isRunHint; }
void GameHintBoard::SetRunHint(bool running) { game.isRunHint = running; }

// Without a bridge neither call back runs.
void GameHintBoard::ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                 std::function<void()> onFailed) {
    // The hint names no placement.
    if (BridgeController::instance)
        BridgeController::instance->ShowRewarded(placement.empty() ? std::nullopt : std::optional(placement),
                                                 std::move(onRewarded), std::move(onFailed));
}

void GameHintBoard::LogEvent(const std::string& eventName) {
    if (BridgeController::instance) BridgeController::instance->LogEvent(eventName);
}
