// SetupTest.cpp: the tile pool, number sizes, the display settings every playable size needs, and refused sizes.
#include "board/model/PuzzleMap.h"
#include "board/model/Solvable.h"
#include "engine/Log.h"
#include "progress/PictureSources.h"
#include "tests/board/PlayFixture.h"

namespace {

// Sums the tiles' own active flags as 0 or 1 over the whole pool, so a tile that a smaller board
// leaves unused has to be switched off to stay out of the count.
int ActiveTiles(const GameCtrll& game) {
    int active = 0;
    for (eng::MeshRenderer* tile : game.listCube) active += tile->GetNode().ActiveSelf();
    return active;
}

// The 17 photo sizes: entry 2k is the square of k + 3, entry 2k + 1 is k + 3 columns by k + 4 rows.
std::vector<std::pair<int, int>> PhotoSizes() {
    std::vector<std::pair<int, int>> sizes;
    for (int entry = 0; entry <= 16; ++entry) {
        // Integer division pairs the entries: 4 and 5 both have k = 2 and give 5 x 5 and 5 x 6,
        // and entry 16 ends the list at 11 x 11.
        const int k = entry / 2;
        sizes.emplace_back(k + 3, entry % 2 == 0 ? k + 3 : k + 4);
    }
    return sizes;
}

}  // namespace

TEST_F(PlayFixture, ThePoolGrowsToTheLargestBoardAndHidesWhatASmallerOneDoesNotUse) {
    Start(5, 5);
    EXPECT_EQ(game->listCube.size(), 25u);
    EXPECT_EQ(ActiveTiles(*game), 24) << "the empty cell stays hidden";
    Start(3, 3);
    EXPECT_EQ(game->listCube.size(), 25u);
    EXPECT_EQ(game->cubeCtrlls.size(), 25u);
    EXPECT_EQ(ActiveTiles(*game), 8);
    // The unused tiles must stay behind the board's nine among the parent's children, because
    // NodeOn and NodeMap take child k for cell k.
    for (int k = 9; k < 25; ++k) EXPECT_EQ(game->listCube[k]->GetNode().GetSiblingIndex(), k) << "pool tile " << k;
    EXPECT_EQ(NodeOn(game->GetIndexEmpty()).tag, "Empty");
    EXPECT_EQ(game->GetCubeCtrll(24), game->cubeCtrlls[24]);
    EXPECT_EQ(game->GetCubeCtrll(25), nullptr);
    // A goal depends on the column count, so tiles kept from the 5 x 5 board need new ones: tile 5
    // belonged at column 0, row 1 there and belongs at column 2, row 1 here.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(game->cubeCtrlls[k]->GetPosGoal(), (BoardPos{k % 3, k / 3}));
}

TEST_F(PlayFixture, TilesRestOnTheirCellCentresAtTheirScale) {
    Start(4, 5);
    // Start has already run 0.5 s, so 1 s has passed by the checks, more than the 0.86 s the last
    // tile needs.
    Seconds(0.5);  // the last tile starts growing within 0.28 s and grows for 0.58 s
    for (int k = 0; k < 20; ++k) {
        eng::Node& node = NodeOn(k);
        EXPECT_EQ(node.localPosition, game->CellCentre(k, -0.08f)) << "cell " << k;
        if (node.tag != "Empty") {
            EXPECT_NEAR(node.localScale.x, GameCtrll::kScaleCube, 1e-3) << "cell " << k;
        }
    }
    // Cells lie one unit apart around the board's middle. On 4 x 5, cell 13 is column 1, row 3, so
    // x = 1 - 1.5 = -0.5 and y = 2 - 3 = -1.
    EXPECT_EQ(game->CellCentre(13, 0), (eng::Vec3{-0.5f, -1, 0}));
    EXPECT_EQ(game->trsfParentCube->localScale, eng::Vec3::One(game->currentInfoScaleLevel.scaleJigsaw));
    EXPECT_EQ(game->sprR_Parent->size, game->currentInfoScaleLevel.sizeKhung);
}

