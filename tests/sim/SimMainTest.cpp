// SimMainTest.cpp: the command line of slidewood-sim in-process: options, seeding, stores and exit statuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backends/SqliteStore.h"
#include "engine/Random.h"
#include "sim/Script.h"
#include "sim/SimMain.h"
#include "tests/support/TempFolder.h"

namespace {

// Calls SimMain in the test's own process with string streams in place of the standard ones, and
// compares the status, answers and errors it gives. Sim wraps one such call and returns its
// outcome as a Result. Since the engine's random generator outlives the call, Draws can go on from
// the state a run left behind. Scripts and stores live in a temporary folder made by each test
// that needs one.
struct Result {
    int status;
    std::string out;
    std::string errors;
};

Result Sim(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, errors;
    int status = SimMain(args, in, out, errors);
    return {status, out.str(), errors.str()};
}

// Takes five numbers from the engine's generator and so moves it on; two calls compare equal only
// if the generator is put back to the same state in between.
std::vector<int> Draws() {
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(eng::Random::Range(0, 1'000'000));
    return draws;
}

}  // namespace

TEST(SimMain, VersionAndHelpAnswerAndExit) {
    // As a script, "bogus" would be a bad command, so the good status shows that the option
    // answers without running the input.
    Result version = Sim({"--version"}, "bogus\n");
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_EQ(version.out, "slidewood-sim " SLIDEWOOD_VERSION "\n");
    Result help = Sim({"--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_EQ(help.out.rfind("usage: slidewood-sim", 0), 0u) << help.out;
}

TEST(SimMain, TheScriptComesFromAFileOrFromStandardInput) {
    TempFolder folder;
    // The file asks for one key and the standard input for two, so the number of "absent" lines
    // tells which of them was run.
    std::ofstream(folder.File("script.txt")) << "frames 1\nprint key a\n";
    for (const auto& args : {std::vector<std::string>{}, {"-"}, {folder.File("script.txt")}}) {
        Result result = Sim(args, "print key a\nprint key b\n");
        EXPECT_EQ(result.status, kExitOk) << result.errors;
        EXPECT_EQ(result.out, args.empty() || args[0] == "-" ? "absent\nabsent\n" : "absent\n");
    }
}

TEST(SimMain, TheSeedMakesEveryRandomDrawRepeat) {
    // The first row gives no option and expects the sequence of seed 1, the default. 4294967295 is
    // the largest seed accepted.
    for (const auto& [args, seed] : {std::pair<std::vector<std::string>, std::uint32_t>{{}, 1},
                                     {{"--seed", "7"}, 7},
                                     {{"--seed", "4294967295"}, 4294967295u}}) {
        // The empty script must use up no random number: a single draw during the run would shift
        // the five taken after it.
        ASSERT_EQ(Sim(args).status, kExitOk);
        std::vector<int> afterRun = Draws();
        eng::Random::Seed(seed);
        EXPECT_EQ(afterRun, Draws()) << seed;
    }
}

TEST(SimMain, AStoreFileIsReadAndItsValuesKept) {
    TempFolder folder;
    const std::string path = folder.File("progress.db");
    {
        // The inner block closes the store before SimMain opens the same file.
        std::string error;
        auto store = SqliteStore::Open(path, error);
        ASSERT_TRUE(store) << error;
        store->SetInt("vgfhrgs", 1);
        store->SetString("DataPlayerClassic", R"({"currentLevel":2})");
    }
    Result result = Sim({"--store", path}, "print key vgfhrgs\nprint key DataPlayerClassic\nprint key Music\n");
    EXPECT_EQ(result.status, kExitOk) << result.errors;
    EXPECT_EQ(result.out, "1\n{\"currentLevel\":2}\nabsent\n");
}

TEST(SimMain, BadOptionsAndUnusableFilesGiveOneLineAndTheirStatus) {
    TempFolder folder;
    // This file exists but holds plain text, so opening it fails on its content, while "no
    // folder/x.db" fails because its folder is absent. For that second case the expected text
    // stops at the colon and leaves the reason open.
    std::ofstream(folder.File("text.db")) << "not a database";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errorStart;
    } cases[] = {
        {{"--speed", "2"}, kExitBadScript, "slidewood-sim: unknown option \"--speed\""},
        {{"--seed"}, kExitBadScript, "slidewood-sim: --seed needs a value"},
        {{"--seed", "-1"}, kExitBadScript, "slidewood-sim: --seed: expected a whole number from 0 to 4294967295"},
        {{"--seed", "x"}, kExitBadScript, "slidewood-sim: --seed: expected a whole number"},
        {{"--store"}, kExitBadScript, "slidewood-sim: --store needs a value"},
        {{"a.txt", "b.txt"}, kExitBadScript, "slidewood-sim: more than one script: \"b.txt\""},
        {{folder.File("absent.txt")},
         kExitFailure,
         "slidewood-sim: cannot read the script " + folder.File("absent.txt")},
        {{"--store", folder.File("text.db")},
         kExitFailure,
         "slidewood-sim: cannot open the store " + folder.File("text.db") + ": file is not a database"},
        {{"--store", folder.File("no folder/x.db")},
         kExitFailure,
         "slidewood-sim: cannot open the store " + folder.File("no folder/x.db") + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Result result = Sim(c.args, "frames 1\n");
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.errors.rfind(c.errorStart, 0), 0u) << result.errors;
        // Exactly one line end means the whole complaint is a single line, even where only its
        // start is compared.
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    }
}
