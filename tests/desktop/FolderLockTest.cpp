// FolderLockTest.cpp: one copy of the game on a data folder; a second one says so and stops.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/FolderLock.h"
#include "engine/Log.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/ProgramRun.h"

namespace desktoptest {
namespace {

TEST(FolderLock, ASecondCopyOnTheSameDataFolderRefusesToStart) {
    TempDir dir;
    desktop::Options options = Headless();
    options.dataFolder = dir.File("data");
    std::string error;
    // Held by pointer so that the test can end this copy midway with reset().
    auto first = std::make_unique<desktop::Host>(options);
    ASSERT_TRUE(first->Open(error)) << error;

    // The second host lives in the same process, where a lock owned by the process as a whole
    // would let it through. The program run below covers a separate process.
    desktop::Host second(options);
    EXPECT_FALSE(second.Open(error));
    EXPECT_EQ(error, "the game is already running with the data folder " + options.dataFolder);
    const ProgramRun program = RunSlidewood("--headless --frames 1 --data '" + options.dataFolder + "'");
    EXPECT_EQ(program.status, 1);
    EXPECT_NE(program.errors.find("the game is already running with the data folder " + options.dataFolder),
              std::string::npos)
        << program.errors;
    // Another folder is another game.
    EXPECT_EQ(RunSlidewood("--headless --frames 1 --data '" + dir.File("other") + "'").status, 0);

    // Destroying the host gives up its lock, so the same folder can be opened again.
    first.reset();
    desktop::Host third(options);
    EXPECT_TRUE(third.Open(error)) << error;
}

// A copy that was killed leaves its lock file, but not its lock.
TEST(FolderLock, ACopyThatWasKilledDoesNotStopTheNextStart) {
    TempDir dir;
    const std::string folder = dir.File("data");
    std::filesystem::create_directories(folder);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        bool held = false;
        std::string error;
        auto lock = desktop::FolderLock::Take(folder, held, error);
        const char taken = lock != nullptr;
        // The byte tells the parent that the attempt is over, so it never tries the folder before
        // the child holds it.
        if (write(ready[1], &taken, 1) != 1) _exit(2);
        // Keeps the child, and with it the lock, alive until the kill.
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_TRUE(taken);
    bool held = false;
    std::string error;
    EXPECT_FALSE(desktop::FolderLock::Take(folder, held, error));
    // `held` tells a folder in use by another copy from a lock that failed for some other reason.
    EXPECT_TRUE(held) << error;
    kill(child, SIGKILL);
    // Waits until the child is really gone; before that its lock could still stand.
    waitpid(child, nullptr, 0);
    close(ready[0]), close(ready[1]);
    // The file stays behind, so its mere presence must not count as a lock.
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + desktop::FolderLock::kFileName));
    EXPECT_TRUE(desktop::FolderLock::Take(folder, held, error)) << error;
}

}  // namespace
}  // namespace desktoptest
