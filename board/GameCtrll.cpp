// GameCtrll.cpp: the play controller's lifecycle, its keys, and the board's positions and layout.
#include "board/GameCtrll.h"

#include <charconv>

#include "board/CubeCtrll.h"
#include "board/GameHintBoard.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "hints/HintControl.h"

GameCtrll::GameCtrll()
    : hintBoard(std::make_unique<GameHintBoard>(*this)),
      hintControl(std::make_unique<HintControl>(*this, *hintBoard, *hintBoard)) {}

GameCtrll::~GameCtrll() = default;

void GameCtrll::Awake() {
    if (!instance) instance = this;
}

void GameCtrll::Start() {
    const eng::World& world = GetWorld();
    const float aspect = static_cast<float>(world.screenWidth) / static_cast<float>(world.screenHeight);
    delta = aspect > 0.7f ? 1 : aspect / 0.5625f;
}

void GameCtrll::Update() {
    const eng::Input& input = GetWorld().input;
    if (input.GetKeyDown(eng::Key::Space)) Hint();
    if (input.GetKeyDown(eng::Key::M)) ActiveHintRow();
}

void GameCtrll::Hint() { hintControl->Hint(); }
void GameCtrll::ActiveHintRow() { hintControl->ActiveHintRow(); }
void GameCtrll::StopHintRow() { hintControl->StopHintRow(); }

void GameCtrll::OnDestroy() {
    if (instance == this) instance = nullptr;
}

BoardPos GameCtrll::GetIndexColRow(int valueJigsaw) const {
    const int index = valueJigsaw - 1;
    if (index < 0 || index >= static_cast<int>(listCube.size()) || Col() <= 0) return {};
    const int cell = listCube[index]->GetNode().GetSiblingIndex();
    return {cell % Col(), cell / Col()};
}

void GameCtrll::SetPosEmpty() {
    const int count = BoardCount();
    if (count <= 0 || count > static_cast<int>(listCube.size())) return;
    const int cell = listCube[count - 1]->GetNode().GetSiblingIndex();
    posEmpty = {cell % Col(), cell / Col(), cell};
}

std::vector<int> GameCtrll::puzzleMapFromHierarchy() const {
    std::vector<int> map;
    const int count = BoardCount();
    map.reserve(count);
    for (int k = 0; k < count && k < trsfParentCube->ChildCount(); ++k) {
        const std::string& name = trsfParentCube->GetChild(k)->name;
        int value = -1;
        std::from_chars(name.data(), name.data() + name.size(), value);
        map.push_back(value);
    }
    return map;
}

CubeCtrll* GameCtrll::GetCubeCtrll(int index) const {
    if (index < 0 || index >= static_cast<int>(cubeCtrlls.size())) return nullptr;
    return cubeCtrlls[index];
}

eng::Vec3 GameCtrll::CellCentre(int cell, float depth) const {
    const int c = cell % Col(), r = cell / Col();
    return {c - (Col() - 1) / 2.0f, (Row() - 1) / 2.0f - r, depth};
}

bool GameCtrll::IsGameOverShown() const { return imgPanelGameOver && imgPanelGameOver->GetNode().ActiveSelf(); }

bool IsPuzzleMapOf(const std::vector<int>& puzzleMap, int count) {
    if (static_cast<int>(puzzleMap.size()) != count) return false;
    std::vector<bool> seen(count, false);
    for (int value : puzzleMap) {
        if (value < 0 || value >= count || seen[value]) return false;
        seen[value] = true;
    }
    return true;
}
