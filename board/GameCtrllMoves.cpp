// GameCtrllMoves.cpp: the move rules: which cells a tap moves, the slide, the history and the in-place colouring.
#include <algorithm>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "sound_clock/SoundMusicController.h"

void GameCtrll::Click_Jigsaw(int /*value*/, eng::Node* trsf) {
    if (isComplete || !trsf) return;
    MoveJigsaw(isAllowMove(trsf->GetSiblingIndex()));
}

MoveRequest GameCtrll::isAllowMove(int index) const {
    MoveRequest request;
    const int count = BoardCount();
    if (index < 0 || index >= count) return request;
    auto emptyIn = [this](const std::vector<int>& line) {
        for (int cell : line)
            if (trsfParentCube->GetChild(cell)->tag == tagEmpty) return cell;
        return -1;
    };
    auto cellsBetween = [](const std::vector<int>& line, int a, int b) {
        std::vector<int> cells;
        for (int cell : line)
            if (cell >= std::min(a, b) && cell <= std::max(a, b)) cells.push_back(cell);
        return cells;
    };
    const std::vector<int>& rowLine = genMap.Rows[index / Col()];
    if (int empty = emptyIn(rowLine); empty >= 0) {
        request.isAllow = request.isRow = true;
        request.beforeEmpty = empty;
        request.isRowMoveRight = index < empty;
        request.cells = cellsBetween(rowLine, index, empty);
        return request;
    }
    const std::vector<int>& colLine = genMap.Cols[index % Col()];
    if (int empty = emptyIn(colLine); empty >= 0) {
        request.isAllow = request.isCol = true;
        request.beforeEmpty = empty;
        request.isColMoveUp = empty < index;
        request.cells = cellsBetween(colLine, index, empty);
    }
    return request;
}

void GameCtrll::MoveJigsaw(const MoveRequest& request) {
    if (!(objBoxHint && objBoxHint->ActiveSelf()) && SoundMusicController::instance)
        SoundMusicController::instance->PlaySound_Move();
    if (!request.isAllow || isBusyMove || request.cells.empty()) return;
    isBusyMove = true;
    move_count += 1;

    std::vector<eng::Node*> L;
    for (int cell : request.cells) L.push_back(trsfParentCube->GetChild(cell));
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

    // The board's order changes at once: the empty node goes to the other end of the line.
    std::vector<eng::Node*> after = L;
    if (isEmptyLast)
        std::rotate(after.rbegin(), after.rbegin() + 1, after.rend());
    else
        std::rotate(after.begin(), after.begin() + 1, after.end());
    if (request.isCol && request.isColMoveUp) {
        for (int j = n - 1; j >= 0; --j) after[j]->SetSiblingIndex(request.cells[j]);
    } else {
        for (int j = 0; j < n; ++j) after[j]->SetSiblingIndex(request.cells[j]);
    }

    if (isAllowAddPathMove) AddPathMove(request.beforeEmpty, puzzleMapFromHierarchy());
    if (isWin(request.cells.back())) Win();
}

void GameCtrll::AddPathMove(int beforeEmpty, std::vector<int> puzzleMap) {
    if (IsQaToolRunning()) return;
    auto found = std::find_if(pathMoves.begin(), pathMoves.end(),
                              [&](const PathMove& move) { return move.puzzleMap == puzzleMap; });
    if (found == pathMoves.end())
        pathMoves.emplace_back(beforeEmpty, std::move(puzzleMap));
    else
        pathMoves.erase(found + 1, pathMoves.end());
}

bool GameCtrll::isWin(int max) {
    const int n = static_cast<int>(cubeCtrlls.size());
    if (n - 1 <= 0) return true;
    int firstWrong = -1;
    for (int j = 0; j < n - 1; ++j)
        if (!cubeCtrlls[j]->isOK()) {
            firstWrong = j;
            break;
        }
    if (firstWrong < 0) return true;
    for (int j = 0; j <= max && j < n; ++j) {
        if (j < firstWrong)
            cubeCtrlls[j]->CheckColor();
        else
            cubeCtrlls[j]->SetColorBase();
    }
    return false;
}
