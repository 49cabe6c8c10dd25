// Shuffle.cpp: the empty cell walks the board on row and column lists only, touching no scene node.
#include "board/Shuffle.h"

#include <algorithm>

#include "engine/Random.h"

namespace {

// Moves `value` within `line` from position `from` to `to`; the entries between shift one toward `from`.
void MoveWithin(std::vector<int>& line, int from, int to) {
    int value = line[from];
    line.erase(line.begin() + from);
    line.insert(line.begin() + to, value);
}

bool IsTopRowInOrder(const Lines& rows) {
    for (int c = 0; c < static_cast<int>(rows[0].size()); ++c)
        if (rows[0][c] != c) return false;
    return true;
}

}  // namespace

ShuffleResult ShuffleLayout(const GenMap& genMap, int col, int row) {
    ShuffleResult result;
    int emptyCol = col - 1, emptyRow = row - 1;
    const int a = col >= 9 ? eng::Random::Range(5, 11) : 2;
    const int steps = col * row * a;
    // On the solved board cell numbers are tile indices: R[r][c] and C[c][r] name the same tile.
    Lines R = genMap.GetRows();
    Lines C = genMap.GetCols();
    do {
        for (int i = 0; i < steps; ++i) {
            if (i % 2 == 0) {
                int c = emptyCol;
                while (c == emptyCol) c = eng::Random::Range(0, col);
                MoveWithin(R[emptyRow], emptyCol, c);
                for (int j = std::min(emptyCol, c); j <= std::max(emptyCol, c); ++j) C[j][emptyRow] = R[emptyRow][j];
                emptyCol = c;
            } else {
                int r = emptyRow;
                while (r == emptyRow) r = eng::Random::Range(0, row);
                MoveWithin(C[emptyCol], emptyRow, r);
                for (int j = std::min(emptyRow, r); j <= std::max(emptyRow, r); ++j) R[j][emptyCol] = C[emptyCol][j];
                emptyRow = r;
            }
        }
        result.steps += steps;
    } while (IsTopRowInOrder(R));
    result.puzzleMap = PuzzleMapFromListRows(R);
    return result;
}
