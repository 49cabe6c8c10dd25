// HintRowRun.cpp: the row hint's primitive steps.
#include "hints/HintRowRun.h"

#include <type_traits>

// posGoal stays as it is: HintRow sets it, one row lower for a row's last tile.
void HintRowRun::ReadPositions() {
    posTarget = board.GetIndexColRow(valueJigsaw);
    posEmpty = board.GetIndexColRowEmpty();
}

std::string HintRowRun::Text(ColRow p) { return "(" + std::to_string(p.col) + ", " + std::to_string(p.row) + ")"; }

eng::Routine HintRowRun::Tap(int cell) {
    // On a 4 by 4 board, TapBelowEmpty from cell 13 asks for 17, past 15: only the wait runs.
    if (cell >= 0 && cell < Cols * Rows()) board.Tap(cell);
    const HintBoard* b = &board;
    // Capturing a plain pointer keeps the awaiter trivially destructible, as asserted below.
    const auto slideOver = [b] { return !b->isBusyMove(); };
    static_assert(std::is_trivially_destructible_v<eng::WaitUntil<decltype(slideOver)>>);
    co_await eng::WaitUntil(slideOver);
}

eng::Routine HintRowRun::Frame() { co_await eng::NextFrame{}; }
