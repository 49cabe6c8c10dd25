// SelectObject3D.h: a world node's pointer-event relay: the engine's mouse hooks raised as listener lists.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class SelectObject3D : public eng::Component {
public:
    eng::Event onMouseEnter;
    eng::Event onMouseDown;
    eng::Event onMouseUp;
    eng::Event onMouseDrag;
    eng::Event onMouseClick;
    eng::Event onMouseExit;

    void OnMouseEnter() override { onMouseEnter.Invoke(); }
    void OnMouseDown() override { onMouseDown.Invoke(); }
    void OnMouseUp() override { onMouseUp.Invoke(); }
    void OnMouseDrag() override { onMouseDrag.Invoke(); }
    void OnMouseUpAsButton() override { onMouseClick.Invoke(); }
    void OnMouseExit() override { onMouseExit.Invoke(); }
};
