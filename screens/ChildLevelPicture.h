// ChildLevelPicture.h: one picture level button: locked, playable, or done with its best time and its picture.
#pragma once

#include "progress/ProgressRecords.h"
#include "screens/ChildLevelButton.h"

namespace eng {
class Node;
class UiImage;
class UiText;
}  // namespace eng

class SourcePicture;

class ChildLevelPicture : public ChildLevelButton {
public:
    ChildDataPicture Data;  // the button's own copy of its progress entry
    eng::UiImage* imgDone = nullptr;
    int indexTab = 0;  // the tab whose page holds the button; its picture of the level is the button's
    // That picture: its thumbnail shows when done, and it is painted in full only when the level opens, into
    // the level's own copy of `levelInfo`.
    const SourcePicture* sourcePicture = nullptr;

    void SetUp(const ChildDataPicture& data);
    void UpdateStatus() override;
    // A done button on a page out of view leaves its picture for the menu to paint later: a menu of sixty
    // done levels would otherwise stall for a third of a second when it opens.
    bool IsWaitingThumbnail() const;
    void PaintThumbnail();
    void _click_Play(bool isSound);
    void UnlockLevel();
};
