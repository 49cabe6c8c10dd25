// GridLayout.cpp: the grid's cell positions.
#include "engine/GridLayout.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace eng {

namespace {

int ActiveChildren(const Node& node) {
    // Counts by the same test as Layout's loop, so the block size agrees with the cells handed
    // out. A child without a rect transform counts too.
    return static_cast<int>(
        std::count_if(node.Children().begin(), node.Children().end(), [](Node* c) { return c->ActiveSelf(); }));
}

}  // namespace

int GridLayout::Rows() const {
    int columns = std::max(1, constraintCount);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    return (ActiveChildren(GetNode()) + columns - 1) / columns;
}

void GridLayout::Layout() {
    const Node& node = GetNode();
    int columns = std::max(1, constraintCount);
    int count = ActiveChildren(node);
    int rows = (count + columns - 1) / columns;
    // A grid with less than one full row is only as wide as its filled cells, so 2 children under
    // a limit of 5 columns are aligned as a block of 2.
    int usedColumns = std::min(columns, count);

    Vec2 area{0, 0};
    if (auto* own = node.GetComponent<RectTransform>()) area = own->Size();
    Vec2 block{usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x,
               rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    // Offsets from the grid's upper-left corner, y growing downwards.
    float left = paddingLeft + (area.x - paddingLeft - paddingRight - block.x) * alignment.x;
    float top = paddingTop + (area.y - paddingTop - paddingBottom - block.y) * (1 - alignment.y);

    int index = 0;
    for (Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        int column = index % columns, row = index / columns;
        ++index;
        auto* rect = child->GetComponent<RectTransform>();
        // The index has already moved on, so such a child leaves its cell empty.
        if (!rect) continue;
        float x = left + column * (cellSize.x + spacing.x);
        float y = top + row * (cellSize.y + spacing.y);
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->sizeDelta = cellSize;
        // The position is that of the pivot, with y turned to grow upwards: a 100 by 100 cell at
        // the corner with a centred pivot lands at (50, -50).
        rect->anchoredPosition = {x + cellSize.x * rect->pivot.x, -(y + cellSize.y * (1 - rect->pivot.y))};
    }
}

}  // namespace eng
