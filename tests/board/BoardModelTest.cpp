// BoardModelTest.cpp: the board model's rules without a scene: what a tap asks, what a move does, the history's
// loop cut, the solved state, and the layouts it accepts.
#include <gtest/gtest.h>

#include <iomanip>
#include <random>
#include <sstream>

#include "board/model/Board.h"
#include "board/model/MoveHistory.h"
#include "board/model/Solvable.h"
#include "tests/support/TestSeed.h"

namespace {

// Tile values in cell order, 0 for the empty cell, as a player reads the board.
Board BoardOf(int col, int row, const std::vector<int>& values) {
    std::vector<int> map(values);
    // The model counts tiles from 0 and gives the empty one the highest number. On 4 x 3 a
    // player's 5 becomes tile 4 and the 0 becomes tile 11.
    for (int& v : map) v = v == 0 ? col * row - 1 : v - 1;
    std::optional<Board> board = Board::FromPuzzleMap(col, row, map);
    EXPECT_TRUE(board) << "not a layout of the board";
    // EXPECT does not end the function, so a refused layout falls back to the solved board and the
    // caller still has one to work with.
    return board ? *board : Board(col, row);
}

// The way back from BoardOf: the board's tile 4 is shown as 5 and its empty tile as 0, so
// expectations can be written as a player sees them.
std::vector<int> ValuesOf(const Board& board) {
    std::vector<int> values(board.PuzzleMap());
    for (int& v : values) v = v == board.EmptyTile() ? 0 : v + 1;
    return values;
}

std::string Text(const Board& board) {
    std::ostringstream out;
    // The leading line break keeps the first row aligned with the others when the grid follows a
    // message.
    out << "\n";
    const std::vector<int> values = ValuesOf(board);
    for (int k = 0; k < board.Count(); ++k) {
        if (values[k] == 0)
            out << std::setw(4) << '.';
        else
            out << std::setw(4) << values[k];
        if ((k + 1) % board.Col() == 0) out << "\n";
    }
    return out.str();
}

// A refused tap is written with a default request and an empty `after`; the board must then still
// read as `before`.
struct TapCase {
    const char* name;
    int col, row;
    std::vector<int> before;
    int tapped;
    MoveRequest request;
    std::vector<int> after;  // empty when the tap is refused
};

// 4 columns x 3 rows with the empty cell on cell 5 (column 1, row 1), and 3 columns x 4 rows solved: a rule that
// mixed up columns and rows would fail on one of them.
// clang-format off
const std::vector<int> kWide{1, 2, 3, 4,  5, 0, 6, 7,  8, 9, 10, 11};
const std::vector<int> kTall{1, 2, 3,  4, 5, 6,  7, 8, 9,  10, 11, 0};

// The request's fields: isAllow, isRow, isCol, isRowMoveRight, isColMoveUp, beforeEmpty, cells.
const TapCase kTaps[] = {
    {"two tiles right of the empty cell slide left", 4, 3, kWide, 7,
     {true, true, false, false, false, 5, {5, 6, 7}},
     {1, 2, 3, 4,  5, 6, 7, 0,  8, 9, 10, 11}},
    {"the tile left of the empty cell slides right", 4, 3, kWide, 4,
     {true, true, false, true, false, 5, {4, 5}},
     {1, 2, 3, 4,  0, 5, 6, 7,  8, 9, 10, 11}},
    {"the tile above the empty cell slides down", 4, 3, kWide, 1,
     {true, false, true, false, false, 5, {1, 5}},
     {1, 0, 3, 4,  5, 2, 6, 7,  8, 9, 10, 11}},
    {"the tile below the empty cell slides up", 4, 3, kWide, 9,
     {true, false, true, false, true, 5, {5, 9}},
     {1, 2, 3, 4,  5, 9, 6, 7,  8, 0, 10, 11}},
    {"the empty cell's own tap is a row move of one cell", 4, 3, kWide, 5,
     {true, true, false, false, false, 5, {5}},
     kWide},
    {"a cell in neither line of the empty cell", 4, 3, kWide, 0, {}, {}},
    {"a cell diagonal to the empty cell", 4, 3, kWide, 10, {}, {}},
    {"a cell beyond the board", 4, 3, kWide, 12, {}, {}},
    {"a negative cell", 4, 3, kWide, -1, {}, {}},
    {"three tiles of the last column slide down", 3, 4, kTall, 2,
     {true, false, true, false, false, 11, {2, 5, 8, 11}},
     {1, 2, 0,  4, 5, 3,  7, 8, 6,  10, 11, 9}},
    {"the whole bottom row slides right", 3, 4, kTall, 9,
     {true, true, false, true, false, 11, {9, 10, 11}},
     {1, 2, 3,  4, 5, 6,  7, 8, 9,  0, 10, 11}},
};
// clang-format on

}  // namespace

