// TestSeed.h: the seed of a randomised test: fixed, so that every run draws the same, and overridden by
// SLIDEWOOD_TEST_SEED to explore other draws.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

// The seed the running test draws from: `fixed`, or the whole number in SLIDEWOOD_TEST_SEED when that is set.
// It is printed and kept in the test's XML result, so that a failure found while exploring can be replayed.
inline std::uint32_t TestSeed(std::uint32_t fixed) {
    std::uint32_t seed = fixed;
    if (const char* text = std::getenv("SLIDEWOOD_TEST_SEED"); text && *text) {
        const char* end = text + std::strlen(text);
        const auto [stop, error] = std::from_chars(text, end, seed);
        if (error != std::errc{} || stop != end) {
            ADD_FAILURE() << "SLIDEWOOD_TEST_SEED=" << text << " is not a whole number from 0 to 4294967295";
            seed = fixed;
        }
    }
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    std::cout << "seed " << seed << " (SLIDEWOOD_TEST_SEED=" << seed << " draws the same again)" << std::endl;
    return seed;
}
