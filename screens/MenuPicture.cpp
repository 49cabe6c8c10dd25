// MenuPicture.cpp: making and setting up the picture buttons, the tabs, the next level and the pictures.
#include "screens/MenuPicture.h"

#include <algorithm>

#include "engine/GridLayout.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "screens/ChildLevelPicture.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuTabs.h"
#include "sound_clock/SoundMusicController.h"

// Builds the picture menu's buttons in a coroutine, fills them from the stored level entries and
// finds them again by tab and level. CheckSpawn starts the first build and UpdateStatusMenuPicture
// a later refill; both run SetUpAllLevelPicture, which adds only the rows still lacking. The
// shared list childLevelPicture grows during set-up, and tab changes and level lookup filter it by
// indexTab. currentIndexTab, set by a tab click, decides which page's picture and button a level
// number means.
void MenuPicture::Awake() {
    if (!instance) instance = this;
}

void MenuPicture::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MenuPicture::Update() {
    if (!trsfParentTabs || !trsfParentTabs->ActiveInHierarchy()) return;
    for (ChildLevelPicture* button : childLevelPicture)
        if (button->IsWaitingThumbnail()) {
            // Returning after one picture spreads the painting over frames instead of stalling a
            // single one.
            button->PaintThumbnail();
            return;
        }
}

// Tests the same conditions as Update, so it holds true just as long as Update still has a picture
// to paint.
bool MenuPicture::IsAnimating() const {
    if (!trsfParentTabs || !trsfParentTabs->ActiveInHierarchy()) return false;
    return std::any_of(childLevelPicture.begin(), childLevelPicture.end(),
                       [](const ChildLevelPicture* button) { return button->IsWaitingThumbnail(); });
}

eng::Routine MenuPicture::SetUpAllLevelPicture(bool isAuto) {
    const double start = GetTime().time;
    std::size_t n = 0;
    while (true) {
        // The count is read before the wait, so even when entries are already there the set-up
        // goes on one poll (0.1 s) later. A GameManager that does not exist yet counts as no
        // entries.
        n = GameManager::instance ? GameManager::instance->GetAllChildDataPicture().size() : 0;
        co_await eng::WaitSeconds(kPollSeconds);
        if (n > 0 || GetTime().time - start >= kWaitEntriesSeconds) break;
    }
    if (n == 0) {
        eng::Log::Error("MenuPicture: the picture levels never came; the menu stays empty");
        co_return;
    }
    // The entries may have been replaced while waiting: read them anew. Entries beyond the game's picture
    // levels (their pictures are gone) stay stored but get no button.
    const std::vector<ChildDataPicture>& entries = GameManager::instance->GetAllChildDataPicture();
    n = std::min(entries.size(), PictureLevelCount());
    // Rounds up, so an odd count gets a last row of its own: 5 levels give (5 + 1) / 2 = 3 rows.
    const int rows = static_cast<int>((n + 1) / 2);
    // The rows already made are counted now rather than when the set-up started: a save during the first
    // build starts a second set-up, which would otherwise make every row again.
    std::vector<bool> isRowMade(gridLevel.size(), false);
    for (std::size_t tab = 0; tab < gridLevel.size() && preBuc; ++tab) {
        if (!gridLevel[tab]) continue;
        // A row holds two buttons, so half the tab's buttons is the number of rows it has. With 4
        // buttons and rows = 3, r starts at 2 and one row is added.
        for (int r = static_cast<int>(ButtonsOfTab(static_cast<int>(tab)).size()) / 2; r < rows; ++r) {
            eng::Node& row = preBuc.Instantiate(gridLevel[tab]->GetNode());
            for (ChildLevelPicture* button : row.GetComponentsInChildren<ChildLevelPicture>(true)) {
                // ButtonsOfTab finds a button by this index, so it must be set before the filling
                // pass below.
                button->indexTab = static_cast<int>(tab);
                childLevelPicture.push_back(button);
            }
            isRowMade[tab] = true;
        }
    }
    for (std::size_t tab = 0; tab < gridLevel.size(); ++tab) {
        const std::vector<ChildLevelPicture*> buttons = ButtonsOfTab(static_cast<int>(tab));
        for (std::size_t a = 0; a < buttons.size(); ++a) {
            ChildLevelPicture* button = buttons[a];
            // Rows are appended in order, so the button at place a belongs to entry a; a refill
            // relies on that order staying as it is.
            if (a < n) {
                button->GetNode().SetActive(true);
                button->SetUp(entries[a]);
                if (isAuto) button->UpdateStatus();
            } else {
                button->GetNode().SetActive(false);  // the second button of the last row when n is odd
            }
        }
    }
    for (std::size_t tab = 0; tab < gridLevel.size(); ++tab) {
        // A refill that made no rows leaves the grid's size and layout alone. A mark also proves
        // that the grid pointer is not null.
        if (!isRowMade[tab]) continue;
        eng::GridLayout& grid = *gridLevel[tab];
        grid.SetEnabled(true);
        // The height follows the rows: 3 rows of 500 high cells with a spacing of 20 give 1560. It
        // is set before the layout runs.
        if (tab < rect_gridLevel.size() && rect_gridLevel[tab])
            rect_gridLevel[tab]->sizeDelta.y = (grid.spacing.y + grid.cellSize.y) * grid.Rows();
        grid.Layout();
    }
}

