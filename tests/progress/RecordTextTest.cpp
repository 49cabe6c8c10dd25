// RecordTextTest.cpp: the stored text is the JSON library's own compact form, and reading refuses bad shapes.
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "progress/RecordParse.h"
#include "progress/RecordText.h"

namespace {

// The library's default dump of the text, members kept in their order.
std::string LibraryDump(const std::string& text) { return nlohmann::ordered_json::parse(text).dump(); }

}  // namespace

TEST(RecordText, WrittenTextIsTheLibraryDumpAndReadsBackEqual) {
    DataPlayerClassic classic{INT_MAX, {{1, 3, 3, 0, false, true}, {2, 12, 11, INT_MAX, true, false}}};
    // The current level is not held to the list: -7 here and INT_MAX above read back as they are.
    DataPlayerPicture picture{-7, {{1, 4, 5, 31, true, true}}};
    // The list covers a clock at kMaxPlaySeconds, which must still read, and an entry with level
    // INT_MIN and no moves, which is not refused either.
    std::vector<DataSave> saves{
        {3, true, kMaxPlaySeconds, 0, {PathMove(0, {3, 1, 2, 0}), PathMove(3, {3, 1, 0, 2})}},
        {INT_MIN, false, 0, 0, {}},
    };
    std::string why;
    // The dump keeps members in the order it finds them, so equality proves the compact spacing
    // and number forms but not the order; the literal text below fixes the order for an empty
    // picture record.
    for (const std::string& text : {ToStoredText(classic), ToStoredText(picture), ToStoredText(saves)})
        EXPECT_EQ(text, LibraryDump(text));
    // The parser returns an optional, and an empty one is unequal to the record, so a refusal
    // fails here and prints why.
    EXPECT_EQ(ParseDataPlayerClassic(ToStoredText(classic), why), classic) << why;
    EXPECT_EQ(ParseDataPlayerPicture(ToStoredText(picture), why), picture) << why;
    EXPECT_EQ(ParseDataSaveList(ToStoredText(saves), why), saves) << why;
    EXPECT_EQ(ToStoredText(DataPlayerPicture{}), "{\"currentLevel\":0,\"childDataPicture\":[]}");
    EXPECT_EQ(ToStoredText(std::vector<DataSave>{}), "[]");
}

