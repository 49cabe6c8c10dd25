// PictureTilesTest.cpp: the pieces of the picture on the tiles, the full picture's template and scale, the
// win wave's order and its caching, and the picture numbers.
#include <cmath>
#include <string>

#include "tests/board/PictureFixture.h"

namespace {

std::string Groups(const std::vector<IndexWinPicture>& groups) {
    std::string text;
    for (const IndexWinPicture& group : groups) {
        text += "[";
        for (std::size_t i = 0; i < group.indexs.size(); ++i) text += (i ? " " : "") + std::to_string(group.indexs[i]);
        text += "]";
    }
    return text;
}

}  // namespace

struct PictureTiles : PictureFixture {
    const eng::Material& Face(int tile) const { return *game->listCube[tile]->material; }
};

TEST_F(PictureTiles, CornerTilesShowTheirCornersOfThePicture) {
    struct Case {
        int col, row;
        eng::Vec2 topLeftOffset, bottomRightOffset, scale;
    } cases[] = {
        {4, 4, {0, 0.75f}, {0.75f, 0}, {0.25f, 0.25f}},
        {3, 4, {0, 0.75f}, {2 / 3.0f, 0}, {1 / 3.0f, 0.25f}},
        {5, 6, {0, 5 / 6.0f}, {0.8f, 0}, {0.2f, 1 / 6.0f}},
        {11, 12, {0, 11 / 12.0f}, {10 / 11.0f, 0}, {1 / 11.0f, 1 / 12.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " x " + std::to_string(c.row));
        StartPicture(c.col, c.row);
        const int last = c.col * c.row - 1;
        const int topRight = c.col - 1, bottomLeft = last - (c.col - 1);
        struct Corner {
            int tile;
            eng::Vec2 offset;
        } corners[] = {{0, c.topLeftOffset},
                       {last, c.bottomRightOffset},
                       {topRight, {c.bottomRightOffset.x, c.topLeftOffset.y}},
                       {bottomLeft, {0, 0}}};
        for (const Corner& corner : corners) {
            SCOPED_TRACE("tile " + std::to_string(corner.tile));
            EXPECT_NEAR(Face(corner.tile).textureOffset.x, corner.offset.x, 1e-6);
            EXPECT_NEAR(Face(corner.tile).textureOffset.y, corner.offset.y, 1e-6);
            EXPECT_NEAR(Face(corner.tile).textureScale.x, c.scale.x, 1e-6);
            EXPECT_NEAR(Face(corner.tile).textureScale.y, c.scale.y, 1e-6);
            EXPECT_EQ(Face(corner.tile).texture, game->currentLevelInfo.pictureSource);
        }
        // Each tile has a material of its own: changing one piece leaves the others and the scene's as they were.
        EXPECT_NE(game->listCube[0]->material, game->listCube[1]->material);
        EXPECT_NE(game->listCube[0]->material, game->materialPicture);
        EXPECT_EQ(game->materialPicture->textureScale, (eng::Vec2{1, 1}));
    }
}

TEST_F(PictureTiles, TheFullPictureTemplateFollowsTheBoardShape) {
    struct Case {
        int col, row;
        const char* name;
        float scale;
    } cases[] = {
        {3, 3, "DonePictureVuong", 1.64f},
        {4, 4, "DonePictureVuong", 4 * 1.64f / 3},
        {11, 11, "DonePictureVuong", 11 * 1.64f / 3},
        {3, 4, "DonePictureChuNhat4", 1},  // position 0
        {4, 5, "DonePictureChuNhat5", 1},  // position 1
        {11, 12, "DonePictureChuNhat12", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " x " + std::to_string(c.row));
        StartPicture(c.col, c.row);
        ASSERT_NE(game->meshDonePicture, nullptr);
        eng::Node& done = game->meshDonePicture->GetNode();
        EXPECT_EQ(done.name, c.name);
        EXPECT_EQ(done.Parent(), game->trsfParentDonePicture);
        EXPECT_NEAR(done.localScale.x, c.scale, 1e-5);
        EXPECT_FALSE(done.ActiveSelf()) << "hidden until the win";
        const eng::Material& face = *game->meshDonePicture->material;
        EXPECT_EQ(face.texture, game->currentLevelInfo.pictureSource);
        EXPECT_EQ(face.textureScale, (eng::Vec2{1, 1}));
        EXPECT_EQ(face.textureOffset, (eng::Vec2{0, 0}));
        EXPECT_EQ(game->trsfParentDonePicture->localScale.x, game->currentInfoScaleLevel.scaleJigsaw);
    }
    // The full picture spans the board as the tiles' cells do.
    StartPicture(4, 5);
    const eng::MeshRenderer& done = *game->meshDonePicture;
    EXPECT_NEAR(done.size.x * done.GetNode().localScale.x, 4, 1e-5);
    EXPECT_NEAR(done.size.y * done.GetNode().localScale.y, 5, 1e-5);
    StartPicture(6, 6);
    EXPECT_NEAR(game->meshDonePicture->size.x * game->meshDonePicture->GetNode().localScale.x, 6, 1e-4);

    // A numbers level after it has no full picture left over.
    game->InitLevel({nullptr, 3, 3});
    Frames(1);
    EXPECT_EQ(game->meshDonePicture, nullptr);
    EXPECT_EQ(game->trsfParentDonePicture->ChildCount(), 0);
}

TEST_F(PictureTiles, TheWaveRunsAlongTheAntiDiagonalsFromTopLeftToBottomRight) {
    StartPicture(3, 3);
    EXPECT_EQ(Groups(game->listWinPicture), "[0][1 3][2 4 6][7 5][8]");
    StartPicture(3, 4);
    EXPECT_EQ(Groups(game->listWinPicture), "[0][1 3][2 4 6][9 7 5][10 8][11]");
    EXPECT_EQ(GameCtrll::makeIndexWinPicture(true, 3, 9, 2), (std::vector<int>{9, 7, 5}));
    EXPECT_EQ(GameCtrll::makeIndexWinPicture(false, 3, 2, 2), (std::vector<int>{2, 4, 6}));

    // Every board shape in use: each cell exactly once, group p holding the cells whose column and row add to p.
    for (int col = 3; col <= 11; ++col)
        for (int row : {col, col + 1}) {
            SCOPED_TRACE(std::to_string(col) + " x " + std::to_string(row));
            StartPicture(col, row);
            ASSERT_EQ(static_cast<int>(game->listWinPicture.size()), col + row - 1);
            std::vector<int> seen(col * row, 0);
            for (std::size_t p = 0; p < game->listWinPicture.size(); ++p)
                for (int t : game->listWinPicture[p].indexs) {
                    ASSERT_TRUE(t >= 0 && t < col * row) << t;
                    EXPECT_EQ(t % col + t / col, static_cast<int>(p)) << "tile " << t;
                    ++seen[t];
                }
            EXPECT_EQ(seen, std::vector<int>(col * row, 1));
        }
}

TEST_F(PictureTiles, TheWaveOrderIsKeptForTheSameColumnsAndSquarenessOnly) {
    StartPicture(4, 4);
    // Marks the cached order by swapping its ends, to tell whether the next set-up builds it anew.
    std::swap(game->listWinPicture.front(), game->listWinPicture.back());
    StartPicture(4, 4);
    EXPECT_EQ(game->listWinPicture.front().indexs, std::vector<int>{15}) << "the same size keeps the order";

    StartPicture(4, 5);
    EXPECT_EQ(Groups(game->listWinPicture), "[0][1 4][2 5 8][3 6 9 12][16 13 10 7][17 14 11][18 15][19]");
    StartPicture(4, 4);
    EXPECT_EQ(Groups(game->listWinPicture), "[0][1 4][2 5 8][3 6 9 12][13 10 7][14 11][15]")
        << "a square board after a rectangular one of the same columns";
    // A numbers level between two picture levels leaves the order alone.
    std::swap(game->listWinPicture.front(), game->listWinPicture.back());
    game->InitLevel({nullptr, 5, 5});
    StartPicture(4, 4);
    EXPECT_EQ(game->listWinPicture.front().indexs, std::vector<int>{15});
}

TEST_F(PictureTiles, PictureNumbersAreSmallAndPlacedByColumnsAndCanBeHidden) {
    StartPicture(5, 5);
    CubeCtrll& cube = *game->cubeCtrlls[0];
    EXPECT_EQ(cube.textNum, cube.textNumPicture);
    EXPECT_EQ(cube.textNumPicture->fontSize, 2.2f);
    EXPECT_EQ(cube.textNumPicture->anchor, eng::TextAnchor::UpperLeft);
    StartPicture(6, 6);
    EXPECT_EQ(cube.textNumPicture->fontSize, 3.0f);
    EXPECT_EQ(cube.textNumPicture->anchor, eng::TextAnchor::UpperCenter);

    game->SetActiveTextPicture(false);
    for (CubeCtrll* each : game->cubeCtrlls) EXPECT_FALSE(each->textNumPicture->IsEnabled());
    game->SetActiveTextPicture(true);
    for (CubeCtrll* each : game->cubeCtrlls) EXPECT_TRUE(each->textNumPicture->IsEnabled());
}

// Picture levels and photos are square or one row taller than wide; a board of another shape (a QA layout, a
// level list edited by hand) still gets a wave over every cell and a full picture over the whole board.
TEST_F(PictureTiles, AnotherBoardShapeStillGetsAWholeWaveAndFullPicture) {
    StartPicture(5, 3);
    EXPECT_EQ(Groups(game->listWinPicture), "[0][1 5][2 6 10][3 7 11][4 8 12][9 13][14]");
    const eng::MeshRenderer& done = *game->meshDonePicture;
    EXPECT_NEAR(done.size.x * done.GetNode().localScale.x, 5, 1e-4);
    EXPECT_NEAR(done.size.y * done.GetNode().localScale.y, 3, 1e-4);
    StartPicture(5, 4);  // the same columns, not square, one row more
    EXPECT_EQ(Groups(game->listWinPicture).substr(0, 12), "[0][1 5][2 6");
    EXPECT_EQ(game->listWinPicture.size(), 8u);
}

// Left for a menu, a picture level lets its picture go: nothing of the board holds it any longer; the next
// picture level brings its own.
TEST_F(PictureTiles, APictureLevelLeftLetsItsPictureGo) {
    HomeCtrll::instance->ActiveUI_GamePlay(true);
    eng::TexturePtr picture = Picture(40, 40);
    const std::weak_ptr<const eng::Texture> held = picture;
    game->InitLevel({std::move(picture), 4, 4});
    Seconds(0.2);
    ASSERT_FALSE(held.expired()) << "the tiles show it";
    HomeCtrll::instance->ActiveUI_MenuPicture(true);
    EXPECT_TRUE(held.expired());
    HomeCtrll::instance->ActiveUI_GamePlay(true);
    StartPicture(3, 3);
    EXPECT_NE(Face(0).texture, nullptr) << "the next picture level shows its own";
}
