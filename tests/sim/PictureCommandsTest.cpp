// PictureCommandsTest.cpp: the headless host's picture commands: a picture level of each size played to its
// full picture and wave, a photo file cropped to a board, and files that cannot be loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>
#include <SDL_image.h>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/sim/ScriptSession.h"
#include "tests/support/TempFolder.h"

namespace {

// Plays picture boards from a layout one tap short of solved and reads the finished picture and
// its wave from the print commands. NearlySolved supplies the layout, and the tap that completes
// it is always on the last cell, columns x rows - 1. The answers come back in script order, so the
// tests read them line by line in that order. The photo test also goes on using the session after
// a refused command.
struct PictureScript : ScriptSession {
    PictureScript() : ScriptSession(std::mt19937::default_seed) {}

    // The layout one move from solved, as the layout command takes it.
    static std::string NearlySolved(int col, int row) {
        // The last two values change places, and the highest one is the empty cell. For 3 x 3 this
        // gives 1 2 3 4 5 6 7 9 8, where tapping cell 8 slides tile 8 left into cell 7.
        std::string line = "layout";
        const int count = col * row;
        for (int v = 1; v <= count; ++v)
            line += " " + std::to_string(v == count - 1 ? count : v == count ? count - 1 : v);
        return line + "\n";
    }
};

}  // namespace

TEST_F(PictureScript, PictureLevelsOfEverySizeEndWithTheFullPictureAndTheWave) {
    // Picture boards are square or one row taller than wide, so this covers 18 sizes, from 3 x 3
    // to 11 x 12.
    for (int col = 3; col <= 11; ++col)
        for (int row : {col, col + 1}) {
            SCOPED_TRACE(std::to_string(col) + " x " + std::to_string(row));
            const std::string size = std::to_string(col) + " " + std::to_string(row);
            // The edges are printed 0.3 after the tap, while the wave is still under way; the
            // longer run then lets it finish before the picture and the state are read.
            ASSERT_EQ(Run("picture " + size + "\nrun 0.5\n" + NearlySolved(col, row) + "tap " +
                          std::to_string(col * row - 1) + "\nrun 0.3\nprint edges\nrun 1.5\nprint done\nprint state\n"),
                      kExitOk)
                << errors.str();
            std::istringstream lines(out.str());
            std::string edges, done, state;
            std::getline(lines, edges), std::getline(lines, done), std::getline(lines, state);
            // The prefix "0." asks for a fraction, so a first edge at exactly 0 or 1 fails.
            EXPECT_EQ(edges.rfind("edges 0.", 0), 0u) << "the top-left corner flashes first: " << edges.substr(0, 40);
            EXPECT_NE(done.find(" shown 1 alpha 1 "), std::string::npos) << done;
            // The width is fixed and the height follows the board: 3 x 4 gives 1100 x 4 / 3 =
            // 1466.67, rounded to 1467. Writing 1100.0 keeps the division from cutting off the
            // fraction first.
            EXPECT_NE(done.find(" picture 1100x" + std::to_string(std::lround(1100.0 * row / col))), std::string::npos)
                << done;
            EXPECT_EQ(state.rfind("state isComplete 1", 0), 0u) << state;
        }
}

TEST_F(PictureScript, PrintsThePiecesAndTheWave) {
    ASSERT_EQ(Run("picture 3 4\nprint wave\nprint pieces\n"), kExitOk) << errors.str();
    std::istringstream lines(out.str());
    std::string wave, first, line, last;
    std::getline(lines, wave), std::getline(lines, first);
    while (std::getline(lines, line)) last = line;
    // Each group holds the cells whose column and row add up to the same number, so 3 x 4 has 3 +
    // 4 - 1 = 6 groups. Cell 7 is column 1, row 2, and shares the sum 3 with cells 9 and 5. The
    // order inside a group is checked too.
    EXPECT_EQ(wave, "wave [0] [1 3] [2 4 6] [9 7 5] [10 8] [11]");
    // Offsets are measured from the bottom left, so the top row of four starts at 1 - 1/4 = 0.75
    // and piece 11, at column 2 of the bottom row, has offset 2/3 and 0.
    EXPECT_EQ(first, "piece 0 offset 0 0.75 scale 0.333333 0.25");
    EXPECT_EQ(last, "piece 11 offset 0.666667 0 scale 0.333333 0.25");
    EXPECT_NE(Run("picture 4 3\n"), kExitOk) << "no picture level is 4 x 3";
}

TEST_F(PictureScript, APhotoFileCroppedToFiveBySixPlaysAsAFiveBySixPictureBoard) {
    TempFolder folder;
    const std::string photo = folder.File("photo.png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_TRUE(surface);
    SDL_FillRect(surface, nullptr, 0xff3080c0);
    ASSERT_EQ(IMG_SavePNG(surface, photo.c_str()), 0);
    SDL_FreeSurface(surface);

    // The picture is printed before and after the win, so the test sees it hidden first and then
    // shown. The last cell of 5 x 6 is 5 x 6 - 1 = 29.
    ASSERT_EQ(Run("photo " + photo + " 5 6\nprint done\nrun 0.5\n" + NearlySolved(5, 6) +
                  "tap 29\nrun 2\nprint done\nprint state\n"),
              kExitOk)
        << errors.str();
    std::istringstream lines(out.str());
    std::string done, won, state;
    std::getline(lines, done), std::getline(lines, won), std::getline(lines, state);
    EXPECT_NE(done.find("DonePictureChuNhat6 shown 0"), std::string::npos) << done;
    // Full height 480 at 5 : 6 leaves a width of 480 x 5 / 6 = 400 out of the photo's 640.
    EXPECT_NE(done.find("picture 400x480"), std::string::npos) << "cropped to 5 : 6 at the photo's full height";
    EXPECT_NE(won.find(" shown 1 alpha 1 "), std::string::npos) << won;
    EXPECT_EQ(state.rfind("state isComplete 1", 0), 0u) << state;

    // A file that is not a picture: the board stays, the log says why.
    std::ofstream(folder.File("notes.png")) << "not a picture";
    EXPECT_NE(Run("photo " + folder.File("notes.png") + " 4 5\n"), kExitOk);
    EXPECT_NE(errors.str().find("could not be loaded"), std::string::npos) << errors.str();
    EXPECT_TRUE(log.Contains("Couldn't load texture from " + folder.File("notes.png")));
    // A separate Run asks for the picture again, which shows that the failed load left the earlier
    // puzzle in place.
    ASSERT_EQ(Run("print done\n"), kExitOk);
    EXPECT_NE(out.str().find("DonePictureChuNhat6"), std::string::npos) << "the photo puzzle is still there";
    EXPECT_NE(Run("photo " + photo + " 4 3\n"), kExitOk) << "the cropper offers no 4 x 3 board";
}
