// MenuPicture.h: the picture level menu: one page of buttons per tab, made two to a row the first time it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Template.h"
#include "screens/SourcePictures.h"

class ChildLevelPicture;
namespace eng {
class GridLayout;
class Node;
class RectTransform;
class UiImage;
class UiText;
}  // namespace eng

class MenuPicture : public eng::Component {
public:
    static inline MenuPicture* instance = nullptr;  // the first one created

    static constexpr double kWaitEntriesSeconds = 10;
    static constexpr double kPollSeconds = 0.1;

    // Supplied by the scene, but for the buttons, which are made from `preBuc`.
    std::vector<SourcePictures> listSourcePicture;  // one per tab; the first tab's names are the levels
    // Every tab's page holds a button for each picture level, showing and playing that tab's picture of it:
    // the buttons of all pages, each page's in level order.
    std::vector<ChildLevelPicture*> childLevelPicture;
    eng::UiText* textMenuPicture = nullptr;
    std::vector<std::string> nameTabPicture;
    std::vector<eng::GridLayout*> gridLevel;          // by tab: the grid of that page, which holds its rows
    std::vector<eng::RectTransform*> rect_gridLevel;  // by tab: that grid's rectangle
    eng::Template preBuc;                             // a row of two level buttons
    eng::Node* trsfParentTabs = nullptr;
    std::vector<eng::UiImage*> imgMenuTabs;
    eng::Color colorOn;
    eng::Color colorOff;
    int currentIndexTab = 0;

    void Awake() override;
    void OnDestroy() override;
    // Paints one waiting picture of a page out of view each frame while the menu shows.
    void Update() override;
    bool IsAnimating() const override;

    eng::Routine SetUpAllLevelPicture(bool isAuto);
    void UpdateStatusMenuPicture();
    void CheckSpawn();
    void _click_Tab(int index);
    void NextTab(bool isRight);
    // Opens level levelNext (unlocked first for a skip), or returns to the menu after the last level.
    void NextLevel(int levelNext, bool isSound, bool isSkip);
    std::vector<std::string> GetNamesSourcePicture() const;
    // The number of picture levels: the pictures of the first tab.
    std::size_t PictureLevelCount() const;
    // The full picture of a level in the current tab, painted when first asked for.
    eng::TexturePtr GetSprPicture(int level) const;
    // The source of a level's picture in tab `tab`, which a button of that tab keeps so as to paint the
    // picture only when its level opens.
    const SourcePicture* GetSourcePicture(int level, int tab) const;
    // The button of a level on the current tab, so that the next level opens on the page the player chose.
    ChildLevelPicture* GetChildLevelPicture(int level) const;
    std::vector<ChildLevelPicture*> ButtonsOfTab(int tab) const;
};
