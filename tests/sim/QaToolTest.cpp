// QaToolTest.cpp: the QA tool of a game started for checks, driven through key presses and its fields as a tester
// uses it: the off-screen toggles, the zoom, the layouts of its two fields, the hint's step time, what the game does
// differently while it is present, and the picture browser.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "backends/PictureFile.h"
#include "board/GameCtrll.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/UiGraphics.h"
#include "screens/QC.h"
#include "tests/sim/ScriptSession.h"
#include "tests/support/TempFolder.h"

namespace {

using Answers = std::vector<std::string>;

// A returning player's game with the tool, on its home screen.
struct QaTool : ScriptSession {
    void SetUp() override {
        // The base fixture is set up first because the next line already runs a script on it.
        ScriptSession::SetUp();
        // The tool is switched on before the game loads, and the tests reach it through
        // QC::instance from then on. The half second lets the home screen appear.
        ASSERT_EQ(Run("qa on\nset int vgfhrgs 1\nload game\nrun 0.5\n"), kExitOk) << errors.str();
    }
    // One line of `print qa` that begins with `word`.
    std::string QaLine(const std::string& word) {
        // Each call runs a script of its own, so the answers are always current, but the output of
        // the run before it is no longer there to read.
        for (const std::string& line : AnswersOf("print qa\n"))
            if (line.rfind(word + " ", 0) == 0) return line;
        return "";
    }
    // at(0) throws when nothing was printed, which fails the test instead of reading past the end.
    std::string Board() { return AnswersOf("print board\n").at(0); }
    std::vector<std::string> Screen() { return AnswersOf("print screen\n"); }
    // Whole lines are compared, so "play" is not satisfied by "play-interface".
    bool Shows(const std::string& screen) {
        auto lines = Screen();
        return std::find(lines.begin(), lines.end(), screen) != lines.end();
    }
};

// Makes a picture of one colour with four bytes to a pixel, each set to 200: 64 by 48 gives 12288
// bytes. The size is widened before multiplying so that the product is not formed as an int.
eng::Texture Plain(int width, int height) {
    eng::Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4, 200);
    return texture;
}

}  // namespace

TEST_F(QaTool, EachToggleKeySendsItsNodeOffScreenAndBackToWhereItStood) {
    ASSERT_EQ(Run("picture 3 3\nrun 0.5\n"), kExitOk) << errors.str();
    // Pairs each key with the name its node carries in the "heights" line of print qa.
    const struct {
        const char* key;
        const char* node;
    } toggles[] = {{"q", "home"}, {"w", "info"}, {"e", "refresh"}, {"r", "menu"}, {"t", "skip"}};
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.key);
        // The spaces on both sides keep the search to the whole name, with its value directly
        // behind it.
        const std::string word = std::string(" ") + toggle.node + " ";
        ASSERT_EQ(Run(std::string("key ") + toggle.key + "\nframes 2\n"), kExitOk) << errors.str();
        EXPECT_NE(QaLine("heights").find(word + "99999"), std::string::npos) << QaLine("heights");
        // The same key again must undo the move, which needs the tool to have remembered the
        // height from before the first press.
        ASSERT_EQ(Run(std::string("key ") + toggle.key + "\nframes 2\n"), kExitOk) << errors.str();
        EXPECT_NE(QaLine("heights").find(word + "0"), std::string::npos)
            << "a node standing at height 0 comes back: " << QaLine("heights");
    }
}

TEST_F(QaTool, ZoomKeysMoveTheCameraWhileHeldAndNeverBelowItsFloor) {
    // The camera size before zooming is read from this line further down: "camera " has seven
    // characters, so the number starts 7 past the match, and stof stops where it ends.
    const std::string start = QaLine("numbers");
    // Held for 50 frames at 0.01 a frame, the key adds 0.5 to the size.
    ASSERT_EQ(Run("keydown u\nframes 50\nkeyup u\n"), kExitOk) << errors.str();
    const float size = QC::instance->cam->orthographicSize;
    EXPECT_NEAR(size - std::stof(start.substr(start.find("camera ") + 7)), 0.5f, 1e-3f) << "0.01 a frame held";
    // 100000 frames at 0.01 would take away 1000, far more than the camera has, so the size must
    // end exactly on the floor.
    ASSERT_EQ(Run("keydown i\nframes 100000\nkeyup i\n"), kExitOk) << errors.str();
    EXPECT_FLOAT_EQ(QC::instance->cam->orthographicSize, QC::kMinCameraSize);
}

