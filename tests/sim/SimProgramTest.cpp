// SimProgramTest.cpp: the built slidewood-sim program run through the shell, as scripts and CI use it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "backends/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace {

// Starts the built program through the shell and checks what a caller outside the process sees:
// exit status, standard output and standard error. RunProgram writes the input to a file in the
// test's temporary folder, redirects all three streams to files there, and reads the two outputs
// back into a Result. Each test has its own folder, so the fixed file names do not clash.
struct Result {
    int status;
    std::string out;
    std::string errors;
};

// A file that cannot be opened reads as empty text, not as a failure.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the program with `arguments` (shell words) and `input` on its standard input.
Result RunProgram(const TempFolder& folder, const std::string& arguments, const std::string& input) {
    // The unnamed stream is closed at the end of this statement, so the input is fully written
    // before the program starts.
    std::ofstream(folder.File("stdin"), std::ios::binary) << input;
    // Paths are put in single quotes to survive spaces, but `arguments` goes in as it is, so
    // callers quote their own paths.
    const std::string command = std::string("'") + SLIDEWOOD_SIM_PROGRAM + "' " + arguments + " <'" +
                                folder.File("stdin") + "' >'" + folder.File("stdout") + "' 2>'" +
                                folder.File("stderr") + "'";
    // The value is a wait status, not the exit status: the exit code can be taken from it only if
    // the program ended by itself and not by a signal.
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), ReadFile(folder.File("stdout")), ReadFile(folder.File("stderr"))};
}

}  // namespace

TEST(SimProgram, PrintsItsVersion) {
    TempFolder folder;
    Result result = RunProgram(folder, "--version", "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "slidewood-sim " SLIDEWOOD_VERSION "\n");
    EXPECT_EQ(result.errors, "");
}

TEST(SimProgram, RunsAScriptFromStandardInputAgainstAStoreFile) {
    TempFolder folder;
    {
        std::string error;
        auto store = SqliteStore::Open(folder.File("store.db"), error);
        ASSERT_TRUE(store) << error;
        store->SetFloat("Sounds", 0.5f);
    }
    Result result = RunProgram(folder, "--seed 3 --store '" + folder.File("store.db") + "' -",
                               "# start\nrun 1.5\nprint key Sounds\nframes 2\nprint key Music\n");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.out, "0.5\nabsent\n");
    EXPECT_EQ(result.errors, "");
}

TEST(SimProgram, ABadCommandExitsWithStatusTwoNamingTheLine) {
    TempFolder folder;
    std::ofstream(folder.File("script.txt")) << "print key a\nframes 1\nwarp 9\nprint key b\n";
    Result result = RunProgram(folder, "'" + folder.File("script.txt") + "'", "");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "absent\n");
    EXPECT_EQ(result.errors, "line 3: unknown command \"warp 9\"\n");
}

TEST(SimProgram, TheHintModeSolvesTheBoardItIsGivenOrRefusesItInOneLine) {
    TempFolder folder;
    Result solved = RunProgram(folder, "hint --size 4x3 --board 12,11,10,9,8,7,6,5,4,3,1,2 --all", "");
    EXPECT_EQ(solved.status, 0) << solved.errors;
    EXPECT_EQ(solved.out.rfind("hint 1 row 0\ntap ", 0), 0u) << solved.out;
    EXPECT_NE(solved.out.find("\nboard 1 2 3 4 5 6 7 8 9 10 11 12\nmoves "), std::string::npos) << solved.out;

    // This is the solved board with 10 and 11 swapped. Each slide swaps the gap with a neighbour,
    // so the parity of the swaps must match that of the gap's distance from its corner. Here one
    // swap meets a distance of 0, so no slides can solve it.
    Result refused = RunProgram(folder, "hint --size 4x3 --board 1,2,3,4,5,6,7,8,9,11,10,12", "");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(std::count(refused.errors.begin(), refused.errors.end(), '\n'), 1) << refused.errors;
    EXPECT_NE(refused.errors.find("cannot be solved"), std::string::npos) << refused.errors;
}
