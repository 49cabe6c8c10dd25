// HintProgram.h: `slidewood-sim hint`: the row hint played on a given numbers board, its taps printed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

constexpr const char* kHintUsage = "usage: slidewood-sim hint --size CxR --board V1,V2,...,VN [--all]";

// Runs the hint mode with the arguments that follow the word "hint": sets up a numbers level of that size on
// that layout and plays one row hint, or with --all hints until the board is solved (at most kMaxHints).
// Prints "hint N row R", then "tap K" for each tap of that hint that counted as a move, and at the end
// "board V1 ... VN" and "moves M". A bad size or board is refused with one line on `errors` (kExitBadScript).
int HintMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);

constexpr int kMaxHints = 200;