TEST_F(QaTool, OHidesAndShowsTheLevelFieldAndKShowsOrHidesThePictureNumbers) {
    ASSERT_EQ(Run("picture 3 3\nrun 0.5\nkey o\n"), kExitOk) << errors.str();
    EXPECT_NE(QaLine("qa").find("shown 0"), std::string::npos);
    // This run shows the field again and turns the numbers off in one go; the next press of k has
    // to bring them back.
    ASSERT_EQ(Run("key o\nkey k\n"), kExitOk) << errors.str();
    EXPECT_NE(QaLine("qa").find("shown 1"), std::string::npos);
    EXPECT_EQ(QaLine("numbers").rfind("numbers 0", 0), 0u);
    ASSERT_EQ(Run("key k\n"), kExitOk) << errors.str();
    EXPECT_EQ(QaLine("numbers").rfind("numbers 1", 0), 0u);
}

TEST_F(QaTool, TheLevelFieldOpensAPictureLevelShuffledOrOnATypedLayout) {
    // The first number is the level and the nine after it are the tiles row by row, with 9 for the
    // empty place. So this text means level 1 on the board 1 2 3 4 5 6 7 9 8.
    ASSERT_EQ(Run("click QaInputLevel\ntype 1-1-2-3-4-5-6-7-9-8\nclick QaButtonGoToLevel\nrun 1\n"), kExitOk)
        << errors.str();
    EXPECT_TRUE(Shows("play"));
    EXPECT_EQ(AnswersOf("print picture\n"), Answers{"picture tab 0 level 1"});
    EXPECT_EQ(Board(), "board 1 2 3 4 5 6 7 9 8");
    EXPECT_EQ(QaLine("fixmap").rfind("fixmap 0", 0), 0u) << "a fixed layout is used once";
    // The text "1" alone: the level again, shuffled.
    QC::instance->inputLevel->SetText("1");
    ASSERT_EQ(Run("click QaButtonGoToLevel\nrun 1\n"), kExitOk) << errors.str();
    EXPECT_NE(Board(), "board 1 2 3 4 5 6 7 9 8");
}

TEST_F(QaTool, ALevelTextThatDoesNotFitChangesNothing) {
    // Each text breaks one rule, and the second column is the part of the log message that names
    // it. "1-1-2-3-4-5-6-7-8-8" has nine tiles but repeats 8 and lacks 9, and a double dash gives
    // an empty tile. "1-2-1-3-4-5-6-7-8-9" only exchanges tiles 1 and 2 with the empty place at
    // home, an odd permutation that no series of slides can undo.
    const struct {
        const char* text;
        const char* why;
    } refused[] = {
        {"", "does not begin with a level number"},
        {"-1-2", "does not begin with a level number"},
        {"99", "there is no picture level 99"},
        {"1-1-2-3", "the layout has 3 tiles, the board 9"},
        {"1-1-2-3-4-5-6-7-8-9-10", "the layout has 10 tiles"},
        {"1-1-2-3-4-5-6-7-8-8", "each tile from 1 to 9 once"},
        {"1-1-2-3-4-5-6-7--8", "\"\" is not a tile number"},
        {"1-0-2-3-4-5-6-7-8", "\"0\" is not a tile number"},
        {"1-2-1-3-4-5-6-7-8-9", "cannot be solved by sliding"},
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(text.text);
        // Without this, a message logged for an earlier text could satisfy the check for the
        // current one.
        log.Clear();
        QC::instance->inputLevel->SetText(text.text);
        ASSERT_EQ(Run("click QaButtonGoToLevel\nrun 0.5\n"), kExitOk) << errors.str();
        EXPECT_TRUE(log.Contains(text.why));
        EXPECT_TRUE(Shows("home")) << "no level opens";
        EXPECT_EQ(QaLine("fixmap").rfind("fixmap 0", 0), 0u);
    }
}

