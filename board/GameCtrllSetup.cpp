// GameCtrllSetup.cpp: turning a level into a playable board: play state, frame, tile pool, grid and faces.
#include <cassert>
#include <string>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/SelectObject3D.h"
#include "board/TouchCtrll.h"
#include "board/model/PuzzleMap.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "services/BridgeController.h"

namespace {

bool IsClassicMode() { return TouchCtrll::instance && TouchCtrll::instance->isClassicMode; }
bool IsStoreMode() { return TouchCtrll::instance && TouchCtrll::instance->isStoreMode; }

}  // namespace

// Keeps a copy of the level's progress entry, so later changes to the manager's entry do not show
// here. With no manager or no entry the copy is a default one, and its best time is what the
// screen gets.
void GameCtrll::SetCurrentLevel(int level) {
    currentLevel = level;
    GameManager* manager = GameManager::instance;
    int bestTime = 0;
    if (IsClassicMode()) {
        ChildDataClassic* entry = manager ? manager->GetChildDataClassic(level) : nullptr;
        currentChildDataClassic = entry ? *entry : ChildDataClassic{};
        bestTime = currentChildDataClassic.bestTime;
    } else {
        ChildDataPicture* entry = manager ? manager->GetChildDataPicture(level) : nullptr;
        currentChildDataPicture = entry ? *entry : ChildDataPicture{};
        bestTime = currentChildDataPicture.bestTime;
    }
    if (screens.onDisplayBestTimeInGame) screens.onDisplayBestTimeInGame(bestTime);
    if (BridgeController::instance)
        BridgeController::instance->SetUserProperty(
            IsClassicMode() ? BigQuery_Property::level_classic : BigQuery_Property::level_picture,
            std::to_string(level));
}

// Needs an exact match of columns and rows, so 4 x 5 does not serve 5 x 4. The first match wins,
// and found is left untouched when there is none.
bool GameCtrll::FindInfoScaleLevel(int col, int row, InfoScaleLevel& found) const {
    for (const InfoScaleLevel& entry : infoScaleLevels)
        if (entry.col == col && entry.row == row) {
            found = entry;
            return true;
        }
    return false;
}

// Stops what the previous level left running, then sizes the frame, fills the tile pool, resets
// the order of the nodes and rebuilds the lists. InitGrid comes last because it reads all of
// these.
void GameCtrll::InitLevel(const LevelInfo& info) {
    // A size the scene has no settings for cannot be laid out: refuse it before anything changes, so the
    // screen keeps the board it had.
    InfoScaleLevel scale;
    if (info.col < 2 || info.row < 2 || !FindInfoScaleLevel(info.col, info.row, scale)) {
        eng::Log::Error("GameCtrll: no display settings for a " + std::to_string(info.col) + " x " +
                        std::to_string(info.row) + " board; the level is not set up");
        return;
    }
    eng::World& world = GetWorld();

    isComplete = false;
    // A slide cut short by the set-up never finishes: its busy flag must not outlive it.
    isBusyMove = false;
    if (objBoxHint) objBoxHint->SetActive(false);
    if (screens.onDisplayColRowInGame) screens.onDisplayColRowInGame(info.col, info.row);
    // The pointer is cleared with the node because ShowDonePicture takes a null one to mean there
    // is no full picture.
    if (meshDonePicture) {
        world.Destroy(meshDonePicture->GetNode());
        meshDonePicture = nullptr;
    }
    // Stopped first, so that the earlier level's timer does not run beside the new one.
    StopRoutine(timerRoutine);
    timerRoutine = StartRoutine(RunTimer());
    // The win's delayed movement of the play area must not land on the new board.
    world.tweens.Kill(trsfGamePlay);
    // The node and its scale are separate tween targets, so each has to be killed before the
    // values below are set.
    world.tweens.Kill(&trsfGamePlay->localScale);
    trsfGamePlay->localPosition = {0, 0.3f, 0};
    trsfGamePlay->localScale = eng::Vec3::One();

    currentLevelInfo = info;
    currentMaxSecForSizeMap = GetCountDownTimeForSizeMap(info.col, info.row);
    StopRoutine(countDownRoutine);
    // The old count-down is already stopped here. A photo puzzle or an unfinished tutorial starts
    // no new one and hides the display.
    if (!IsStoreMode() && IsTutorialDone()) {
        currentCountDownSec = 0;
        if (screens.onActiveCountDownTime) screens.onActiveCountDownTime(true);
        countDownRoutine = StartRoutine(RunCountDownTimer(true));
    } else if (screens.onActiveCountDownTime) {
        screens.onActiveCountDownTime(false);
    }
    genMap.Init(info.col, info.row);

    currentInfoScaleLevel = scale;
    sprR_Parent->size = scale.sizeKhung;
    sprR_Parent->GetNode().localPosition = {0, scale.posY, 0};
    trsfParentCube->localScale = eng::Vec3::One(scale.scaleJigsaw);
    if (trsfParentDonePicture) trsfParentDonePicture->localScale = eng::Vec3::One(scale.scaleJigsaw);

    const int count = info.col * info.row;
    // The pool only grows. A 3 x 3 board after a 4 x 4 one creates nothing: it uses the first 9 of
    // 16 tiles and the other 7 stay inactive.
    while (static_cast<int>(listCube.size()) < count) {
        eng::Node& tile = preMeshCube.Instantiate(*trsfParentCube);
        listCube.push_back(tile.GetComponent<eng::MeshRenderer>());
    }
    for (int k = 0; k < static_cast<int>(listCube.size()); ++k) {
        eng::Node& node = listCube[k]->GetNode();
        // Undoes the order left by earlier play, so that child k is listCube[k] again. InitGrid
        // relies on this when it fetches tiles by child index.
        node.SetSiblingIndex(k);
        world.tweens.Kill(&node);
        world.tweens.Kill(&node.localScale);
        node.SetActive(false);
    }
    board = Board(info.col, info.row);
    cubeCtrlls.clear();
    for (eng::MeshRenderer* tile : listCube) cubeCtrlls.push_back(tile->GetNode().GetComponent<CubeCtrll>());
    // Tile k belongs in cell k, so the goal is fixed by the pool index and not by where the
    // shuffle puts the tile.
    for (int k = 0; k < count; ++k) cubeCtrlls[k]->SetPosGoal(PosOfCell(k, info.col));

    for (CubeCtrll* cube : cubeCtrlls) {
        if (IsClassicMode()) {
            // Three-digit numbers (boards of more than 100 cells) need a smaller size to keep a margin in their
            // tiles; the others keep the size of their number of rows.
            cube->SetFontSize(count > 100 ? 2.3f : info.row > 10 ? 2.8f : 3.8f);
        } else {
            cube->SetFontSize(info.col > 5 ? 3.0f : 2.2f);
            cube->SetTextPicture(info.col <= 5);
        }
    }
    listMap.clear();
    for (int k = 0; k < count; ++k) {
        // A new row opens at each multiple of the column count: with 3 columns, tiles 0 to 2 form
        // the first row and tile 3 opens the second. InitMaterialPicture reads the tiles by row
        // and column from here.
        if (k % info.col == 0) listMap.emplace_back();
        listMap.back().Row.push_back(listCube[k]);
    }

    InitGrid(info);
    if (world.store.GetInt("vgfhrgs", 0) == 1 && BridgeController::instance)
        BridgeController::instance->ShowBannerCollapsible();
}

