// SimScriptTest.cpp: scripts of the headless host run in-process: the clock, the answers and the errors.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"

namespace {

// Runs script text through RunScript against a session on a memory store, and checks the frames it
// advances, its answers and its error lines. The session lives for a whole test, so its clock and
// store carry over from one script to the next, and the tests measure from a remembered start. The
// last test leaves the session out and checks how a registry built by hand matches words to
// commands.
struct ScriptRun : ::testing::Test {
    std::ostringstream out;
    std::ostringstream errors;
    // `out` has to be declared above this member: members are built in order, and the session is
    // given that stream.
    Session session{std::make_unique<eng::MemoryStore>(), out};
    CommandRegistry registry = AllCommands();

    // Neither stream is cleared here, so the output of several scripts adds up unless the test
    // empties it.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return RunScript(session, registry, in, errors);
    }
};

}  // namespace

TEST_F(ScriptRun, TheClockAdvancesByWholeFramesOfASixtiethOfASecond) {
    // A length in seconds is rounded to the nearest frame at 60 a second: 0.01 s is 0.6 of a frame
    // and gives 1, while 0.008 s is 0.48 and gives 0. The last row adds up 60, 2 and 30 frames.
    struct Case {
        const char* script;
        std::int64_t frames;
    } cases[] = {
        {"frames 3", 3}, {"run 1.5", 90}, {"run 0.01", 1}, {"run 0.008", 0},
        {"run 2", 120},  {"frames 0", 0}, {"run 0", 0},    {"run 1\nframes 2\nrun .5", 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::int64_t start = session.world.time.frameCount;
        double startTime = session.world.time.time;
        EXPECT_EQ(Run(c.script), kExitOk) << errors.str();
        EXPECT_EQ(session.world.time.frameCount - start, c.frames);
        // The time is a floating-point value, so it is compared with a small tolerance, while the
        // frame count above must be exact.
        EXPECT_NEAR(session.world.time.time - startTime, c.frames / 60.0, 1e-9);
    }
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptRun, CommentsBlankLinesAndSpacingAreIgnored) {
    session.store.SetInt("a", 4);
    // A # ends the line even inside a word, so "a#no" reads the key a. The carriage return must be
    // dropped as well, or the last line would look up another key and answer "absent". Two of the
    // lines print, hence two answers of 4.
    const std::string script =
        "# a whole-line comment\n"
        "\n"
        "   \t  \n"
        "  frames\t 2   # a trailing comment\n"
        "print   key a#no space before the comment\n"
        "#print key a\n"
        "print key a\r\n";  // a script saved with Windows line ends
    EXPECT_EQ(Run(script), kExitOk) << errors.str();
    EXPECT_EQ(session.world.time.frameCount, 2);
    EXPECT_EQ(out.str(), "4\n4\n");
}

TEST_F(ScriptRun, PrintKeyShowsEachTypeAsStored) {
    eng::KeyValueStore& store = session.store;
    store.SetInt("int", -12);
    store.SetFloat("float", 0.1f);
    store.SetFloat("whole", 3);
    store.SetString("json", R"({"level":1,"isUnlock":true})");
    store.SetString("lines", "one\ntwo\r");
    store.SetString("empty", "");
    EXPECT_EQ(Run("print key int\nprint key float\nprint key whole\nprint key json\nprint key lines\n"
                  "print key empty\nprint key absent\n"),
              kExitOk);
    // Line breaks inside a value are printed as \n and \r so that an answer stays on one line. The
    // empty text gives an empty line, which keeps it apart from "absent".
    EXPECT_EQ(out.str(), "-12\n0.1\n3\n{\"level\":1,\"isUnlock\":true}\none\\ntwo\\r\n\nabsent\n");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ScriptRun, TheFirstBadLineStopsTheScriptNamingItsNumber) {
    // Blank and comment lines count towards the line number. Both limits are one day: 86400
    // seconds at 60 frames a second are 5184000 frames. At 86400.02 the length is about one frame
    // too long and is refused, not cut down.
    struct Case {
        const char* script;
        const char* output;  // the answers of the lines before the bad one
        const char* error;
    } cases[] = {
        {"print key a\n\nbogus 1\nprint key a", "absent\n", "line 3: unknown command \"bogus 1\"\n"},
        {"print", "", "line 1: unknown command \"print\"\n"},
        {"print value x", "", "line 1: unknown command \"print value x\"\n"},
        {"frames x", "", "line 1: expected a whole number from 0 to 5184000, got \"x\" (usage: frames N)\n"},
        {"frames -1", "", "line 1: expected a whole number from 0 to 5184000, got \"-1\" (usage: frames N)\n"},
        {"frames 5184001", "",
         "line 1: expected a whole number from 0 to 5184000, got \"5184001\" (usage: frames N)\n"},
        {"frames 1.5", "", "line 1: expected a whole number from 0 to 5184000, got \"1.5\" (usage: frames N)\n"},
        {"# only a comment\nframes 1 2", "", "line 2: expected 1 argument, got 2 (usage: frames N)\n"},
        {"run", "", "line 1: expected 1 argument, got 0 (usage: run SECONDS)\n"},
        {"run -1", "", "line 1: expected a number of seconds from 0 to 86400, got \"-1\" (usage: run SECONDS)\n"},
        {"run nan", "", "line 1: expected a number of seconds from 0 to 86400, got \"nan\" (usage: run SECONDS)\n"},
        {"run 1e3", "", "line 1: expected a number of seconds from 0 to 86400, got \"1e3\" (usage: run SECONDS)\n"},
        // A huge length is refused, never wrapped into a short or no run.
        {"run 86400.02", "",
         "line 1: expected a number of seconds from 0 to 86400, got \"86400.02\" (usage: run SECONDS)\n"},
        {"run 18446744073709551616000", "",
         "line 1: expected a number of seconds from 0 to 86400, got \"18446744073709551616000\" (usage: run "
         "SECONDS)\n"},
        {"run inf", "", "line 1: expected a number of seconds from 0 to 86400, got \"inf\" (usage: run SECONDS)\n"},
        {"frames 9223372036854775808", "",
         "line 1: expected a whole number from 0 to 5184000, got \"9223372036854775808\" (usage: frames N)\n"},
        {"print key", "", "line 1: expected 1 argument, got 0 (usage: print key NAME)\n"},
        {"print key a b", "", "line 1: expected 1 argument, got 2 (usage: print key NAME)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        out.str("");
        errors.str("");
        std::int64_t start = session.world.time.frameCount;
        // The added "frames 1" would move the clock if the script went on past the bad line; the
        // frame count below shows that it did not.
        EXPECT_EQ(Run(std::string(c.script) + "\nframes 1\n"), kExitBadScript);
        EXPECT_EQ(out.str(), c.output);
        EXPECT_EQ(errors.str(), c.error);
        EXPECT_EQ(session.world.time.frameCount, start);  // nothing after the bad line ran
    }
}

TEST(CommandRegistry, TheLongestMatchingNameWins) {
    CommandRegistry registry;
    auto none = [](Session&, const std::vector<std::string>&, std::string&) { return true; };
    registry.Add({"print", "print", none});
    registry.Add({"print key", "print key NAME", none});
    // Names are matched by whole words: "print keys" finds only "print", and "printer" finds
    // nothing. argsStart is the number of words in the matched name, so "print key" gives 2 even
    // when no argument follows.
    struct Case {
        std::vector<std::string> words;
        const char* command;  // null: no command
        std::size_t argsStart;
    } cases[] = {
        {{"print", "key", "a"}, "print key", 2},
        {{"print", "key"}, "print key", 2},
        {{"print", "keys"}, "print", 1},
        {{"print"}, "print", 1},
        {{"printer"}, nullptr, 0},
        {{"key", "print"}, nullptr, 0},
    };
    for (const Case& c : cases) {
        // No row expects 99, so a match that left this value unset would show up.
        std::size_t argsStart = 99;
        const Command* found = registry.Find(c.words, argsStart);
        ASSERT_EQ(found != nullptr, c.command != nullptr) << c.words[0];
        if (found) {
            EXPECT_EQ(found->name, c.command);
            EXPECT_EQ(argsStart, c.argsStart);
        }
    }
}