TEST_F(QaTool, TheLayoutFieldRefreshesAPictureLevelOnItAndWaitsThroughANumbersLevel) {
    // This field takes tiles only, without a level number in front. The button lays the open
    // picture level out again on them.
    ASSERT_EQ(Run("picture 3 3\nrun 0.5\nclick QaInputShuffleMap\ntype 1-2-3-4-5-6-9-7-8\nclick QaButtonShuffleMap\n"
                  "run 1\n"),
              kExitOk)
        << errors.str();
    EXPECT_EQ(Board(), "board 1 2 3 4 5 6 9 7 8");
    // The field still holds the typed layout, so the second press asks for it again. A numbers
    // level does not take it and the flag stays 1 until a picture level opens.
    ASSERT_EQ(Run("classic 3 3\nrun 0.5\nclick QaButtonShuffleMap\nrun 1\n"), kExitOk) << errors.str();
    EXPECT_NE(Board(), "board 1 2 3 4 5 6 9 7 8") << "a numbers level leaves the fixed layout pending";
    EXPECT_EQ(QaLine("fixmap").rfind("fixmap 1", 0), 0u);
    ASSERT_EQ(Run("picture 3 3\nrun 0.5\n"), kExitOk) << errors.str();
    EXPECT_EQ(Board(), "board 1 2 3 4 5 6 9 7 8") << "the next picture level takes it";

    log.Clear();
    // Only 7 and 8 are exchanged and the empty place is at home, so no slides can solve it and the
    // board must keep its earlier layout.
    QC::instance->inputShuffleMap->SetText("1-2-3-4-5-6-8-7-9");
    ASSERT_EQ(Run("click QaButtonShuffleMap\nrun 1\n"), kExitOk) << errors.str();
    EXPECT_TRUE(log.Contains("cannot be solved by sliding"));
    EXPECT_EQ(Board(), "board 1 2 3 4 5 6 9 7 8") << "a refused layout leaves the level as it is";
}

TEST_F(QaTool, TheHintTakesOnlyAFiniteStepTimeOfZeroOrMore) {
    // Texts that are refused are expected to leave the default of 0.068. Among them is "1e3",
    // which common number parsers would read as 1000, and "1.2.3", whose beginning alone would
    // pass as 1.2.
    const struct {
        const char* text;
        double seconds;
    } cases[] = {{"", 0.068},      {"0.5", 0.5},  {"2", 2},       {"0", 0},       {".", 0.068},
                 {"1.2.3", 0.068}, {"-1", 0.068}, {"inf", 0.068}, {"nan", 0.068}, {"1e3", 0.068}};
    ASSERT_EQ(Run("classic 4 4\nrun 0.5\n"), kExitOk) << errors.str();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QC::instance->inputTimeStepHint->SetText(c.text);
        // Starting from the default covers both ways of refusing a text: the callback is not
        // called, or it hands over 0.068 itself.
        double taken = 0.068;
        QC::instance->GetTimeStepHint([&taken](double seconds) { taken = seconds; });
        EXPECT_DOUBLE_EQ(taken, c.seconds);
    }
    // Typed into the field, the step time is the row hint's slide.
    QC::instance->inputTimeStepHint->SetText("");
    // The first row has 1 and 2 exchanged, which gives the row hint something to slide. The return
    // key ends the typing before the hint button is clicked.
    ASSERT_EQ(Run("layout 2 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16\nclick QaInputTimeStepHint\ntype 0.25\nkey return\n"
                  "click ButtonHintRow\nrun 1.5\n"),
              kExitOk)
        << errors.str();
    EXPECT_DOUBLE_EQ(GameCtrll::instance->durationMove, 0.25);
}

TEST_F(QaTool, WhilePresentNoHistoryIsKeptAndNoStoredBoardIsRestored) {
    // The tap slides 7 into the empty place and gives 1 2 3 4 5 6 7 9 8. That is a real move, so a
    // history of 0 shows that the tool keeps it from being recorded.
    ASSERT_EQ(Run("classic 3 3\nrun 0.5\nlayout 1 2 3 4 5 6 9 7 8\ntap 7\nrun 0.5\nprint history\nleave\n"), kExitOk)
        << errors.str();
    EXPECT_EQ(Lines(), Answers{"history 0"});
    // The same move is made without the tool and left, which stores the board. The tool is then
    // switched on with a restart, and the level must open on another board.
    ASSERT_EQ(Run("qa off\nrestart\nclassic 3 3\nrun 0.5\nlayout 1 2 3 4 5 6 9 7 8\ntap 7\nrun 0.5\nleave\n"
                  "qa on\nrestart\nclassic 3 3\nrun 0.5\n"),
              kExitOk)
        << errors.str();
    EXPECT_NE(Board(), "board 1 2 3 4 5 6 7 9 8") << "the stored board waits for a game without the tool";
    // The stored board comes back once the tool is off, so the game played with it in between did
    // not overwrite or drop the save.
    ASSERT_EQ(Run("qa off\nrestart\nclassic 3 3\nrun 0.5\n"), kExitOk) << errors.str();
    EXPECT_EQ(Board(), "board 1 2 3 4 5 6 7 9 8");
}

