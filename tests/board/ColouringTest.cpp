// ColouringTest.cpp: the in-place colouring of numbers and faces after a layout and after a move.
#include "tests/board/PlayFixture.h"

namespace {

enum Shade { Base, Ok };

}  // namespace

struct Colouring : PlayFixture {
    Shade ShadeOf(int index) const {
        const eng::Color c = game->GetCubeCtrll(index)->textNum->color;
        const eng::Color ok = game->isChangeWood ? game->colorNumOk2 : game->colorNumOk;
        EXPECT_TRUE(c == ok || c == game->colorNumBase) << "tile " << index << " has neither colour";
        return c == ok ? Ok : Base;
    }
    std::vector<Shade> Shades(int count) const {
        std::vector<Shade> shades;
        for (int k = 0; k < count; ++k) shades.push_back(ShadeOf(k));
        return shades;
    }
};

TEST_F(Colouring, InPlaceTilesUpToTheFirstMisplacedOneTakeTheInPlaceColour) {
    for (bool isChangeWood : {true, false}) {
        SCOPED_TRACE(isChangeWood ? "wood changes" : "numbers only");
        game->isChangeWood = isChangeWood;
        Start(3, 3);
        // Tiles 1, 2 in place; 3 misplaced; 4, 5, 7, 8 in place but after it.
        Lay({1, 2, 6, 4, 5, 3, 7, 8, 9});
        EXPECT_EQ(Shades(8), (std::vector<Shade>{Ok, Ok, Base, Base, Base, Base, Base, Base})) << Board();
        for (int k = 0; k < 8; ++k) {
            const auto& expected = isChangeWood && k < 2 ? game->materialWoodTrue : game->materialWood;
            EXPECT_EQ(game->listCube[k]->material, expected) << "face of tile " << k << Board();
        }
    }
}

TEST_F(Colouring, AMoveRecoloursOnlyUpToTheLargestMovedCell) {
    Start(4, 4);
    // Everything in place but 15 and the empty cell: tiles 1 to 14 show the in-place colour.
    Lay({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15});
    EXPECT_EQ(Shades(14), std::vector<Shade>(14, Ok)) << Board();
    // Tiles 3 and 4 swap places behind the board's back; a re-colouring up to cell 3 finds 3 first misplaced and
    // leaves the tiles above cell 3 as they were, though 5 to 14 now follow a misplaced tile.
    game->listCube[3]->GetNode().SetSiblingIndex(2);
    EXPECT_FALSE(game->isWin(3));
    EXPECT_EQ(Shades(14), (std::vector<Shade>{Ok, Ok, Base, Base, Ok, Ok, Ok, Ok, Ok, Ok, Ok, Ok, Ok, Ok})) << Board();
}

TEST_F(Colouring, ATileLeavingItsCellTurnsBackToTheBaseColour) {
    Start(3, 3);
    Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
    EXPECT_EQ(Shades(7), std::vector<Shade>(7, Ok));
    Tap(6);  // tile 7 slides right, off its cell
    EXPECT_EQ(Shades(8), (std::vector<Shade>{Ok, Ok, Ok, Ok, Ok, Ok, Base, Base})) << Board();
    EXPECT_EQ(game->listCube[6]->material, game->materialWood);
}
