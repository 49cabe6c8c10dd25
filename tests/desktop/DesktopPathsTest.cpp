// DesktopPathsTest.cpp: where the desktop keeps the player's files, and the font that ships beside the program.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "desktop/DesktopPaths.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, restoring the old value after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = getenv(name)) previous = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(DesktopPaths, TheDataFolderFollowsTheUsersDataFolderUnlessOneIsChosen) {
    TempDir dir;
    const std::string home = dir.File("home"), data = dir.File("data"), chosen = dir.File("chosen/deep");
    const struct {
        std::string chosen;
        const char* dataHome;
        const char* home;
        std::string expected;  // empty: there is no folder
    } cases[] = {
        {"", data.c_str(), home.c_str(), data + "/slidewood"},
        {"", nullptr, home.c_str(), home + "/.local/share/slidewood"},
        {"", "relative/data", home.c_str(), home + "/.local/share/slidewood"},
        {"", "", home.c_str(), home + "/.local/share/slidewood"},
        {"", nullptr, nullptr, ""},
        {chosen, nullptr, nullptr, chosen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv userHome("HOME", c.home);
        std::string error;
        EXPECT_EQ(desktop::DesktopPaths(c.chosen).DataFolder(error), c.expected);
        EXPECT_EQ(error.empty(), !c.expected.empty()) << error;
        if (!c.expected.empty()) {
            EXPECT_TRUE(fs::is_directory(c.expected));
        }
    }
    // A data folder that cannot be made: a file stands where the folder should be.
    std::ofstream(dir.File("blocked")) << "x";
    ScopedEnv dataHome("XDG_DATA_HOME", dir.File("blocked").c_str());
    std::string error;
    EXPECT_EQ(desktop::DesktopPaths().DataFolder(error), "");
    EXPECT_NE(error.find("cannot use " + dir.File("blocked") + "/slidewood as the data folder"), std::string::npos)
        << error;
}

TEST(DesktopPaths, ThePicturesFolderFollowsTheUsersOne) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv pictures("XDG_PICTURES_DIR", "/media/pictures");
        EXPECT_EQ(desktop::DesktopPaths().PicturesFolder(), "/media/pictures");
    }
    ScopedEnv pictures("XDG_PICTURES_DIR", nullptr);
    EXPECT_EQ(desktop::DesktopPaths().PicturesFolder(), "/home/player/Pictures");
}

// The test program runs from the build's bin/ folder, as the game does: the shipped font is found beside it.
TEST(DesktopPaths, TheFontShipsBesideTheProgram) {
    const desktop::DesktopPaths paths;
    for (bool bold : {false, true}) {
        const fs::path font = paths.FontFile(bold);
        EXPECT_EQ(font.parent_path(),
                  fs::path(desktop::DesktopPaths::ProgramFolder()).parent_path() / "share" / "slidewood" / "fonts");
        EXPECT_TRUE(fs::is_regular_file(font)) << font;
        EXPECT_GT(fs::file_size(font), 100000u) << font;
    }
}

}  // namespace
}  // namespace desktoptest
