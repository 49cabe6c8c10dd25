// GameRunTest.cpp: the `slidewood` program itself, headless: a first start played to the win by clicks at window
// points.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "backends/SqliteStore.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/support/Mounts.h"

namespace desktoptest {
namespace {

float Brightness(eng::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

int RunProgram(const std::string& arguments) { return RunSlidewood(arguments).status; }

TEST(GameRun, AFirstStartIsPlayedToTheWinByClicksAndTheWinIsSaved) {
    TempDir dir;
    std::string script = std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/win-first-level.txt";
    ASSERT_EQ(RunProgram("--headless --seed 1 --data '" + dir.File("data") + "' --script '" + script +
                         "' --screenshot '" + dir.File("shots/run.png") + "'"),
              0);
    std::string start = dir.File("shots/run-start.png"), beforeLast = dir.File("shots/run-before-last.png"),
                won = dir.File("shots/run-won.png");
    // Cells are 156 pixels apart around (270, 486): the empty cell 0 is the dark bed of the frame,
    // tile 5 on cell 5 is light wood; two presses later cell 5 is the empty one.
    const int cell0[2] = {114, 330}, cell5[2] = {426, 486}, table[2] = {20, 930};
    float bed = Brightness(PngPixel(start, cell0[0], cell0[1]));
    float tile = Brightness(PngPixel(start, cell5[0] - 40, cell5[1] + 40));  // off the number, on the wood
    EXPECT_GT(bed, 0);
    EXPECT_GT(tile, bed + 0.3f) << "bed " << bed << ", tile " << tile;
    EXPECT_LT(Brightness(PngPixel(beforeLast, cell5[0] - 40, cell5[1] + 40)), bed + 0.1f);
    // A tile's look follows the board as it stands in the shot: before the first press no tile has the
    // in-place face, so misplaced 1 wears the same wood as 4; before the last press 6 is still misplaced and
    // wears it too, while 5 (on its cell, after only placed tiles) shows the in-place face. Pixels near each
    // tile's upper-left corner, away from the numbers and the hand.
    auto face = [](const std::string& shot, int cellX, int cellY) { return PngPixel(shot, cellX - 60, cellY - 60); };
    const eng::Color wood = face(start, 270, 486);
    EXPECT_TRUE(SameColor(face(start, 114, 486), wood)) << Describe(face(start, 114, 486)) << " " << Describe(wood);
    EXPECT_TRUE(SameColor(face(beforeLast, 426, 642), wood)) << Describe(face(beforeLast, 426, 642));
    EXPECT_FALSE(SameColor(face(beforeLast, 270, 486), wood)) << Describe(face(beforeLast, 270, 486));
    // The win panel's veil darkens everything behind it, the table too.
    float tableBefore = Brightness(PngPixel(dir.File("shots/run-table.png"), table[0], table[1]));
    float tableWon = Brightness(PngPixel(won, table[0], table[1]));
    EXPECT_NEAR(tableWon, tableBefore * (1 - 0.588f), 0.02f);

    std::string error;
    auto store = SqliteStore::Open(dir.File("data/slidewood.db"), error);
    ASSERT_TRUE(store) << error;
    std::string progress = store->GetString("DataPlayerClassic");
    EXPECT_NE(progress.find(R"({"level":1,"col":3,"row":3,"bestTime":2,"isDone":true,"isUnlock":true})"),
              std::string::npos)
        << progress.substr(0, 200);
    EXPECT_NE(progress.find(R"("currentLevel":2)"), std::string::npos);
}

std::string Script(const char* name) { return std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/" + name; }

// Skipping is granted by the simulated advertisement: the next level opens, unlocked.
TEST(GameRun, ASkipIsGrantedByAnAdvertisementWatchedToItsEnd) {
    TempDir dir;
    ASSERT_EQ(RunProgram("--headless --seed 1 --level 1 --data '" + dir.File("skip") + "' --script '" +
                         Script("skip-by-advertisement.txt") + "' --screenshot '" + dir.File("skip.png") + "'"),
              0);
    std::string error;
    auto store = SqliteStore::Open(dir.File("skip/slidewood.db"), error);
    ASSERT_TRUE(store) << error;
    std::string progress = store->GetString("DataPlayerClassic");
    EXPECT_NE(progress.find(R"({"level":2,"col":3,"row":3,"bestTime":0,"isDone":false,"isUnlock":true})"),
              std::string::npos)
        << "the level was not skipped: " << progress.substr(0, 200);
}

// The count-down runs out; the advertisement runs while the game's clock stands still, and the game goes on.
TEST(GameRun, AContinueAfterGameOverIsGrantedByAnAdvertisementWhileTheClockStandsStill) {
    TempDir dir;
    ASSERT_EQ(RunProgram("--headless --seed 1 --level 1 --data '" + dir.File("over") + "' --script '" +
                         Script("game-over-continue.txt") + "' --screenshot '" + dir.File("over.png") + "'"),
              0);
    const int face[2] = {60, 420};  // on tile 4's wood, off its number
    float over = Brightness(PngPixel(dir.File("over-game-over.png"), face[0], face[1]));
    float continued = Brightness(PngPixel(dir.File("over-continued.png"), face[0], face[1]));
    EXPECT_GT(continued, over + 0.3f) << "the game-over panel still covers the board";
}

TEST(GameRun, TheSameSeedAndScriptDrawTheSamePixels) {
    TempDir dir;
    std::string script = std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/win-first-level.txt";
    for (const char* run : {"a", "b"})
        ASSERT_EQ(RunProgram(std::string("--headless --seed 3 --data '") + dir.File(std::string("data-") + run) +
                             "' --script '" + script + "' --screenshot '" + dir.File(std::string(run) + ".png") + "'"),
                  0);
    SDL_Surface* a = IMG_Load(dir.File("a-won.png").c_str());
    SDL_Surface* b = IMG_Load(dir.File("b-won.png").c_str());
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, std::size_t(a->h) * a->pitch), 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

// Every mistake of the command line is refused with a line that names it, and exit status 2; every seed of the
// random generator is taken.
TEST(GameRun, AMistakeOnTheCommandLineStopsWithUsage) {
    TempDir dir;
    const std::string run = "--headless --frames 1 --data '" + dir.File("data") + "' ";
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
    const struct {
        std::string arguments;
        int status;
        const char* said;
    } cases[] = {
        {"--frames zero", 2, "--frames needs a whole number above 0, not 'zero'"},
        {run + "--level 99999", 2, "--level 99999: the game has classic levels 1 to 120"},
        {run + "--script /etc", 2, "--script: cannot read the script /etc: it is not a regular file"},
        {run + "--script '" + dir.File("fifo") + "'", 2, "is not a regular file"},
        {run + "--script '" + dir.File("absent.txt") + "'", 2, "No such file or directory"},
        {run + "--seed 4294967296", 2, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {run + "--seed -1", 2, "--seed needs a whole number from 0 to 4294967295"},
        {run + "--seed 4294967295 --level 120", 0, ""},
        {"--help", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun program = RunSlidewood(c.arguments);
        EXPECT_EQ(program.status, c.status);
        EXPECT_NE(program.errors.find(c.said), std::string::npos) << program.errors;
        if (c.status == 0) {
            EXPECT_EQ(program.errors.find("slidewood:"), std::string::npos) << program.errors;
        }
    }
}

// A shot that cannot be written to its end fails the run, and leaves no part of a picture under its name.
TEST(GameRun, AShotThatDoesNotFitOnTheDiskFailsTheRun) {
    TempDir dir;
    const std::string shots = dir.File("shots");
    std::filesystem::create_directories(shots);
    std::string why;
    auto disk = Mount::Tmpfs(shots, 16 * 1024, why);
    if (!disk) GTEST_SKIP() << why;
    const ProgramRun program =
        RunSlidewood("--headless --frames 1 --data '" + dir.File("data") + "' --screenshot '" + shots + "/shot.png'");
    EXPECT_EQ(program.status, 1);
    EXPECT_NE(program.errors.find("Screenshot failed"), std::string::npos) << program.errors;
    EXPECT_TRUE(std::filesystem::is_empty(shots));
}

}  // namespace
}  // namespace desktoptest
