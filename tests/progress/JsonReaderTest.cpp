// JsonReaderTest.cpp: the reader agrees with the JSON library on what is JSON, also on damaged texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/JsonReader.h"
#include "progress/RecordParse.h"
#include "progress/RecordText.h"
#include "tests/support/TestSeed.h"

namespace {

// Whether the reader takes the whole text as one JSON value.
bool ReaderAccepts(const std::string& text) {
    JsonReader reader(text);
    try {
        // Skip takes one value and End refuses what follows it, so 1 2 and [1]] fail although they
        // begin with a whole value.
        reader.Skip();
        reader.End();
        return true;
    } catch (const JsonSyntaxError&) {
        return false;
    }
}

bool LibraryAccepts(const std::string& text) { return nlohmann::json::accept(text); }

}  // namespace

// The list holds no expected answers: the library decides for each text, so a text can be added
// without saying whether it is JSON. Valid forms come first, then damaged ones such as a leading
// zero, a trailing comma, half a surrogate pair and a raw tab inside a string.
TEST(JsonReader, AcceptsWhatTheLibraryAcceptsAndNothingElse) {
    const char* texts[] = {
        "0",
        "-0",
        "12",
        "-2147483649",
        "1.5e-3",
        "1E+2",
        "true",
        "false",
        "null",
        "\"\"",
        "[]",
        "{}",
        " \t\r\n[ 1 , { \"a\" : [ ] } ]\n",
        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"",
        "{\"a\":1,\"a\":2}",
        "",
        " ",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "+1",
        "tru",
        "nul",
        "True",
        "[1,]",
        "[,1]",
        "{\"a\"}",
        "{\"a\":}",
        "{\"a\":1,}",
        "{,}",
        "{a:1}",
        "[1 2]",
        "[1]]",
        "[[1]",
        "\"abc",
        "\"\\x\"",
        "\"\\u12g4\"",
        "\"\\ud800\"",
        "\"\\udc00\"",
        "\"a\tb\"",
        "'a'",
        "[1]x",
        "1 2",
        "{\"a\":1 \"b\":2}",
        "NaN",
        "[-]",
        "0x10",
    };
    for (const char* text : texts) EXPECT_EQ(ReaderAccepts(text), LibraryAccepts(text)) << "[" << text << "]";
}

TEST(JsonReader, NumbersBeyondTheRangeOfADoubleAreRefusedAndTinyOnesAreZero) {
    // Beyond the 64-bit integers and the doubles by their digits alone, or far below the smallest double.
    const std::string huge = "1" + std::string(400, '0'), hugeWithFraction = "-" + huge + ".5e-50";
    // tiny is 1e-401 and reads as zero; scaled up by e300 it is 1e-101, an ordinary double, so the
    // leading zeros and the exponent have to be weighed together.
    const std::string tiny = "0." + std::string(400, '0') + "1", tinyScaledUp = tiny + "e300";
    const std::string manyDigitsTiny = "1" + std::string(300, '0') + "e-5000";
    // 0.1e310 is 1e309 and too large although its digits start below one, and
    // 1.797693134862316e308 lies just past the largest double, which heads the accepted list.
    const std::vector<std::string> refused = {"2E433",   "1e309", "-1e400",         "1.797693134862316e308",
                                              "0.1e310", huge,    hugeWithFraction, "1e99999999999999999999"};
    // Zero stays zero under any exponent, and -2e-324 is below half the smallest double, so it
    // rounds to zero. The last number exceeds a 64-bit integer but is well within the range of a
    // double.
    const std::vector<std::string> accepted = {"1.7976931348623157e308",
                                               "-1.7976931348623157e308",
                                               "1e-400",
                                               "-2e-324",
                                               "4.9e-324",
                                               "0e99999",
                                               "0.0e-99999",
                                               tiny,
                                               tinyScaledUp,
                                               manyDigitsTiny,
                                               "99999999999999999999999999"};
    // Stops right after the unknown member's colon; the loop adds the number and the closing }]}.
    const std::string classic =
        "{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":0,"
        "\"isDone\":false,\"isUnlock\":true,\"note\":";
    for (const bool accept : {false, true}) {
        for (const std::string& number : accept ? accepted : refused) {
            EXPECT_EQ(LibraryAccepts(number), accept) << number;
            EXPECT_EQ(ReaderAccepts(number), accept) << number;
            // Here a bracket ends the number instead of the end of the text.
            EXPECT_EQ(ReaderAccepts("[1," + number + "]"), accept) << number;
            // Skipped as an unknown member of a record, it decides whether the record reads at all.
            std::string why;
            EXPECT_EQ(ParseDataPlayerClassic(classic + number + "}]}", why).has_value(), accept)
                << number << ": " << why;
        }
    }
}

TEST(JsonReader, DamagedRecordsAreRefusedWheneverTheLibraryRefusesThem) {
    DataPlayerClassic classic{2, {{1, 3, 3, 5, true, true}, {2, 3, 4, 0, false, true}}};
    std::vector<DataSave> saves{
        {1, true, 30, 12, {PathMove(3, {0, 1, 2, 4, 3, 5, 6, 7, 8}), PathMove(4, {0, 1, 2, 3, 4, 5, 6, 8, 7})}}};
    const std::string originals[] = {ToStoredText(classic), ToStoredText(saves)};
    const std::string alphabet = "{}[],:\"0123456789-+.eEtrufalsn \\u";
    std::mt19937 random(TestSeed(20261223));
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        // Even rounds damage the classic record and odd ones the board list; the parser chosen
        // below relies on the same parity.
        std::string text = originals[round % 2];
        const int edits = std::uniform_int_distribution<int>(1, 3)(random);
        for (int e = 0; e < edits; ++e) {
            // The index names an existing character, so an insertion never lands behind the last
            // one. The text cannot run empty, as at most three characters are erased.
            std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            char c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
            switch (random() % 3) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(text.begin() + at, c);
                    break;
                default:
                    text.erase(at, 1);
                    break;
            }
        }
        const bool library = LibraryAccepts(text);
        ASSERT_EQ(ReaderAccepts(text), library) << text;
        std::string why;
        const bool record =
            round % 2 == 0 ? ParseDataPlayerClassic(text, why).has_value() : ParseDataSaveList(text, why).has_value();
        if (record) ++accepted;
        // One direction only: a text can be JSON and still be refused as a record, for instance
        // after an edit to a member name.
        ASSERT_TRUE(library || !record) << "a record was read from text that is not JSON: " << text;
    }
    EXPECT_GT(accepted, 0);  // some edits (a digit for a digit) leave a readable record
}

TEST(JsonReader, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(ReaderAccepts(deep));
    std::string why;
    // The brackets sit in an unknown member, so the depth limit must hold while skipping too.
    EXPECT_FALSE(ParseDataSaveList("[{\"level\":1,\"x\":" + deep + "}]", why));
    EXPECT_NE(why.find("nested too deeply"), std::string::npos) << why;
    // Exactly kMaxDepth levels still pass, so the limit itself is allowed.
    EXPECT_TRUE(ReaderAccepts(std::string(JsonReader::kMaxDepth, '[') + std::string(JsonReader::kMaxDepth, ']')));
}
