// ScrollRectNested.h: a scroll view inside another: a drag that goes mainly the other way than this view scrolls
// is the outer view's, from its beginning to its end.
#pragma once

#include "engine/ScrollView.h"

class ScrollRectNested : public eng::ScrollView {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    ScrollRectNested* m_Parent = nullptr;  // the nearest one above, found at creation
    Direction m_Direction = Direction::Vertical;
    Direction m_BeginDragDirection = Direction::Vertical;

    void Awake() override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

private:
    bool IsForParent() const { return m_Parent && m_BeginDragDirection != m_Direction; }
};
