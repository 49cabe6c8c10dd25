// ChildLevelClassic.h: one classic level button: locked, playable or done with its best time and a preview.
#pragma once

#include "engine/Template.h"
#include "progress/ProgressRecords.h"
#include "screens/ChildLevelButton.h"

namespace eng {
class GridLayout;
class Node;
class UiText;
}  // namespace eng

class ChildLevelClassic : public ChildLevelButton {
public:
    // Boards up to this many cells get a preview of numbered tiles; larger ones the large-board node.
    static constexpr int kMaxPreviewCells = 25;
    static constexpr float kPreviewSize = 246;

    ChildDataClassic Data;  // the button's own copy of its progress entry
    eng::UiText* textInfoColRow_PlayDone = nullptr;
    eng::GridLayout* gridJigsaw = nullptr;
    eng::Template preJigsaw;  // a preview tile; the scene puts the first one, showing 1, in the grid
    eng::Node* DoneVeryMuch = nullptr;
    bool isInitGridDone = false;
    // The scene's recipe for the state groups and the preview (the members above), made under the button the first
    // time it shows or is given its state: a menu that is never opened costs only its buttons' faces.
    using InsideBuilder = void (*)(ChildLevelClassic& button);
    InsideBuilder buildInside = nullptr;

    void OnEnable() override;
    void Start() override;
    void SetUp(const ChildDataClassic& data);
    void UpdateStatus() override;
    void _click_Play(bool isSound);
    // The first start's opening of level 1: the first-run board shows no advertisement, as it shows no banner.
    void OpenWithoutAdvertisement();
    void UnlockLevel();

private:
    void BuildInside();
    void InitGrid();
};
