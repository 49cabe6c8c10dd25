// QC.h: the quality-check tool's state that play reads: while it exists no history is kept and stored boards
// are not restored; its fixed layout replaces a picture level's shuffle.
#pragma once

#include <vector>

#include "engine/Component.h"

class QC : public eng::Component {
public:
    static inline QC* instance = nullptr;  // the last one created

    bool isFixMap = false;
    bool isQC = false;  // the QA screen mode: the canvases fit the screen's height
    std::vector<int> puzzleMap;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
