// PictureWinTest.cpp: the win of picture levels and photo puzzles: the numbers fade, the full picture fades in,
// the wave flashes the edges group by group, and only picture levels store their result.
#include <string>

#include "tests/board/PictureFixture.h"

struct PictureWin : PictureFixture {
    void WinNow() {
        LayNearlySolved();
        Tap(game->Col() * game->Row() - 1);
        ASSERT_TRUE(game->isComplete) << Board();
    }
};

TEST_F(PictureWin, TheNumbersFadeTheFullPictureFadesInAndTheWaveCrossesTheBoard) {
    HomeCtrll::instance->ActiveUI_GamePlay(true);
    StartPicture(3, 3, 1);
    WinNow();
    eng::Material& done = *game->meshDonePicture->material;
    EXPECT_TRUE(game->meshDonePicture->GetNode().ActiveSelf());
    EXPECT_EQ(done.color.a, 0) << "the full picture starts transparent";
    EXPECT_EQ(game->delay, 2);

    // The empty tile is shown for its edge, with a transparent face.
    CubeCtrll& empty = *game->cubeCtrlls[8];
    EXPECT_TRUE(empty.GetNode().ActiveSelf());
    EXPECT_TRUE(empty.isLastJigsaw);
    EXPECT_EQ(game->listCube[8]->material->color.a, 0);

    // Group p (0: [0], 1: [1 3], 2: [2 4 6], 3: [7 5], 4: [8]) starts to rise 0.095 + 0.15 p seconds in.
    Seconds(0.2);
    EXPECT_EQ(game->cubeCtrlls[0]->textNum->color.a, 0) << "numbers are gone after 0.18 s";
    EXPECT_GT(EdgeAlpha(0), 0);
    EXPECT_EQ(EdgeAlpha(1), 0);
    Seconds(0.1);  // 0.3 s
    EXPECT_GT(EdgeAlpha(1), 0);
    EXPECT_GT(EdgeAlpha(3), 0);
    EXPECT_EQ(EdgeAlpha(2), 0);
    Seconds(0.3);  // 0.6 s: group 4 starts at 0.695 s
    EXPECT_EQ(EdgeAlpha(8), 0);
    Seconds(0.2);  // 0.8 s
    EXPECT_GT(EdgeAlpha(8), 0) << "the empty cell flashes with its diagonal";
    EXPECT_EQ(game->listCube[8]->material->color.a, 0) << "while its face stays transparent";
    Seconds(0.4);  // 1.2 s
    EXPECT_NEAR(done.color.a, 1, 1e-5);
    Seconds(0.6);  // past 0.695 + 0.38 + 0.095 + 0.38: every flash is over
    for (int t = 0; t < 9; ++t) EXPECT_EQ(EdgeAlpha(t), 0) << "tile " << t;
}

TEST_F(PictureWin, EachFlashRisesHoldsAndFallsOnTime) {
    StartPicture(4, 5);
    WinNow();
    // Group 2 ([2 5 8]) rises from 0.395 s for 0.38 s to 0.8, holds 0.095 s and falls for 0.38 s.
    Seconds(0.39);
    EXPECT_EQ(EdgeAlpha(5), 0);
    Seconds(0.39);  // 0.78 s
    EXPECT_NEAR(EdgeAlpha(5), 0.8f, 0.01f);
    Seconds(0.08);  // 0.86 s, holding
    EXPECT_NEAR(EdgeAlpha(5), 0.8f, 1e-5);
    Seconds(0.40);  // 1.26 s, fallen
    EXPECT_NEAR(EdgeAlpha(5), 0, 0.01f);
}

TEST_F(PictureWin, APictureLevelStoresItsResultAndAPhotoPuzzleNothing) {
    ChildDataPicture& level2 = *GameManager::instance->GetChildDataPicture(2);
    // The picture level is left unfinished, so that it has a stored board.
    StartPicture(level2.col, level2.row, 2);
    Tap(game->Col() * game->Row() - 2);
    HomeCtrll::instance->_click_Stage();
    Frames(1);
    ASSERT_TRUE(GameManager::instance->isExistDataSave(false, 2));
    const ChildDataPicture before = level2;
    HomeCtrll::instance->ActiveUI_GamePlay(true);

    TouchCtrll::instance->isStoreMode = true;
    StartPicture(4, 5);
    game->currentSec = 17;
    WinNow();
    EXPECT_EQ(level2.bestTime, before.bestTime);
    EXPECT_EQ(level2.isDone, before.isDone);
    EXPECT_TRUE(GameManager::instance->isExistDataSave(false, 2)) << "the photo leaves the stored board alone";
    EXPECT_TRUE(game->meshDonePicture->GetNode().ActiveSelf());

    TouchCtrll::instance->isStoreMode = false;
    StartPicture(level2.col, level2.row, 2);
    game->isRefresh = true;
    game->currentSec = 25;
    WinNow();
    EXPECT_EQ(level2.bestTime, 25);
    EXPECT_TRUE(level2.isDone);
    EXPECT_FALSE(GameManager::instance->isExistDataSave(false, 2));
}

TEST_F(PictureWin, TheNextPictureLevelShowsItsNumbersAndNoLeftoverFlash) {
    StartPicture(3, 3);
    WinNow();
    Frames(3);  // mid-wave, the numbers still fading out
    StartPicture(3, 3);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(game->cubeCtrlls[t]->textNum->color.a, 1) << "tile " << t;
        EXPECT_EQ(EdgeAlpha(t), 0) << "tile " << t;
    }
    EXPECT_FALSE(game->cubeCtrlls[8]->GetNode().ActiveSelf()) << "the empty cell is hidden again";
    EXPECT_FALSE(game->cubeCtrlls[8]->isLastJigsaw);
    EXPECT_EQ(game->listCube[8]->material->color.a, 1) << "its new piece is opaque for the next win";
}