TEST(BoardModel, ATapAsksForTheLineBetweenItAndTheEmptyCellAndTheMoveSlidesIt) {
    for (const TapCase& c : kTaps) {
        SCOPED_TRACE(c.name);
        Board board = BoardOf(c.col, c.row, c.before);
        // Asking only describes the move; Apply carries it out. On the wide board cell 7 is column
        // 3 of row 1 and the empty cell 5 is column 1 of the same row, so the line is 5, 6, 7 and
        // its tiles slide left. The cells are listed in rising order whichever way the tiles go,
        // as {4, 5} shows for a slide to the right.
        const MoveRequest request = board.isAllowMove(c.tapped);
        EXPECT_EQ(request, c.request) << Text(board);
        // The empty cell's own tap is allowed and must be applied with true, though it leaves the
        // layout as it was.
        EXPECT_EQ(board.Apply(request), request.isAllow);
        EXPECT_EQ(ValuesOf(board), c.after.empty() ? c.before : c.after) << Text(board);
    }
}

// Random taps anywhere on boards of several shapes, the seed fixed: every move keeps the board a solvable
// layout, puts the empty tile on the tapped cell, leaves the cells off the line alone, and is undone by a tap on
// the cell the empty tile left (the undo hint relies on it).
TEST(BoardModel, EveryMoveIsUndoneByATapOnTheCellTheEmptyTileLeft) {
    struct Shape {
        int col, row;
    };
    std::mt19937 rng(TestSeed(20240611));
    for (Shape s : {Shape{3, 3}, Shape{4, 3}, Shape{3, 5}, Shape{12, 12}}) {
        SCOPED_TRACE(::testing::Message() << s.col << " x " << s.row);
        Board board(s.col, s.row);
        // The range takes in the empty cell too, so moves that slide nothing are part of the walk.
        std::uniform_int_distribution<int> anyCell(0, board.Count() - 1);
        int moves = 0;
        for (int i = 0; i < 3000; ++i) {
            const int tapped = anyCell(rng);
            // A full copy, since the cells off the line and the undone board are compared with it
            // after the move.
            const Board before = board;
            const MoveRequest request = board.isAllowMove(tapped);
            ASSERT_EQ(board.Apply(request), request.isAllow);
            if (!request.isAllow) {
                ASSERT_EQ(board.PuzzleMap(), before.PuzzleMap()) << "a refused tap moved tiles" << Text(before);
                continue;
            }
            ++moves;
            ASSERT_EQ(board.EmptyCell().cell, tapped) << Text(before) << "tapped " << tapped << Text(board);
            for (int k = 0; k < board.Count(); ++k) {
                const bool onLine = std::find(request.cells.begin(), request.cells.end(), k) != request.cells.end();
                if (!onLine) {
                    ASSERT_EQ(board.TileAt(k), before.TileAt(k)) << "cell " << k << Text(board);
                }
                // Looking up the tile of a cell and then the cell of that tile has to lead back to
                // the same cell, for the cells on the line as well.
                ASSERT_EQ(board.CellOfTile(board.TileAt(k)), k) << Text(board);
            }
            // The walk starts from the solved layout, and no legal move leads from there to one
            // that cannot be solved.
            ASSERT_TRUE(IsSolvable(board.PuzzleMap(), s.col, s.row)) << Text(board);
            Board undone = board;
            // For example, with the empty cell on 5 a tap on 7 shifts the tiles of 6 and 7 to the
            // left; the empty cell is then on 7, and a tap on 5 shifts the same two back.
            ASSERT_TRUE(undone.Apply(undone.isAllowMove(request.beforeEmpty)));
            ASSERT_EQ(undone.PuzzleMap(), before.PuzzleMap()) << Text(before) << "tapped " << tapped << Text(board);
        }
        // A tap is allowed on the empty cell's row and column, col + row - 1 cells. Even on 12 x
        // 12 that is 23 of 144, or about 480 of the 3000 taps, so 100 leaves ample room.
        EXPECT_GT(moves, 100) << "the walk barely moved";
    }
}

