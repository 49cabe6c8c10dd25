// ScrollRectNested.cpp: finding the outer view and handing it the drags that are its.
#include "screens/ScrollRectNested.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/PointerEvent.h"

void ScrollRectNested::Awake() {
    for (eng::Node* node = GetNode().Parent(); node && !m_Parent; node = node->Parent())
        m_Parent = node->GetComponent<ScrollRectNested>();
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

// A drag as much across as along counts as vertical.
void ScrollRectNested::OnBeginDrag(const eng::PointerEvent& event) {
    if (m_Parent) {
        const eng::Vec2 moved = event.position - event.pressPosition;
        m_BeginDragDirection = std::fabs(moved.x) > std::fabs(moved.y) ? Direction::Horizontal : Direction::Vertical;
        if (IsForParent()) {
            m_Parent->OnBeginDrag(event);
            return;
        }
    }
    ScrollView::OnBeginDrag(event);
}

void ScrollRectNested::OnDrag(const eng::PointerEvent& event) {
    if (IsForParent())
        m_Parent->OnDrag(event);
    else
        ScrollView::OnDrag(event);
}

void ScrollRectNested::OnEndDrag(const eng::PointerEvent& event) {
    if (IsForParent())
        m_Parent->OnEndDrag(event);
    else
        ScrollView::OnEndDrag(event);
}
