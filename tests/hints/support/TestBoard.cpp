// TestBoard.cpp: taps played on the board model, with the busy slide of the frame clock.
#include "tests/hints/support/TestBoard.h"

#include <iomanip>
#include <stdexcept>

#include "board/model/MoveHistory.h"

namespace {

// Plays taps on the board model for the hint tests and shows the result through the fields the
// hints read. A tap goes from the model's move check past the busy flag to Apply, then to the
// records and the solved flag. With timed slides the model holds the new position at once, while
// posEmpty and busy follow when the delay on the world's tweens completes, so frames must run
// between two taps.
Board BoardOfValues(int cols, int rows, const std::vector<int>& values) {
    std::vector<int> puzzleMap(values);
    // On a 3 x 3 board 0 becomes 8, the empty tile, and 5 becomes 4.
    for (int& v : puzzleMap) v = v == 0 ? cols * rows - 1 : v - 1;
    std::optional<Board> board = Board::FromPuzzleMap(cols, rows, std::move(puzzleMap));
    if (!board) throw std::invalid_argument("a test board needs each value of the board once");
    return *board;
}

}  // namespace

TestBoard::TestBoard(eng::World& w, int c, int r, const std::vector<int>& values, bool timedSlides)
    : world(w), timed(timedSlides), board(BoardOfValues(c, r, values)) {
    SetPosEmpty();
}

// A pending slide's callback holds this pointer, so it must be dropped before the board goes.
TestBoard::~TestBoard() { world.tweens.Kill(this); }

ColRow TestBoard::GetIndexColRow(int valueJigsaw) const {
    const BoardPos pos = board.PosOfTile(valueJigsaw - 1);
    return {pos.col, pos.row};
}

void TestBoard::SetPosEmpty() {
    const BoardCell empty = board.EmptyCell();
    posEmpty = {empty.col, empty.row};
}

void TestBoard::GetTimeStepHint(const std::function<void(double)>& callBack) {
    if (qcStepTime && callBack) callBack(*qcStepTime);
}

// As the play controller takes a press: nothing once solved, refused during a slide, counted and recorded else.
void TestBoard::Tap(int cell) {
    if (complete) return;
    const MoveRequest request = board.isAllowMove(cell);
    if (!request.isAllow) return;
    // Tested after the move check, so a tap that could not move anything is not counted as
    // refused.
    if (busy) {
        ++refusedWhileBusy;
        return;
    }
    board.Apply(request);
    ++moveCount;
    slideDurations.push_back(durationMove);
    if (timed) {
        busy = true;
        world.tweens.Delay(this, nullptr, durationMove).OnComplete([this] {
            busy = false;
            SetPosEmpty();
        });
    } else {
        SetPosEmpty();
    }
    if (allowAddPathMove) AddPathMove(pathMoves, request.beforeEmpty, board.PuzzleMap());
    if (keepBoards) boards.push_back(Values());
    // Set at the tap itself, so with timed slides the board is complete while still busy.
    if (board.IsSolved()) complete = true;
}

std::vector<int> TestBoard::Values() const {
    std::vector<int> values(board.PuzzleMap());
    for (int& v : values) v = v == board.EmptyTile() ? 0 : v + 1;
    return values;
}

bool TestBoard::IsRowComplete(int r) const {
    // Tile n belongs on cell n: row 1 of a 4-wide board needs tiles 4 to 7 in order.
    for (int c = 0; c < Cols(); ++c)
        if (board.TileAt(r * Cols() + c) != r * Cols() + c) return false;
    return true;
}

int TestBoard::FirstUnfinishedRow() const {
    const int cell = board.FirstMisplacedCell();
    return cell < 0 ? Rows() : cell / Cols();
}

std::ostream& operator<<(std::ostream& out, const TestBoard& board) {
    const auto values = board.Values();
    out << board.Cols() << " x " << board.Rows() << " board:\n";
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            const int v = values[r * board.Cols() + c];
            if (v == 0)
                out << std::setw(4) << '.';
            else
                out << std::setw(4) << v;
        }
        out << '\n';
    }
    return out;
}
