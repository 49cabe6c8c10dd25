// TutorialCtrll.h: the first-run tutorial's state; its guided steps come with the tutorial work.
#pragma once

#include "engine/Component.h"

class TutorialCtrll : public eng::Component {
public:
    static inline TutorialCtrll* instance = nullptr;  // the last one created

    bool isDoneTut = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // Reads the stored progress of the tutorial: past its last step it is done.
    void Start() override;
    void ShowTut() {}
};
