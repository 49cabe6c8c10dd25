// GameCtrllMoves.cpp: a tap played on the scene: the board model's move, the slide, the history and the in-place
// colouring.
#include <algorithm>
#include <cassert>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/model/MoveHistory.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "sound_clock/SoundMusicController.h"

void GameCtrll::Click_Jigsaw(int /*value*/, eng::Node* trsf) {
    if (isComplete || !trsf) return;
    const MoveRequest request = isAllowMove(trsf->GetSiblingIndex());
    // A press on a tile that cannot move gets a sign that it was seen.
    if (!request.isAllow && !isBusyMove)
        if (auto* cube = trsf->GetComponent<CubeCtrll>(); cube && trsf->tag != tagEmpty) cube->Shake();
    MoveJigsaw(request);
}

MoveRequest GameCtrll::isAllowMove(int index) const { return board.isAllowMove(index); }

void GameCtrll::MoveJigsaw(const MoveRequest& request) {
    if (!(objBoxHint && objBoxHint->ActiveSelf()) && SoundMusicController::instance)
        SoundMusicController::instance->PlaySound_Move();
    if (!request.isAllow || isBusyMove || request.cells.empty()) return;

    std::vector<eng::Node*> L;
    for (int cell : request.cells) L.push_back(trsfParentCube->GetChild(cell));
    for (eng::Node* node : L)
        if (auto* cube = node->GetComponent<CubeCtrll>()) cube->StopShake();
    // A request made on another layout than the one in play moves nothing.
    if (!board.Apply(request)) return;
    isBusyMove = true;
    move_count += 1;

    const int n = static_cast<int>(L.size());
    const float a = static_cast<float>(n - 1);
    // The empty node is last when the tiles move toward higher cells, first otherwise.
    const bool isEmptyLast = request.isRow ? request.isRowMoveRight : !request.isColMoveUp;
    const int axis = request.isRow ? 0 : 1;
    // Along a row the cells grow to the right (+x); along a column they grow downward (-y).
    const float toHigher = request.isRow ? 1.0f : -1.0f;
    eng::TweenManager& tweens = GetWorld().tweens;
    auto along = [axis](const eng::Node* node) { return axis == 0 ? node->localPosition.x : node->localPosition.y; };
    eng::Node* emptyNode = isEmptyLast ? L.back() : L.front();
    for (int j = 0; j < n; ++j) {
        eng::Node* node = L[j];
        if (node == emptyNode) continue;
        tweens.MoveLocalAxis(*node, axis, along(node) + (isEmptyLast ? toHigher : -toHigher), durationMove);
    }
    tweens
        .MoveLocalAxis(*emptyNode, axis, along(emptyNode) + (isEmptyLast ? -toHigher * a : toHigher * a), durationMove)
        .OnComplete([this] {
            isBusyMove = false;
            SetPosEmpty();
        });

    FollowMove(request.cells);
    if (isAllowAddPathMove) AddPathMove(request.beforeEmpty, board.PuzzleMap());
    if (isWin(request.cells.back())) Win();
}

// Moving a node to a child position shifts the nodes between by one, and the cells of a column are not next to
// each other. Starting at the cell the empty tile lands on, each later node is found one place off its cell, and
// placing it puts the nodes it passes back where they were: only the line's nodes change places.
void GameCtrll::FollowMove(const std::vector<int>& cells) {
    auto place = [this](int cell) { listCube[board.TileAt(cell)]->GetNode().SetSiblingIndex(cell); };
    if (board.TileAt(cells.back()) == board.EmptyTile())
        std::for_each(cells.rbegin(), cells.rend(), place);
    else
        std::for_each(cells.begin(), cells.end(), place);
    assert(std::all_of(cells.begin(), cells.end(),
                       [this](int cell) {
                           return trsfParentCube->GetChild(cell) == &listCube[board.TileAt(cell)]->GetNode();
                       }) &&
           "the board node's children follow the board model");
}

void GameCtrll::AddPathMove(int beforeEmpty, std::vector<int> puzzleMap) {
    if (IsQaToolRunning()) return;
    ::AddPathMove(pathMoves, beforeEmpty, std::move(puzzleMap));
}

// The colours follow where each tile's node stands, which is where the board model has it.
bool GameCtrll::isWin(int max) {
    const int n = static_cast<int>(cubeCtrlls.size());
    int firstWrong = -1;
    for (int j = 0; j < n - 1; ++j)
        if (!cubeCtrlls[j]->isOK()) {
            firstWrong = j;
            break;
        }
    if (firstWrong >= 0) {
        for (int j = 0; j <= max && j < n; ++j) {
            if (j < firstWrong)
                cubeCtrlls[j]->CheckColor();
            else
                cubeCtrlls[j]->SetColorBase();
        }
    }
    return board.IsSolved();
}
