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
#include "tests/sim/ScriptSession.h"

struct HintSession : ScriptSession {
    // The answers of a script that must run to its end; a failure prints the board.
    std::vector<std::string> Play(const std::string& script) {
        EXPECT_EQ(Run(script), kExitOk) << errors.str() << Board();
        return Lines();
    }
    GameCtrll& Game() const { return *GameCtrll::instance; }
    std::vector<int> Map() const { return Game().GetBoard().PuzzleMap(); }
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