TEST(BoardModel, ARequestThatThisLayoutWouldNotMakeMovesNothing) {
    Board board = BoardOf(4, 3, kWide);
    // Both requests are made for the same layout, but only the first is applied. That moves the
    // empty cell from 5 to 7, so the second still names 5 as the empty cell and is out of date.
    const MoveRequest first = board.isAllowMove(7);
    const MoveRequest second = board.isAllowMove(4);
    ASSERT_TRUE(board.Apply(first));
    const std::vector<int> after = board.PuzzleMap();
    // With the empty cell on 7, a tap on 6 asks for the cells 6 and 7. The pair 2 and 6 lies in
    // one column and does not reach the empty cell.
    MoveRequest notALine = board.isAllowMove(6);
    notALine.cells = {2, 6};
    // From cell 4 the tiles slide right towards cell 7, so turning the flag off contradicts the
    // layout while the cells stay correct.
    MoveRequest wrongWay = board.isAllowMove(4);
    wrongWay.isRowMoveRight = false;
    struct Case {
        const char* name;
        MoveRequest request;
    } cases[] = {
        {"made before the last move", second},     {"the same move once more", first},
        {"cells that are not the line", notALine}, {"the wrong direction", wrongWay},
        {"refused", board.isAllowMove(0)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(board.Apply(c.request)) << c.name;
        EXPECT_EQ(board.PuzzleMap(), after) << c.name << Text(board);
    }
}

// Taps on a 3 x 3 board from the solved layout; the history is given as the layouts after which tap it holds.
TEST(BoardModel, AMoveBackToARecordedLayoutCutsTheLoopOutOfTheHistory) {
    // In {7, 4, 7} the third tap restores the layout of the first, so only entry 0 stays. Round a
    // square of four cells three tiles shift by one place per round, so the layout after the first
    // tap returns only after three rounds, with the 13th tap. The solved start has no entry of its
    // own, so coming back to it cuts nothing.
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> kept;  // per entry: the tap after which its layout stood
    } cases[] = {
        {"three different layouts", {7, 4, 3}, {0, 1, 2}},
        {"the last tile goes back", {7, 4, 7}, {0}},
        {"the empty cell three times round a square of four cells", {7, 4, 3, 6, 7, 4, 3, 6, 7, 4, 3, 6, 7}, {0}},
        {"back to the start, which is not recorded", {7, 6, 8}, {0, 1, 2}},
        {"the empty cell's own tap repeats the last layout", {7, 4, 4}, {0, 1}},
        {"a second loop after the first", {7, 4, 7, 6, 3, 6}, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(3, 3);
        std::vector<PathMove> pathMoves;
        std::vector<PathMove> after;  // each tap's own entry
        for (int tapped : c.taps) {
            const MoveRequest request = board.isAllowMove(tapped);
            ASSERT_TRUE(board.Apply(request)) << "tap " << tapped << Text(board);
            // Every tap's entry is kept here uncut, so that `kept` can pick from it by tap number.
            after.emplace_back(request.beforeEmpty, board.PuzzleMap());
            AddPathMove(pathMoves, request.beforeEmpty, board.PuzzleMap());
        }
        std::vector<PathMove> expected;
        // The older entry must survive with its own beforeEmpty. After {7, 4, 7} that is 8, where
        // the empty cell stood before the first tap, not the 4 of the last one.
        for (int i : c.kept) expected.push_back(after[i]);
        EXPECT_EQ(pathMoves, expected) << Text(board);
    }
}

TEST(BoardModel, SolvedExactlyWhenEveryTileStandsOnItsOwnCell) {
    struct Case {
        const char* name;
        int col, row;
        std::vector<int> values;
        // The lowest cell that does not hold its own tile, or -1 when solved. The empty tile
        // counts as well: standing on cell 7 of a 3 x 3 board, it makes 7 the answer.
        int firstMisplaced;
    } cases[] = {
        {"in order", 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 0}, -1},
        {"the empty cell one cell early", 3, 3, {1, 2, 3, 4, 5, 6, 7, 0, 8}, 7},
        {"the first tile elsewhere", 3, 3, {0, 2, 3, 4, 5, 6, 7, 8, 1}, 0},
        {"a rectangle in order", 5, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, -1},
        {"a rectangle's second row out of order", 5, 2, {1, 2, 3, 4, 5, 7, 6, 8, 9, 0}, 5},
    };
    for (const Case& c : cases) {
        // Not every layout here can be reached by moves: the last one only swaps 6 and 7. A board
        // is built from it all the same.
        const Board board = BoardOf(c.col, c.row, c.values);
        EXPECT_EQ(board.IsSolved(), c.firstMisplaced < 0) << c.name;
        EXPECT_EQ(board.FirstMisplacedCell(), c.firstMisplaced) << c.name;
    }
    EXPECT_TRUE(Board(4, 5).IsSolved());
    // Column 3, row 4, cell 19: 4 * 4 + 3 on a board 4 columns wide.
    EXPECT_EQ(Board(4, 5).EmptyCell(), (BoardCell{3, 4, 19}));
}

