// BoardText.h: a board answer of the headless host ("board V1 ... VN") drawn as rows, for failure messages.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// The values in rows of `cols`, the empty cell (the largest value) drawn as _.
inline std::string BoardGrid(const std::string& boardLine, int cols) {
    std::istringstream in(boardLine);
    std::string word;
    in >> word;  // "board"
    std::vector<int> values;
    for (int v; in >> v;) values.push_back(v);
    std::ostringstream grid;
    grid << '\n';
    for (std::size_t k = 0; k < values.size(); ++k) {
        const bool isEmpty = values[k] == static_cast<int>(values.size());
        grid << (values[k] < 10 || isEmpty ? "  " : " ") << (isEmpty ? std::string("_") : std::to_string(values[k]));
        if ((k + 1) % cols == 0) grid << '\n';
    }
    return grid.str();
}
