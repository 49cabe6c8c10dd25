// ChildLevelPicture.h: one picture level button: locked, playable, or done with its best time and its picture.
#pragma once

#include "board/BoardRecords.h"
#include "engine/Component.h"
#include "progress/ProgressRecords.h"

namespace eng {
class Node;
class UiImage;
class UiText;
}  // namespace eng

class SourcePicture;

class ChildLevelPicture : public eng::Component {
public:
    ChildDataPicture Data;  // the button's own copy of its progress entry
    eng::Node* objInfoUnlock = nullptr;
    eng::UiText* textInfoColRow_Unlock = nullptr;
    eng::Node* objInfoPlay = nullptr;
    eng::UiText* textInfoColRow_Play = nullptr;
    eng::Node* objInfoPlayDone = nullptr;
    eng::UiText* textBestTime = nullptr;
    eng::UiImage* imgDone = nullptr;
    bool isSetUpDone = false;
    LevelInfo levelInfo;
    int indexTab = 0;  // the tab whose page holds the button; its picture of the level is the button's
    // That picture: its thumbnail shows when done, and it is painted in full only when the level opens, into
    // the level's own copy of `levelInfo`.
    const SourcePicture* sourcePicture = nullptr;

    void Start() override;

    void SetUp(const ChildDataPicture& data);
    void UpdateStatus();
    // A done button on a page out of view leaves its picture for the menu to paint later: a menu of sixty
    // done levels would otherwise stall for a third of a second when it opens.
    bool IsWaitingThumbnail() const;
    void PaintThumbnail();
    void _click_Play(bool isSound);
    void UnlockLevel();

private:
    eng::Routine WaitSetUp();
};