TEST(BoardModel, OnlyALayoutOfTheBoardsOwnTilesMakesABoard) {
    struct Case {
        const char* name;
        int col, row;
        // Given in the model's own numbering, from 0 to col * row - 1, not as a player reads it.
        std::vector<int> puzzleMap;
    } refused[] = {
        {"one cell short", 2, 2, {0, 1, 2}},      {"one cell too many", 2, 2, {0, 1, 2, 3, 4}},
        {"a tile twice", 2, 2, {0, 1, 1, 3}},     {"a tile beyond the board", 2, 2, {0, 1, 2, 4}},
        {"a negative tile", 2, 2, {0, 1, -1, 3}}, {"no columns", 0, 2, {}},
    };
    for (const Case& c : refused) EXPECT_FALSE(Board::FromPuzzleMap(c.col, c.row, c.puzzleMap)) << c.name;
    // Tile 5 is the empty one on 3 x 2 and stands on cell 0, which pushes the others one cell on:
    // tile 0 to column 1 of row 0, tile 4 to cell 5, column 2 of row 1.
    const std::optional<Board> board = Board::FromPuzzleMap(3, 2, {5, 0, 1, 2, 3, 4});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->EmptyCell(), (BoardCell{0, 0, 0}));
    EXPECT_EQ(board->PosOfTile(0), (BoardPos{1, 0}));
    EXPECT_EQ(board->PosOfTile(4), (BoardPos{2, 1}));
    EXPECT_EQ(board->PosOfTile(6), BoardPos{}) << "no tile beyond the board";
}
