// GenMap.cpp: filling the row and column lines of a board size.
#include "board/GenMap.h"

#include <string>

#include "engine/Log.h"

namespace {

// Builds a board's rows and columns in one pass over its cells, both naming the same numbers; a
// change to one list is not carried over to the other.
void Show(const Lines& lines, const char* prefix) {
    for (const auto& line : lines) {
        for (int cell : line) eng::Log::Info(prefix + std::to_string(cell));
        eng::Log::Info(std::string(30, '-'));
    }
}

}  // namespace

void GenMap::Init(int col, int row) {
    Rows.clear();
    Cols.clear();
    std::vector<int> current;
    for (int k = 0; k < col * row; ++k) {
        current.push_back(k);
        if ((k + 1) % col == 0) {
            Rows.push_back(std::move(current));
            current.clear();
        }
        // The first row opens the columns and later cells join them: with col = 3, cells 0 to 2
        // each start one and cell 4 goes to column 4 % 3 = 1.
        if (static_cast<int>(Cols.size()) < col)
            Cols.push_back({k});
        else
            Cols[k % col].push_back(k);
    }
}

void GenMap::ShowRows() const { Show(Rows, "r: "); }

void GenMap::ShowCols() const { Show(Cols, "c: "); }

std::vector<int> PuzzleMapFromListRows(const Lines& rows) {
    std::vector<int> map;
    for (const auto& line : rows) map.insert(map.end(), line.begin(), line.end());
    return map;
}
