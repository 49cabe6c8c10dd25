// SoakTest.cpp: the real game scene in the headless host played at random for thousands of frames on fixed seeds:
// taps, hints, undo, menus, advertisements granted and refused, levels left and resumed, pauses and restarts.
// After every step the board is an arrangement of its tiles, the stored records read back as the game holds them,
// and the game has logged no error.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "backends/SqliteStore.h"
#include "board/GameCtrll.h"
#include "board/model/PuzzleMap.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progress/GameManager.h"
#include "progress/RecordParse.h"
#include "progress/RecordText.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSeed.h"

namespace {

constexpr long kFramesPerSeed = 5000;

// Buttons a player meets off the play screen, and on it (the links that leave the game and the photo pickers
// aside).
const char* const kMenuButtons[] = {
    "ButtonClassic", "ButtonPicture",      "ButtonBackHome",  "ButtonTab0",         "ButtonTab1",    "ButtonTab2",
    "ButtonSetting", "ButtonCloseSetting", "ButtonSetSounds", "ButtonSetVibration", "LevelClassic1", "LevelClassic2",
    "LevelClassic3", "LevelClassic5",      "LevelPicture1",   "LevelPicture2",      "LevelPicture3", "LevelPicture4",
};
const char* const kPlayButtons[] = {
    "ButtonBackHomeInGame", "ButtonStage",     "ButtonRefreshLevel", "ButtonSkipLevel", "ButtonHintRow",
    "ButtonUndo",           "ButtonNextLevel", "ButtonContinue",     "ButtonReplay",    "ButtonBackToMenu",
    "TutorialStep1",        "TutorialStep2",   "TutorialStep3",
};

template <std::size_t N>
std::string ClickOneOf(const char* const (&names)[N], int pick) {
    return std::string("click ") + names[pick % N];
}

// Refusals that random play meets as a player does (a button not shown, no level in play, a locked level) are
// part of the run; these would be faults.
bool IsFault(const std::string& error) {
    for (const char* fault : {"had not ended", "moves in one frame", "cannot lay out", "unknown command"})
        if (error.find(fault) != std::string::npos) return true;
    return false;
}

class Soak : public ::testing::TestWithParam<unsigned> {
protected:
    TempFolder folder;
    eng::LogCapture log;
    std::ostringstream out;
    CommandRegistry registry = AllCommands();
    std::unique_ptr<Session> session;
    std::mt19937 rng;
    std::vector<std::string> played;  // the steps so far, for the failure message

    void SetUp() override {
        const unsigned seed = TestSeed(1) + GetParam();
        eng::Random::Seed(seed);
        rng.seed(seed);
        std::string error;
        auto store = SqliteStore::Open(folder.File("soak.db"), error);
        ASSERT_TRUE(store) << error;
        session = std::make_unique<Session>(std::move(store), out);
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }

    // One random step as script lines, chosen by weight from what the screen in view offers.
    std::string NextStep() {
        const GameCtrll* game = GameCtrll::instance;
        if (game && game->GetNode().ActiveInHierarchy()) return InPlay(*game);
        const int roll = Pick(100);
        if (roll < 25) return "level classic " + std::to_string(1 + Pick(6));
        if (roll < 35) return "level picture " + std::to_string(1 + Pick(4));
        if (roll < 70) return ClickOneOf(kMenuButtons, Pick(1000));
        if (roll < 78) return Pick(2) ? "swipe left" : "swipe right";
        if (roll < 86) return "frames " + std::to_string(1 + Pick(30));
        return Common(roll);
    }

    std::string InPlay(const GameCtrll& game) {
        const int cells = game.Col() * game.Row();
        if (game.isComplete && Pick(2)) return Pick(2) ? "next" : "leave";
        if (game.IsGameOverShown() && Pick(2)) return std::vector<std::string>{"continue", "replay", "leave"}[Pick(3)];
        const int roll = Pick(100);
        if (roll < 40) return "tap " + std::to_string(Pick(cells));
        if (roll < 53) return "frames " + std::to_string(1 + Pick(30));
        if (roll < 55) return "hint";
        if (roll < 58) return "undo";
        if (roll < 64) return NearlySolved(game);
        if (roll < 68) return "leave";
        if (roll < 78) return ClickOneOf(kPlayButtons, Pick(1000));
        if (roll < 79) return "run " + std::to_string(5 + Pick(40));  // the count-down may run out
        if (roll < 86) return std::vector<std::string>{"skip", "refresh", "continue", "replay", "next"}[Pick(5)];
        return Common(roll);
    }

