// BoardKeptTest.cpp: the unfinished board is stored when the application pauses, loses focus or closes, and a
// kill after that finds it at the next start.
#include <functional>

#include "progress/RecordParse.h"
#include "tests/board/PlayFixture.h"

namespace {

// Checks what the store holds once the application is paused, unfocused or closed with a move on
// the board, and what the next start makes of it. A test plays to a known board, delivers the
// event to the world, then reads the stored boards or restarts and starts the level again. The
// store outlives Restart, so it alone can carry the board over. Leaving through the stage button
// is the contrast: that reports a loss, while the application events do not.
struct AppEvent {
    const char* name;
    std::function<void(eng::World&)> deliver;
};

const AppEvent kEvents[] = {
    {"paused", [](eng::World& world) { world.SetPaused(true); }},
    {"focus lost", [](eng::World& world) { world.SetFocus(false); }},
    {"closed", [](eng::World& world) { world.Close(); }},
};

struct BoardKept : PlayFixture {
    // Classic level 1 with one move made on it, 17 s into play.
    void PlayOneMove() {
        Start(3, 3, 1);
        Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
        // Lay writes the empty tile as 9, so cell 7 is the empty cell itself. Its own tap counts
        // as a move though no tile slides, which leaves the board unsolved.
        Tap(7);
        Settle();
        ASSERT_EQ(game->move_count, 1) << Board();
        game->currentSec = 17;
    }
    bool Logged(const std::string& event) const {
        const std::vector<std::string> events = analytics.EventNames();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // The classic boards as the store holds them, read as the next start reads them.
    std::vector<DataSave> StoredBoards() const {
        std::string why;
        auto list = ParseDataSaveList(store.GetString("SaveClassic"), why);
        EXPECT_TRUE(list) << why;
        // A list that does not parse has already failed the test above; the empty one lets the
        // caller go on to its own checks.
        return list.value_or(std::vector<DataSave>{});
    }
};

}  // namespace

TEST_F(BoardKept, PausedUnfocusedOrClosedTheBoardIsStoredWithoutALossAndAKillThenFindsItAtTheNextStart) {
    for (const AppEvent& event : kEvents) {
        SCOPED_TRACE(event.name);
        Restart();
        PlayOneMove();
        // What is expected later is copied before the event, because Restart replaces the game it
        // comes from.
        const std::vector<int> left = Values();
        const int countDown = game->currentCountDownSec;
        const std::vector<PathMove> history = game->pathMoves;
        // Cleared so that a "lose" found below can only come from the event.
        analytics.entries.clear();
        event.deliver(*world);
        const std::vector<DataSave> stored = StoredBoards();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0], (DataSave{1, true, 17, countDown, history}));
        EXPECT_FALSE(Logged("lose")) << "the level was not left";
        EXPECT_EQ(game->move_count, 1) << "leaving the level later still reports it";

        Restart();  // killed: the game hears nothing more
        Start(3, 3, 1);
        EXPECT_EQ(Values(), left) << Board();
        EXPECT_EQ(game->currentSec, 17);
        EXPECT_EQ(game->currentCountDownSec, countDown);
        EXPECT_EQ(game->pathMoves, history);
        // Without this the next event's round would find this round's board at level 1.
        store.DeleteKey("SaveClassic");
    }
}

TEST_F(BoardKept, APauseDoesNotStandForLeavingTheLevel) {
    PlayOneMove();
    world->SetPaused(true);
    world->SetPaused(false);
    Frames(1);
    HomeCtrll::instance->_click_Stage();
    EXPECT_TRUE(Logged("lose"));
    EXPECT_EQ(analytics.Property("move_count"), "1");
    // Stored at the pause and again on leaving, the level still has a single entry.
    EXPECT_EQ(StoredBoards().size(), 1u);
}

TEST_F(BoardKept, WithoutAMoveOrAfterTheWinNothingIsStored) {
    for (bool isWon : {false, true}) {
        SCOPED_TRACE(isWon ? "won" : "no move");
        Restart();
        Start(3, 3, 1);
        Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
        if (isWon) {
            Tap(8);
            ASSERT_TRUE(game->isComplete) << Board();
        }
        // Read after the winning tap, so that what the win itself stored belongs to the baseline
        // and only the close is measured.
        const bool hadKey = store.HasKey("SaveClassic");
        const std::string before = store.GetString("SaveClassic");
        world->Close();
        EXPECT_EQ(store.HasKey("SaveClassic"), hadKey);
        EXPECT_EQ(store.GetString("SaveClassic"), before);
        Restart();
        EXPECT_FALSE(GameManager::instance->isExistDataSave(true, 1));
    }
}