TEST_F(QaTool, TheBrowserListsJpgThenPngFilesAndPlaysTheChosenOneAsAPhotoPuzzle) {
    TempFolder folder;
    std::string error;
    // The files are written out of name order, so the order in the listing must come from the
    // browser and not from their creation.
    for (const char* name : {"c.jpg", "a.jpg", "b.jpg", "e.png", "d.png"})
        ASSERT_TRUE(desktop::SavePictureFile(Plain(64, 48), folder.File(name), error)) << error;
    ASSERT_TRUE(desktop::SavePictureFile(Plain(8, 8), folder.File("notes.txt"), error))
        << "not listed: not a picture's name";
    ASSERT_EQ(Run("qa pictures " + folder.Path().string() + "\nkey l\n"), kExitOk) << errors.str();
    EXPECT_EQ(QaLine("browser"), "browser shown 1 cells 5 a.jpg b.jpg c.jpg d.png e.png");
    for (int i = 0; i < 5; ++i) {
        // The pointer is asserted before the width is read, since a cell whose picture failed to
        // decode has no texture.
        ASSERT_TRUE(QC::instance->listImgs[i]->texture);
        EXPECT_EQ(QC::instance->listImgs[i]->texture->width, 64);
    }

    // Cell names count from 1 and listImgs from 0, so QaCellImg4 is listImgs[3], here d.png. The
    // crop has to be confirmed before the puzzle starts.
    ASSERT_EQ(Run("click QaCellImg4\nclick ButtonCropConfirm\nrun 1\n"), kExitOk) << errors.str();
    EXPECT_EQ(QaLine("browser").rfind("browser shown 0", 0), 0u);
    // The flags are the last line that print screen answers, so back() finds them however many
    // screens are listed above.
    const auto screen = Screen();
    EXPECT_EQ(screen.back(), "flags swipe 0 classic 0 store 1") << "a photo puzzle";
    EXPECT_EQ(AnswersOf("print picture\n"), Answers{"picture other"});
    EXPECT_GT(GameCtrll::instance->Col(), 0);
}

TEST_F(QaTool, AShorterListingHidesTheCellsBeyondItAndTheyOpenNothing) {
    TempFolder many, one;
    std::string error;
    for (const char* name : {"1.png", "2.png", "3.png"})
        ASSERT_TRUE(desktop::SavePictureFile(Plain(32, 32), many.File(name), error)) << error;
    ASSERT_TRUE(desktop::SavePictureFile(Plain(32, 32), one.File("only.png"), error)) << error;
    // The name ends in .png, so the file is listed, but only its first bytes look like a PNG. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // browser reads the folder.
    std::ofstream(one.File("damaged.png")) << "\x89PNG not really";
    // The first listing fills three cells and the second needs two. The cells are reused: the
    // count stays at 3 and the third is hidden.
    ASSERT_EQ(Run("qa pictures " + many.Path().string() + "\nkey l\nqa pictures " + one.Path().string() + "\nkey l\n"),
              kExitOk)
        << errors.str();
    EXPECT_EQ(QaLine("browser"), "browser shown 1 cells 3 damaged.png only.png");
    EXPECT_FALSE(QC::instance->listImgs[0]->texture) << "a file that does not decode shows nothing";
    EXPECT_NE(Run("click QaCellImg3\n"), kExitOk) << "the third cell is hidden";
    // The script refuses to click a hidden cell, so the selection is called directly to test the
    // tool's own handling. It takes the cell, which is the parent of the picture's node.
    QC::instance->SelectImg(QC::instance->listImgs[2]->GetNode().Parent());
    // The damaged picture's cell is shown and can be clicked, so the run succeeds, yet the game
    // must remain at home.
    ASSERT_EQ(Run("click QaCellImg1\nrun 0.5\n"), kExitOk) << errors.str();
    EXPECT_TRUE(Shows("home")) << "neither a hidden cell nor a damaged picture opens a puzzle";
}