TEST_F(PlayFixture, NumberSizesFollowTheBoardSize) {
    struct Case {
        bool isClassic;
        int col, row;
        float size;
    } cases[] = {{true, 10, 10, 3.8f}, {true, 3, 11, 2.8f}, {true, 10, 11, 2.3f},
                 {true, 11, 10, 2.3f}, {false, 5, 5, 2.2f}, {false, 6, 6, 3.0f}};
    for (const Case& c : cases) {
        // The mode has to be set before Start, since the set-up gives the tiles their numbers
        // according to it.
        TouchCtrll::instance->SetUp(false, c.isClassic);
        Start(c.col, c.row);
        EXPECT_FLOAT_EQ(game->cubeCtrlls[0]->textNumClassic->fontSize, c.size) << c.col << " x " << c.row;
        EXPECT_EQ(game->cubeCtrlls[0]->textNum,
                  c.isClassic ? game->cubeCtrlls[0]->textNumClassic : game->cubeCtrlls[0]->textNumPicture);
        if (!c.isClassic) {
            EXPECT_EQ(game->cubeCtrlls[0]->textNumPicture->anchor,
                      c.col <= 5 ? eng::TextAnchor::UpperLeft : eng::TextAnchor::UpperCenter);
        }
    }
}

TEST_F(PlayFixture, EverySizeOfEveryLevelListHasDisplaySettings) {
    std::vector<std::pair<int, int>> sizes = PhotoSizes();
    // With an empty list the loops below would pass without having looked at one classic size.
    ASSERT_FALSE(GameManager::instance->GetAllChildDataClassic().empty());
    for (const ChildDataClassic& entry : GameManager::instance->GetAllChildDataClassic())
        sizes.emplace_back(entry.col, entry.row);
    for (const std::string& name : FixedNamesSourcePicture()) {
        auto size = ParseNameSourcePicture(name);
        ASSERT_TRUE(size) << name;
        sizes.emplace_back(size->col, size->row);
    }
    for (const std::pair<int, int>& size : sizes) {
        const int col = size.first, row = size.second;
        const auto& levels = game->infoScaleLevels;
        EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                                [&](const InfoScaleLevel& e) { return e.col == col && e.row == row; }))
            << "no display settings for " << col << " x " << row;
    }
}

TEST_F(PlayFixture, ASizeWithoutDisplaySettingsIsRefusedAndTheBoardStays) {
    Start(3, 3);
    const std::vector<int> before = Values();
    eng::LogCapture log;
    game->InitLevel({nullptr, 13, 13});
    EXPECT_TRUE(log.Contains("no display settings for a 13 x 13 board", eng::LogLevel::Error));
    EXPECT_EQ(game->Col(), 3);
    EXPECT_EQ(Values(), before) << Board();
    // Still nine tiles: the refusal comes before the pool grows towards the 169 that 13 x 13 would
    // need.
    EXPECT_EQ(game->listCube.size(), 9u);
    const int empty = game->GetIndexEmpty();
    // The shuffle decides where the empty cell is. In the left column only the right neighbour
    // shares its row (empty 6, tap 7); elsewhere the left one does (empty 5, tap 4).
    Tap(empty % 3 == 0 ? empty + 1 : empty - 1);  // the tile beside the empty cell in its row
    EXPECT_EQ(game->move_count, 1) << "the board in play still takes taps" << Board();
}

TEST_F(PlayFixture, ASetUpDuringASlideLeavesNoTileMovingAndTheBoardFree) {
    Start(3, 3);
    Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
    // Tile 7 starts from cell 6 towards the empty cell 7. No frame runs before the new set-up, so
    // the slide is still under way then.
    Tap(6);
    ASSERT_TRUE(game->isBusyMove);
    game->isRefresh = true;
    game->InitLevel({nullptr, 3, 3});
    // Read before a frame passes, so the set-up itself must have freed the board. Settle then
    // gives a leftover slide the time to drag its tile off its cell.
    EXPECT_FALSE(game->isBusyMove);
    Settle();
    for (int k = 0; k < 9; ++k) EXPECT_EQ(NodeOn(k).localPosition, game->CellCentre(k, -0.08f)) << "cell " << k;
}

TEST_F(PlayFixture, EveryBoardSetUpOfEveryPlayableSizeIsSolvable) {
    for (const InfoScaleLevel& size : game->infoScaleLevels)
        for (int round = 0; round < 3; ++round) {
            game->isRefresh = true;
            game->InitLevel({nullptr, size.col, size.row});
            ASSERT_EQ(game->Col(), size.col);
            const std::vector<int> layout = Map();
            // Checked before solvability, because counting inversions means something only when
            // each value occurs exactly once.
            ASSERT_TRUE(IsPuzzleMapOf(layout, size.col * size.row)) << Board();
            ASSERT_TRUE(IsSolvable(layout, size.col, size.row)) << Board();
            ASSERT_EQ(NodeOn(game->GetIndexEmpty()).tag, "Empty") << Board();
        }
}
