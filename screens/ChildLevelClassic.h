// ChildLevelClassic.h: one classic level button: locked, playable or done with its best time and a preview.
#pragma once

#include "board/BoardRecords.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "progress/ProgressRecords.h"

namespace eng {
class GridLayout;
class Node;
class UiText;
}  // namespace eng

class ChildLevelClassic : public eng::Component {
public:
    // Boards up to this many cells get a preview of numbered tiles; larger ones the large-board node.
    static constexpr int kMaxPreviewCells = 25;
    static constexpr float kPreviewSize = 246;

    ChildDataClassic Data;  // the button's own copy of its progress entry
    eng::Node* objInfoUnlock = nullptr;
    eng::UiText* textInfoColRow_Unlock = nullptr;
    eng::Node* objInfoPlay = nullptr;
    eng::UiText* textInfoColRow_Play = nullptr;
    eng::Node* objInfoPlayDone = nullptr;
    eng::UiText* textBestTime = nullptr;
    eng::UiText* textInfoColRow_PlayDone = nullptr;
    eng::GridLayout* gridJigsaw = nullptr;
    eng::Template preJigsaw;  // a preview tile; the scene puts the first one, showing 1, in the grid
    eng::Node* DoneVeryMuch = nullptr;
    bool isSetUpDone = false;
    LevelInfo levelInfo;
    bool isInitGridDone = false;

    void Start() override;

    void SetUp(const ChildDataClassic& data);
    void UpdateStatus();
    void _click_Play(bool isSound);
    void UnlockLevel();

private:
    void InitGrid();
    eng::Routine WaitSetUp();
};
