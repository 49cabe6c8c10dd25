// GameCtrllPicture.cpp: picture levels and photo puzzles: a piece of the picture on every tile, the full picture
// shown at the win, and the wave of edge flashes that runs across the solved board.
#include <string>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace {

// The square (Vuong) template covers a 3 x 3 board at the scale 1.64.
constexpr float kVuongScalePer3 = 1.64f;
constexpr double kWaveFlash = 0.38;
constexpr double kWaveStep = 0.15;

bool IsWaveShape(int col, int row) { return col == row || row == col + 1; }

// The anti-diagonals from the top-left corner to the bottom-right one, each listed from the top down: the
// wave of a board shape that the usual construction does not cover.
std::vector<IndexWinPicture> AntiDiagonals(int col, int row) {
    std::vector<IndexWinPicture> groups;
    for (int sum = 0; sum <= col - 1 + row - 1; ++sum) {
        IndexWinPicture group;
        for (int r = 0; r < row; ++r) {
            const int c = sum - r;
            if (c >= 0 && c < col) group.indexs.push_back(r * col + c);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::size_t CellsIn(const std::vector<IndexWinPicture>& groups) {
    std::size_t cells = 0;
    for (const IndexWinPicture& group : groups) cells += group.indexs.size();
    return cells;
}

}  // namespace

std::vector<int> GameCtrll::makeIndexWinPicture(bool isReverse, int count, int index, int step) {
    std::vector<int> indexs;
    indexs.reserve(count > 0 ? count : 0);
    for (int k = 0; k < count; ++k) indexs.push_back(index + (isReverse ? -k * step : k * step));
    return indexs;
}

void GameCtrll::SetWinPicture(const LevelInfo& levelInfo) {
    const int col = levelInfo.col, row = levelInfo.row;
    const bool square = col == row;
    // Square boards and boards one row taller than wide have one wave per column count; any other shape also
    // needs its own row count, which the number of cells covered tells apart.
    if (square == isVuong && col == currentCol && CellsIn(listWinPicture) == std::size_t(col) * std::size_t(row))
        return;
    isVuong = square;
    currentCol = col;
    listWinPicture.clear();
    if (!IsWaveShape(col, row)) {
        listWinPicture = AntiDiagonals(col, row);
        return;
    }
    for (int i = 0; i < col; ++i) listWinPicture.push_back({makeIndexWinPicture(false, i + 1, i, col - 1)});
    std::vector<IndexWinPicture> lower;
    int x = col * row - 1;
    for (int i = 1; i <= (square ? col - 1 : col); ++i, --x)
        lower.push_back({makeIndexWinPicture(true, i, x, col - 1)});
    listWinPicture.insert(listWinPicture.end(), lower.rbegin(), lower.rend());
}

void GameCtrll::InitMaterialPicture(const LevelInfo& info) {
    const int col = info.col, row = info.row;
    SetWinPicture(info);

    // The full picture: the square template scaled to the board, or the rectangular one of this row count.
    const bool square = col == row;
    const int chuNhat = row - 4;
    const bool hasChuNhat = !square && row == col + 1 && chuNhat >= 0 &&
                            chuNhat < static_cast<int>(preMeshCubePictureChuNhat.size()) &&
                            preMeshCubePictureChuNhat[chuNhat];
    if (trsfParentDonePicture && (hasChuNhat || preMeshCubePictureVuong)) {
        eng::Node& done = (hasChuNhat ? preMeshCubePictureChuNhat[chuNhat] : preMeshCubePictureVuong)
                              .Instantiate(*trsfParentDonePicture);
        // A shape without its own template stretches the square one over its columns and rows.
        if (!hasChuNhat)
            done.localScale = {col * kVuongScalePer3 / 3, row * kVuongScalePer3 / 3, col * kVuongScalePer3 / 3};
        meshDonePicture = done.GetComponent<eng::MeshRenderer>();
        if (meshDonePicture) {
            meshDonePicture->SetMaterialCopy(*materialPicture);
            meshDonePicture->material->texture = info.pictureSource;
            meshDonePicture->material->textureScale = {1, 1};
            meshDonePicture->material->textureOffset = {0, 0};
        }
        done.SetActive(false);
    } else {
        eng::Log::Error("GameCtrll: no full-picture template for a " + std::to_string(col) + " x " +
                        std::to_string(row) + " board; the win shows the pieces only");
    }

    // The pieces, bottom row first: texture coordinates run up from the picture's lower edge.
    const eng::Vec2 scale{1.0f / col, 1.0f / row};
    for (int r = row - 1; r >= 0; --r)
        for (int c = 0; c < col; ++c) {
            eng::MeshRenderer* tile = listMap[r].Row[c];
            tile->SetMaterialCopy(*materialPicture);
            tile->material->texture = info.pictureSource;
            tile->material->textureScale = scale;
            tile->material->textureOffset = {static_cast<float>(c) / col, static_cast<float>(row - 1 - r) / row};
        }

    // What an earlier win may still be doing to the tiles: flashing edges, and numbers fading out over the
    // colour their activation gives them.
    eng::TweenManager& tweens = GetWorld().tweens;
    for (CubeCtrll* cube : cubeCtrlls) {
        if (cube->sprR_CanhWin) {
            tweens.Kill(cube->sprR_CanhWin);
            cube->sprR_CanhWin->color.a = 0;
        }
        if (cube->textNum) tweens.Kill(cube->textNum);
    }
}

void GameCtrll::ShowDonePicture() {
    if (!meshDonePicture) return;
    eng::Material& material = *meshDonePicture->material;
    material.color = colorDoneStart;
    meshDonePicture->GetNode().SetActive(true);
    eng::Material* shown = &material;
    GetWorld()
        .tweens
        .ColorTo(
            shown, &meshDonePicture->GetNode(), [shown] { return shown->color; },
            [shown](eng::Color c) { shown->color = c; }, {colorDoneStart.r, colorDoneStart.g, colorDoneStart.b, 1}, 1)
        .SetEase(eng::Ease::InOutSine);
}

void GameCtrll::WinPicture() {
    const int count = BoardCount();
    for (std::size_t p = 0; p < listWinPicture.size(); ++p)
        for (int t : listWinPicture[p].indexs) {
            if (t < 0 || t >= count) continue;
            CubeCtrll* cube = cubeCtrlls[t];
            eng::Node& node = cube->GetNode();
            if (!node.ActiveSelf()) {
                cube->isLastJigsaw = true;
                node.SetActive(true);
            }
            cube->WinPicture(kWaveFlash, static_cast<double>(p) * kWaveStep);
        }
}

void GameCtrll::SetActiveTextPicture(bool isActive) {
    for (CubeCtrll* cube : cubeCtrlls) cube->SetActiveTextPicture(isActive);
}
