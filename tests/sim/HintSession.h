// HintSession.h: a headless session for hint tests: scripts run in-process, the real play controller at hand,
// and the board printed when a check fails.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameCtrll.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/sim/BoardText.h"

struct HintSession : ::testing::Test {
    eng::LogCapture log;  // the game's diagnostic lines (a win of a level outside the list) stay out of the output
    std::ostringstream out;
    std::ostringstream errors;
    std::unique_ptr<Session> session;
    CommandRegistry registry = AllCommands();

    void SetUp() override {
        eng::Random::Seed(1);
        session = std::make_unique<Session>(std::make_unique<eng::MemoryStore>(), out);
    }
    // The answers of the script, one a line; the script must run to its end.
    std::vector<std::string> Run(const std::string& script) {
        out.str("");
        errors.str("");
        std::istringstream in(script);
        EXPECT_EQ(RunScript(*session, registry, in, errors), kExitOk) << errors.str() << Board();
        std::vector<std::string> lines;
        std::istringstream answers(out.str());
        for (std::string line; std::getline(answers, line);) lines.push_back(line);
        return lines;
    }
    GameCtrll& Game() const { return *GameCtrll::instance; }
    std::vector<int> Map() const { return Game().puzzleMapFromHierarchy(); }
    // The row the next row hint works on; Row() when the board is solved.
    int FirstUnfinishedRow() const {
        const std::vector<int> map = Map();
        for (int k = 0; k < static_cast<int>(map.size()); ++k)
            if (map[k] != k) return k / Game().Col();
        return Game().Row();
    }
    // The board as rows of values with _ for the empty cell, for failure messages.
    std::string Board() const {
        if (!GameCtrll::instance || Game().Col() <= 0) return "(no board)\n";
        std::string line = "board";
        for (int tile : Map()) line += " " + std::to_string(tile + 1);
        return BoardGrid(line, Game().Col());
    }
};
