// ChildLevelClassic.cpp: the classic button's set-up, its three states, its preview and its tap.
#include "screens/ChildLevelClassic.h"

#include <utility>

#include "engine/GridLayout.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "screens/LevelButtonRules.h"

namespace {

// The preview's numbers fill about half of their cell.
constexpr float kPreviewNumberShare = 0.5f;

void Number(eng::Node& tile, int value, float fontSize) {
    if (auto* text = tile.GetComponentInChildren<eng::UiText>(true)) {
        text->text = std::to_string(value);
        text->fontSize = fontSize;
    }
}

}  // namespace

// The scene wakes its buttons before any has its entry, and hides the menu at once: those stay unbuilt. A button
// shown once its entry came is built before the frame is drawn.
void ChildLevelClassic::OnEnable() {
    if (isSetUpDone) BuildInside();
}

void ChildLevelClassic::Start() {
    BuildInside();
    ChildLevelButton::Start();
}

void ChildLevelClassic::BuildInside() {
    if (!buildInside) return;
    const InsideBuilder build = std::exchange(buildInside, nullptr);
    eng::World::Batch batch(GetWorld());
    build(*this);
}

void ChildLevelClassic::SetUp(const ChildDataClassic& data) {
    Data = data;
    levelInfo.col = data.col;
    levelInfo.row = data.row;
    isSetUpDone = true;
}

void ChildLevelClassic::UpdateStatus() {
    BuildInside();
    if (ShowState(Data.col, Data.row, Data.isUnlock, Data.isDone, Data.bestTime) == LevelButtonState::Done) InitGrid();
}

void ChildLevelClassic::InitGrid() {
    if (isInitGridDone) return;
    isInitGridDone = true;
    const int n = Data.col * Data.row;
    if (n > kMaxPreviewCells || !gridJigsaw) {
        if (textInfoColRow_PlayDone) textInfoColRow_PlayDone->text = SizeTextPlay(Data.col, Data.row);
        if (gridJigsaw) gridJigsaw->GetNode().SetActive(false);
        if (DoneVeryMuch) DoneVeryMuch->SetActive(true);
        return;
    }
    gridJigsaw->constraintCount = Data.col;
    gridJigsaw->cellSize = {kPreviewSize / Data.col, kPreviewSize / Data.row};
    const float fontSize = gridJigsaw->cellSize.y * kPreviewNumberShare;
    eng::Node& grid = gridJigsaw->GetNode();
    if (grid.ChildCount() > 0) Number(*grid.GetChild(0), 1, fontSize);
    if (preJigsaw)
        for (int value = 2; value <= n - 1; ++value) Number(preJigsaw.Instantiate(grid), value, fontSize);
    gridJigsaw->Layout();
    if (DoneVeryMuch) DoneVeryMuch->SetActive(false);
    if (textInfoColRow_PlayDone) textInfoColRow_PlayDone->text = "";
}

void ChildLevelClassic::_click_Play(bool isSound) {
    const int level = Data.level;
    PlayLevel(Data.isUnlock, isSound, [this, level](bool wasLocked) {
        OpenLevel(level, levelInfo, wasLocked);
        UnlockLevel();
    });
}

void ChildLevelClassic::OpenWithoutAdvertisement() {
    OpenLevel(Data.level, levelInfo, false);
    UnlockLevel();
}

void ChildLevelClassic::UnlockLevel() {
    if (Data.isUnlock) return;
    Data.isUnlock = true;
    if (GameManager::instance) GameManager::instance->SaveDataPlayerClassic(Data, -1, nullptr);
}