void MenuPicture::UpdateStatusMenuPicture() { StartRoutine(SetUpAllLevelPicture(true)); }

void MenuPicture::CheckSpawn() {
    // The list stays empty until the first build has finished waiting, so a call in that time
    // starts a second routine; the fresh row count in SetUpAllLevelPicture keeps it from doubling
    // the rows.
    if (!childLevelPicture.empty()) return;
    for (eng::GridLayout* grid : gridLevel)
        if (grid) grid->SetEnabled(true);
    StartRoutine(SetUpAllLevelPicture(false));
}

void MenuPicture::_click_Tab(int index) {
    // Changes at once, while the title and the tab colours follow only when the slide arrives.
    currentIndexTab = index;
    // The page coming into view shows its pictures as it slides in.
    for (ChildLevelPicture* button : ButtonsOfTab(index))
        if (button->IsWaitingThumbnail()) button->PaintThumbnail();
    if (SoundMusicController::instance) SoundMusicController::instance->PlaySound_Click();
    MenuTabs::Slide(*this, trsfParentTabs, index, textMenuPicture, nameTabPicture, imgMenuTabs, colorOn, colorOff);
}

void MenuPicture::NextTab(bool isRight) {
    _click_Tab(MenuTabs::Next(currentIndexTab, static_cast<int>(imgMenuTabs.size()), isRight));
}

void MenuPicture::NextLevel(int levelNext, bool isSound, bool isSkip) {
    if (ChildLevelPicture* button = GetChildLevelPicture(levelNext)) {
        if (isSkip) button->UnlockLevel();
        button->_click_Play(isSound);
        return;
    }
    if (HomeCtrll::instance) HomeCtrll::instance->_click_Stage();
}

std::size_t MenuPicture::PictureLevelCount() const {
    return listSourcePicture.empty() ? 0 : listSourcePicture[0].sourcePictures.size();
}

std::vector<std::string> MenuPicture::GetNamesSourcePicture() const {
    return listSourcePicture.empty() ? std::vector<std::string>{} : NamesOf(listSourcePicture[0]);
}

// Levels count from 1 and tabs from 0, so level 1 is pictures[0]. The level is checked against its
// own tab's list, since a tab may hold fewer pictures than the first.
const SourcePicture* MenuPicture::GetSourcePicture(int level, int tab) const {
    if (level <= 0 || tab < 0 || tab >= static_cast<int>(listSourcePicture.size())) return nullptr;
    const auto& pictures = listSourcePicture[tab].sourcePictures;
    return level <= static_cast<int>(pictures.size()) ? &pictures[level - 1] : nullptr;
}

eng::TexturePtr MenuPicture::GetSprPicture(int level) const {
    const SourcePicture* source = GetSourcePicture(level, currentIndexTab);
    return source ? source->Picture() : nullptr;
}

// Gives null until the buttons have been made, as well as for a level without one on the current
// tab.
ChildLevelPicture* MenuPicture::GetChildLevelPicture(int level) const {
    for (ChildLevelPicture* button : childLevelPicture)
        if (button->indexTab == currentIndexTab && button->Data.level == level) return button;
    return nullptr;
}

std::vector<ChildLevelPicture*> MenuPicture::ButtonsOfTab(int tab) const {
    std::vector<ChildLevelPicture*> buttons;
    for (ChildLevelPicture* button : childLevelPicture)
        if (button->indexTab == tab) buttons.push_back(button);
    return buttons;
}
