// GameCtrllShuffle.cpp: choosing the starting layout (stored board, fresh shuffle, tutorial board) and showing it.
#include <algorithm>
#include <optional>
#include <string>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/QuentaDelay.h"
#include "board/Shuffle.h"
#include "board/TouchCtrll.h"
#include "board/model/PuzzleMap.h"
#include "board/model/Solvable.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "progress/GameManager.h"

namespace {

// Picks the layout a level opens with, places it and lets the tiles grow in. RandomJigsaw shuffles
// anew after a refresh; otherwise it resumes the stored board if IsHistoryOf accepts its moves,
// and shuffles when there is nothing to resume. A fixed layout from the QA tool may then replace
// the choice on a board that is not classic. The count-down and the move history are settled in
// the same branches, so they have to change together with the layout.
bool IsClassicMode() { return TouchCtrll::instance && TouchCtrll::instance->isClassicMode; }
bool IsStoreMode() { return TouchCtrll::instance && TouchCtrll::instance->isStoreMode; }

// In seconds: a tile waits a random time up to this and then grows for kGrowDuration, so the last
// one is full-sized at most 0.28 + 0.58 = 0.86 s after the start.
constexpr float kMaxGrowDelay = 0.28f;
constexpr double kGrowDuration = 0.58;

// A stored board is installed only when all of it fits this board: every layout a permutation of its
// cells and every recorded empty cell on it.
bool IsHistoryOf(const std::vector<PathMove>& pathMoves, int count) {
    return std::all_of(pathMoves.begin(), pathMoves.end(), [count](const PathMove& move) {
        return move.beforeEmpty >= 0 && move.beforeEmpty < count && IsPuzzleMapOf(move.puzzleMap, count);
    });
}

}  // namespace

void GameCtrll::RandomJigsaw(int count, int col, int row) {
    // Moves of the previous layout must not be kept with a new one; only the branch that restores
    // a stored board fills this again.
    pathMoves.clear();
    GameManager* manager = GameManager::instance;
    const bool isClassic = IsClassicMode(), isPhoto = IsStoreMode();
    // The time is looked up by col + row, so 3 x 5 and 4 x 4 boards get the same one.
    const int fullTime = GetCountDownTimeForSizeMap(col, row);

    std::vector<int> layout;
    if (isRefresh) {
        isRefresh = false;
        if (!isPhoto && manager) {
            // Saved without moves, this record fails the test for a non-empty history below, so
            // the next opening shuffles instead of bringing back the abandoned board.
            DataSave discarded;
            discarded.level = currentLevel;
            discarded.timeCountDown = fullTime;
            manager->SaveGame(isClassic, discarded);
        }
        currentCountDownSec = fullTime;
        layout = shuffleJigsawVer2(col, row);
    } else {
        const DataSave* record = nullptr;
        if (!IsQaToolRunning() && !isPhoto && manager && manager->isExistDataSave(isClassic, currentLevel))
            record = manager->LoadLevel(isClassic, currentLevel);
        if (record && !record->pathMoves.empty() && !IsHistoryOf(record->pathMoves, count)) {
            eng::Log::Error("GameCtrll: the stored board of level " + std::to_string(currentLevel) +
                            " is damaged; the level starts from a new shuffle");
            record = nullptr;
        }
        if (record && !record->pathMoves.empty()) {
            currentSec = std::max(0, record->currentTime);
            if (screens.onDisplayTimeInGame) screens.onDisplayTimeInGame(currentSec);
            currentCountDownSec = std::max(0, record->timeCountDown);
            layout = record->pathMoves.back().puzzleMap;
            pathMoves = record->pathMoves;
        } else {
            layout = shuffleJigsawVer2(col, row);
            currentCountDownSec = fullTime;
        }
    }
    if (screens.onDisplayCountDownTimeInGame)
        screens.onDisplayCountDownTimeInGame(currentCountDownSec, MaxSecForCountDown(), false);
    std::optional<std::vector<int>> fixed;
    // The call hands the layout out only once, so the mode is tested first: a classic level leaves
    // it for the next picture level.
    if (IsQaToolRunning() && !isClassic && screens.takeFixedLayout) fixed = screens.takeFixedLayout();
    if (fixed) {
        // A layout that sliding cannot solve would be a level nobody can finish.
        if (IsPuzzleMapOf(*fixed, count) && IsSolvable(*fixed, col, row))
            layout = *fixed;
        else
            eng::Log::Error("GameCtrll: the fixed layout is not a solvable layout of a " + std::to_string(col) + " x " +
                            std::to_string(row) + " board; it is not used");
    }
    PlacePuzzleMap(layout);

    eng::World& world = GetWorld();
    float largestDelay = 0;
    for (int k = 0; k < count; ++k) {
        eng::Node& node = *trsfParentCube->GetChild(k);
        if (node.tag == tagEmpty) continue;
        // A growth still running from an earlier layout would go on changing the scale set next.
        world.tweens.Kill(&node.localScale);
        node.localScale = startSize;
        const float d = eng::Random::Range(0.0f, kMaxGrowDelay);
        world.tweens.ScaleTo(node, eng::Vec3::One(kScaleCube), kGrowDuration).SetEase(eng::Ease::OutBack).SetDelay(d);
        node.SetActive(true);
        largestDelay = std::max(largestDelay, d);
    }
    isWin(count - 1);
    StartRoutine(QuentaDelay::wait(largestDelay, [this] {
        move_count = 0;
        if (screens.onTilesGrown) screens.onTilesGrown();
    }));
}

std::vector<int> GameCtrll::shuffleJigsawVer2(int col, int row) {
    // The tutorial's fixed board is a 3 x 3 layout: any other size is shuffled as usual.
    if (!IsTutorialDone() && col == 3 && row == 3) {
        if (screens.onShowTutorial) screens.onShowTutorial();
        // Solved by tapping cells 3, 5 and 8: tile 0 moves up, tiles 3 and 4 move left, tile 5
        // moves up, and tile 8, the empty one, ends on the last cell.
        return {8, 1, 2, 0, 3, 4, 6, 7, 5};
    }
    return ShuffleLayout(genMap, col, row).puzzleMap;
}
