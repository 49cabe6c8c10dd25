// QaRunTest.cpp: the `slidewood` program started for checks (--qa), headless: its QA panel takes a typed layout
// through real key presses and opens a picture level on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backends/SqliteStore.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

TEST(QaRun, ALayoutTypedIntoTheLevelFieldOpensThatPictureLevelOnIt) {
    TempDir dir;
    const std::string script = std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/qa-level-layout.txt";
    const std::string command = std::string("'") + SLIDEWOOD_PROGRAM + "' --headless --qa --seed 1 --data '" +
                                dir.File("data") + "' --script '" + script + "' --screenshot '" +
                                dir.File("shots/run.png") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The layout is one move from solved: the move solves the picture level it opened.
    std::string error;
    auto store = SqliteStore::Open(dir.File("data/slidewood.db"), error);
    ASSERT_TRUE(store) << error;
    const std::string progress = store->GetString("DataPlayerPicture");
    EXPECT_NE(progress.find(R"({"level":1,"col":3,"row":3,"bestTime":)"), std::string::npos) << progress.substr(0, 200);
    EXPECT_NE(progress.find(R"("isDone":true,"isUnlock":true},{"level":2)"), std::string::npos)
        << progress.substr(0, 200);
    // The typed text shows in the field (dark ink on cream), over the panel's dark wood.
    const eng::Color field = PngPixel(dir.File("shots/run-typed.png"), 12, 936);
    const eng::Color strip = PngPixel(dir.File("shots/run-typed.png"), 145, 955);
    EXPECT_GT(field.r, 0.8f) << Describe(field);
    EXPECT_LT(strip.r, 0.7f) << Describe(strip);
}

}  // namespace
}  // namespace desktoptest
