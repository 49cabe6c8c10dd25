// ScriptSession.h: a headless session on a memory store with every command, and scripts run through it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"

struct ScriptSession : ::testing::Test {
    eng::LogCapture log;  // the game's diagnostic lines stay out of the test output
    std::ostringstream out;
    std::ostringstream errors;
    std::unique_ptr<Session> session;
    CommandRegistry registry = AllCommands();

    explicit ScriptSession(unsigned randomSeed = 1) : seed(randomSeed) {}

    void SetUp() override {
        eng::Random::Seed(seed);
        session = std::make_unique<Session>(std::make_unique<eng::MemoryStore>(), out);
    }
    // Runs a script with fresh answer and error streams; gives its exit status.
    int Run(const std::string& script) {
        out.str("");
        errors.str("");
        std::istringstream in(script);
        return RunScript(*session, registry, in, errors);
    }
    // The answers of the last script, one a line.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Runs a script that must end with `expectedStatus`, and gives its answers.
    std::vector<std::string> AnswersOf(const std::string& script, int expectedStatus = kExitOk) {
        EXPECT_EQ(Run(script), expectedStatus) << errors.str();
        return Lines();
    }

private:
    unsigned seed;
};