// Prepares the tiles while they still stand in solved order, then shuffles them and sets their
// final positions.
void GameCtrll::InitGrid(const LevelInfo& info) {
    const int count = info.col * info.row;
    for (int i = 0; i < count; ++i) {
        eng::Node* node = trsfParentCube->GetChild(i);
        node->tag = tagUntagged;
        node->name = std::to_string(i);
        if (auto* select = node->GetComponent<SelectObject3D>()) {
            // Pool tiles are reused, so without this a press would also call the listeners of
            // earlier levels. The captured i goes stale once tiles move, but Click_Jigsaw ignores
            // it and asks the node for its current sibling index.
            select->onMouseDown.RemoveAllListeners();
            select->onMouseDown.AddListener([this, i, node] { Click_Jigsaw(i, node); });
        }
        node->localPosition = CellCentre(i, 0);
    }
    // Has to come before the shuffle, while the last child is still the last tile. The tag then
    // travels with that node, and Click_Jigsaw uses it to keep the empty tile from shaking.
    trsfParentCube->GetChild(count - 1)->tag = tagEmpty;
    InitMaterial(info);
    RandomJigsaw(count, info.col, info.row);
    SetPosJigsaw(info);
}

void GameCtrll::InitMaterial(const LevelInfo& info) {
    if (info.pictureSource) {
        InitMaterialPicture(info);
        return;
    }
    const int count = info.col * info.row;
    // The loop stops one short: the last tile is the empty one and gets no wood.
    for (int k = 0; k < count - 1; ++k) listCube[k]->material = materialWood;
}

// Positions follow the child order, so this must run after any change of sibling indexes.
void GameCtrll::SetPosJigsaw(const LevelInfo& info) {
    const int count = info.col * info.row;
    for (int k = 0; k < count; ++k) trsfParentCube->GetChild(k)->localPosition = CellCentre(k, -0.08f);
    SetPosEmpty();
}

// The model and the child order change together here; positions do not, so the caller runs
// SetPosJigsaw afterwards. A map the board cannot be built from leaves both as they were.
void GameCtrll::PlacePuzzleMap(const std::vector<int>& puzzleMap) {
    std::optional<Board> laid = Board::FromPuzzleMap(Col(), Row(), puzzleMap);
    assert(laid && "every layout is checked before it is laid out");
    if (!laid) return;
    board = std::move(*laid);
    // Placing the cells in order never disturbs those already placed: a cell's node stands at or after it.
    for (int k = 0; k < board.Count(); ++k) listCube[board.TileAt(k)]->GetNode().SetSiblingIndex(k);
}

// Swaps the layout of the board in play, keeping its size. Returns false, with nothing changed,
// when there is no board or the map does not fit it.
bool GameCtrll::ReplaceLayout(const std::vector<int>& puzzleMap) {
    if (BoardCount() <= 0 || !IsPuzzleMapOf(puzzleMap, BoardCount())) {
        eng::Log::Error("GameCtrll: the layout is not one of the board in play; the board stays as it was");
        return false;
    }
    PlacePuzzleMap(puzzleMap);
    SetPosJigsaw(currentLevelInfo);
    // The recorded moves led to the old layout and do not apply to the new one.
    pathMoves.clear();
    // Called for the recolouring only, up to the last cell. The result is dropped, so a layout
    // that is already solved does not start the win here.
    isWin(BoardCount() - 1);
    return true;
}