TEST(RecordText, ReadingRefusesTextsOfTheWrongShape) {
    const std::string entry = "\"col\":3,\"row\":3,\"bestTime\":0,\"isDone\":false,\"isUnlock\":true";
    struct Case {
        std::string text;
        std::string why;
    };
    // 2147483648 is one more than a 32-bit int holds, 1.0 is refused as an integer although its
    // value is whole, and the first entry must have level 1 because levels follow the position in
    // the list.
    const Case classic[] = {
        {"{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1," + entry + "}", "parse error"},
        {"{\"currentLevel\":1}", "childDataClassics is missing"},
        {"{\"currentLevel\":true,\"childDataClassics\":[]}", "currentLevel is not a 32-bit integer"},
        {"{\"currentLevel\":2147483648,\"childDataClassics\":[]}", "currentLevel is not a 32-bit integer"},
        {"{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1.0," + entry + "}]}", "level is not a 32-bit"},
        {"{\"currentLevel\":1,\"childDataClassics\":[{\"level\":2," + entry + "}]}", "holds level 2, not 1"},
        {"{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":1,\"row\":3,\"bestTime\":0,"
         "\"isDone\":false,\"isUnlock\":true}]}",
         "smaller than 2 x 2"},
        {"{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":0,"
         "\"isDone\":0,\"isUnlock\":true}]}",
         "isDone is not a boolean"},
        {"{\"currentLevel\":1,\"childDataClassics\":{}}", "childDataClassics is not an array"},
    };
    for (const Case& c : classic) {
        std::string why;
        EXPECT_FALSE(ParseDataPlayerClassic(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " gave: " << why;
    }
    // Ends before the array of moves; a case adds the array and then }] to close entry and list.
    const std::string head = "[{\"level\":1,\"isSave\":true,\"currentTime\":1,\"timeCountDown\":3,\"pathMoves\":";
    // An arrangement holds each number from 0 to one less than its length once: [0,1,2,2] repeats
    // 2 and [0,1,2,4] lacks 3. Within one entry the maps must agree in length, here 4 and then 6,
    // and beforeEmpty 4 lies outside the cells 0 to 3. The clocks accept 0 to 31622400, so
    // 31622401 is the first value refused above that range.
    const Case saves[] = {
        {"{}", "list is not an array"},
        {"[{\"level\":1,\"isSave\":1,\"currentTime\":1,\"timeCountDown\":3,\"pathMoves\":[]}]", "isSave is not"},
        {head + "[{\"beforeEmpty\":0,\"puzzleMap\":[0,1,2,2]}]}]", "not an arrangement"},
        {head + "[{\"beforeEmpty\":0,\"puzzleMap\":[0,1,2,4]}]}]", "not an arrangement"},
        {head + "[{\"beforeEmpty\":0,\"puzzleMap\":[0,1,2]}]}]", "cell count"},
        {head + "[{\"beforeEmpty\":0,\"puzzleMap\":[0,1,2,3]},{\"beforeEmpty\":0,\"puzzleMap\":[0,1,2,3,4,5]}]}]",
         "pathMoves[1].puzzleMap does not have the board's cell count"},
        {head + "[{\"beforeEmpty\":4,\"puzzleMap\":[0,1,2,3]}]}]", "beforeEmpty is not a cell"},
        {head + "[{\"puzzleMap\":[0,1,2,3]}]}]", "beforeEmpty is missing"},
        // The clocks would resume from these and run past what an int holds.
        {"[{\"level\":1,\"isSave\":true,\"currentTime\":2147483647,\"timeCountDown\":3,\"pathMoves\":[]}]",
         "list[0].currentTime is not a time from 0 to 31622400 seconds"},
        {"[{\"level\":1,\"isSave\":true,\"currentTime\":31622401,\"timeCountDown\":3,\"pathMoves\":[]}]",
         "currentTime is not a time"},
        {"[{\"level\":1,\"isSave\":true,\"currentTime\":-1,\"timeCountDown\":3,\"pathMoves\":[]}]",
         "currentTime is not a time"},
        {"[{\"level\":1,\"isSave\":true,\"currentTime\":1,\"timeCountDown\":-2147483648,\"pathMoves\":[]}]",
         "timeCountDown is not a time"},
        {"[{\"level\":1,\"isSave\":true,\"currentTime\":1,\"timeCountDown\":31622401,\"pathMoves\":[]}]",
         "timeCountDown is not a time"},
    };
    for (const Case& c : saves) {
        std::string why;
        EXPECT_FALSE(ParseDataSaveList(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " gave: " << why;
    }
}

// Members are matched by name, so row 5 before col 4 still gives a 4 x 5 board, and the unknown
// note is skipped. The negative best time becomes 0 and the record is kept, whereas a negative
// currentTime in a stored board refuses the whole list.
TEST(RecordText, RecordsThatReadThoughNotAsWritten) {
    struct Case {
        const char* name;
        std::string text;
        DataPlayerPicture expected;
    } cases[] = {
        {"members in another order, an unknown one",
         "{\"childDataPicture\":[{\"isUnlock\":true,\"level\":1,\"row\":5,\"col\":4,\"bestTime\":3,\"isDone\":true,"
         "\"note\":\"x\"}],\"currentLevel\":2}",
         {2, {{1, 4, 5, 3, true, true}}}},
        // An older clock that overflowed stored a negative best time, which no later win could beat.
        {"a negative best time, read as none yet",
         "{\"currentLevel\":2,\"childDataPicture\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":-2147483647,"
         "\"isDone\":true,\"isUnlock\":true}]}",
         {2, {{1, 3, 3, 0, true, true}}}},
    };
    for (const Case& c : cases) {
        std::string why;
        auto record = ParseDataPlayerPicture(c.text, why);
        // Has to stop the test here, because the next line dereferences record.
        ASSERT_TRUE(record) << c.name << ": " << why;
        EXPECT_EQ(*record, c.expected) << c.name;
    }
}
