// GridLayout.h: places the active children of a UI node in a grid of equal cells.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// Cells fill rows from the top-left corner, a fixed number of columns to a row. Each child with a
// rect transform is anchored at the grid's upper-left corner and given the cell's size; its pivot
// is kept. The block of cells sits inside the padding at `alignment` (0,1 upper left, 0.5,0.5
// centre, 1,0 lower right). Children that are inactive take no cell.
class GridLayout : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int constraintCount = 1;  // columns per row; fewer than one counts as one
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Vec2 alignment{0, 1};

    // Places the children now; also done every frame, before drawing, while the layout is enabled.
    void Layout();
    int Rows() const;
    void LateUpdate() override { Layout(); }
};

}  // namespace eng