    // The steps of every screen: advertisements granted or refused, the system's pause, focus and kill.
    std::string Common(int roll) {
        if (roll < 91) return Pick(2) ? "reward grant" : "reward refuse";
        if (roll < 95) return "pause\nframes 30\nresume";
        if (roll < 98) return "focus lost\nframes 5\nfocus gained";
        return "restart";
    }

    // The board one slide from solved, and the slide: a win, its stored result and the win panel.
    static std::string NearlySolved(const GameCtrll& game) {
        const int cells = game.Col() * game.Row();
        std::string line = "layout";
        for (int v = 1; v <= cells; ++v)
            line += " " + std::to_string(v == cells - 1 ? cells : v == cells ? cells - 1 : v);
        return line + "\nrun 0.3\ntap " + std::to_string(cells - 1);
    }

    void Run(const std::string& step) {
        played.push_back(step);
        std::istringstream in(step + "\n");
        std::ostringstream errors;
        if (RunScript(*session, registry, in, errors) != kExitOk && IsFault(errors.str()))
            ADD_FAILURE() << errors.str() << History();
    }

    std::string History() const {
        std::string text = "after the steps:";
        for (std::size_t i = played.size() > 12 ? played.size() - 12 : 0; i < played.size(); ++i)
            text += "\n  " + played[i];
        return text;
    }

    // The board in play holds each tile once, and the tile nodes stand in its order.
    void CheckBoard() {
        GameCtrll* game = GameCtrll::instance;
        if (!game || game->Col() <= 0) return;
        const std::vector<int>& map = game->GetBoard().PuzzleMap();
        const int cells = game->Col() * game->Row();
        ASSERT_TRUE(IsPuzzleMapOf(map, cells)) << History();
        for (int k = 0; k < cells; ++k)
            ASSERT_EQ(game->trsfParentCube->GetChild(k), &game->listCube[map[k]]->GetNode())
                << "cell " << k << History();
    }

    // What the store holds reads back, and is what the game holds: every change was written at once.
    void CheckStored() {
        GameManager* manager = GameManager::instance;
        if (!manager) return;
        const eng::KeyValueStore& store = session->store;
        std::string why;
        if (store.HasKey("DataPlayerClassic")) {
            auto stored = ParseDataPlayerClassic(store.GetString("DataPlayerClassic"), why);
            ASSERT_TRUE(stored) << why << History();
            EXPECT_EQ(*stored, manager->cacheDataPlayerClassic) << History();
        }
        if (store.HasKey("DataPlayerPicture")) {
            auto stored = ParseDataPlayerPicture(store.GetString("DataPlayerPicture"), why);
            ASSERT_TRUE(stored) << why << History();
            EXPECT_EQ(*stored, manager->cacheDataPlayerPicture) << History();
        }
        for (bool isClassic : {true, false}) {
            const char* key = isClassic ? "SaveClassic" : "SavePicture";
            if (!store.HasKey(key)) continue;
            auto stored = ParseDataSaveList(store.GetString(key), why);
            ASSERT_TRUE(stored) << key << ": " << why << History();
            EXPECT_EQ(*stored, isClassic ? manager->listDataSaveClassic : manager->listDataSavePicture)
                << key << History();
        }
    }

    // The ad policy writes two lines of its own at error level on every interstitial check and at the
    // attribution SDK's start: they report nothing wrong.
    static bool IsAdPolicyNotice(const std::string& text) {
        return text.rfind("Time Inter : ", 0) == 0 || text == "Attribution SDK started";
    }
    void CheckLog() {
        for (const eng::LogLine& line : log.Lines())
            if (line.level == eng::LogLevel::Error && !IsAdPolicyNotice(line.text))
                ADD_FAILURE() << "logged: " << line.text << History();
        log.Clear();
    }
};

TEST_P(Soak, RandomPlayKeepsTheBoardAndTheStoredRecordsSound) {
    Run("reset");  // a first start: classic level 1 with the tutorial
    long steps = 0;
    while (session->world.time.frameCount < kFramesPerSeed && !HasFailure()) {
        Run(NextStep());
        CheckBoard();
        CheckStored();
        CheckLog();
        ++steps;
    }
    RecordProperty("steps", static_cast<int>(steps));
    EXPECT_GE(session->world.time.frameCount, kFramesPerSeed);
}

// Four seeds from the suite's seed on.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, Soak, ::testing::Values(0u, 1u, 2u, 3u));

}  // namespace
