// NumberTextTest.cpp: floating-point text both ways, and the printf and strtod fall-back answering as
// to_chars and from_chars do, since only the browser build runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>

#include "engine/NumberText.h"

namespace {

TEST(NumberText, TheFallBackWritesWhatToCharsWrites) {
    for (float value : {0.02f, 20.0f, 15.0f, 40.0f, 0.1f, 1.5f, -3.25f, 0.0f, 1e20f, 1e-5f, 0.3f, 2.5e-3f})
        EXPECT_EQ(eng::ShortestTextByPrintf(value), eng::ShortestText(value)) << value;
    // A fixed seed gives the same patterns on each run with the same library, so a failure can be
    // repeated.
    std::mt19937 random(20261225);
    std::uniform_int_distribution<std::uint32_t> bits;
    int tried = 0;
    while (tried < 20000) {
        // Random bits rather than random values spread the samples over the whole range of
        // exponents and both signs, very small numbers included.
        const std::uint32_t pattern = bits(random);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaNs are skipped before counting, so 20000 finite values are really
        // compared.
        if (!std::isfinite(value)) continue;
        ++tried;
        const std::string text = eng::ShortestTextByPrintf(value);
        // The text must first read back as the same float, then match the other writer exactly;
        // the first mismatch ends the test.
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        ASSERT_EQ(text, eng::ShortestText(value));
    }
}

TEST(NumberText, TheFallBackReadsDecimalsAsFromCharsDoes) {
    // No value means the text is refused. The entire text must be a plain decimal: strtod alone
    // would skip the space in " 1", accept "+1", "0x10" and "inf", and stop early in "1-2".
    // "1e400" is well formed but too large for a double, so it is refused too.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},
        {"-0", -0.0},
        {"1.5", 1.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"1e5", 1e5},
        {"1E-3", 1e-3},
        {"2.5e+2", 250.0},
        {"0.02", 0.02},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"--1", std::nullopt},
        {"1-2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::ReadDecimal(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(eng::ReadDecimalByStrtod(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
