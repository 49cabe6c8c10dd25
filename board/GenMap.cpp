// GenMap.cpp: filling the row and column lines of a board size.
#include "board/GenMap.h"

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
        if (static_cast<int>(Cols.size()) < col)
            Cols.push_back({k});
        else
            Cols[k % col].push_back(k);
    }
}

std::vector<int> PuzzleMapFromListRows(const Lines& rows) {
    std::vector<int> map;
    for (const auto& line : rows) map.insert(map.end(), line.begin(), line.end());
    return map;
}
