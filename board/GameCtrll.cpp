// GameCtrll.cpp: the play controller's lifecycle, its keys, and the board's positions and layout.
#include "board/GameCtrll.h"

#include "board/CubeCtrll.h"
#include "board/GameHintBoard.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "hints/HintControl.h"

// Ties the play controller to its single instance, hands the hint keys and calls on to the hint
// control, and translates between cells, tiles and positions in the board node's space. The hint
// board is built before the hint control, which takes references to it.
GameCtrll::GameCtrll()
    : hintBoard(std::make_unique<GameHintBoard>(*this)),
      hintControl(std::make_unique<HintControl>(*this, *hintBoard, *hintBoard)) {}

// Defined here, where the hint classes are complete; the header only declares them.
GameCtrll::~GameCtrll() = default;

void GameCtrll::Awake() {
    if (!instance) instance = this;
}

void GameCtrll::Start() {
    const eng::World& world = GetWorld();
    const float aspect = static_cast<float>(world.screenWidth) / static_cast<float>(world.screenHeight);
    // Narrow screens scale in proportion: an aspect of 0.45 gives 0.8, and 0.5625 gives 1.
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
bool GameCtrll::IsHintRowRunning() const { return hintControl->hintRowRoutine.IsRunning(); }

void GameCtrll::DebugRed(const std::string& str) {
    if (onDebugRed) onDebugRed(str);
}

void GameCtrll::OnDestroy() {
    // A later controller never took the instance, so its end must not clear it.
    if (instance == this) instance = nullptr;
}

// Takes the number as shown on the tile, one above its index.
BoardPos GameCtrll::GetIndexColRow(int valueJigsaw) const { return board.PosOfTile(valueJigsaw - 1); }

void GameCtrll::SetPosEmpty() {
    if (board.Count() > 0) posEmpty = board.EmptyCell();
}

CubeCtrll* GameCtrll::GetCubeCtrll(int index) const {
    if (index < 0 || index >= static_cast<int>(cubeCtrlls.size())) return nullptr;
    return cubeCtrlls[index];
}

eng::Vec3 GameCtrll::CellCentre(int cell, float depth) const {
    const int c = cell % Col(), r = cell / Col();
    // Centred on the origin with y upwards: in a 3 x 3 board cell 0 lies at (-1, 1) and cell 5 at
    // (1, 0).
    return {c - (Col() - 1) / 2.0f, (Row() - 1) / 2.0f - r, depth};
}

bool GameCtrll::IsGameOverShown() const { return imgPanelGameOver && imgPanelGameOver->GetNode().ActiveSelf(); }
