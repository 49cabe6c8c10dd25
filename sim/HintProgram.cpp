// HintProgram.cpp: the hint mode of slidewood-sim: its options, the checks of the board, and the hints' taps.
#include "sim/HintProgram.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>

#include "board/GameCtrll.h"
#include "board/model/Solvable.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "scenes/InfoScaleLevels.h"
#include "sim/HintCommands.h"
#include "sim/Script.h"
#include "sim/Session.h"

namespace {

// Filled in two steps: the size comes first, because the number of values and their range both
// follow from col × row.
struct Options {
    int col = 0, row = 0;
    std::vector<int> values;  // tile values in cell order, the empty cell as col × row
    bool isAll = false;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    // getline gives no part for what follows a final separator, so an empty one is added: "1,2,"
    // yields three parts and is refused later as a wrong count or a bad value. An empty text
    // yields no parts.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Columns and rows must match in this order, so an entry for 4x5 does not admit 5x4.
bool HasDisplaySettings(int col, int row) {
    const std::vector<InfoScaleLevel> levels = GameInfoScaleLevels();
    return std::any_of(levels.begin(), levels.end(),
                       [&](const InfoScaleLevel& level) { return level.col == col && level.row == row; });
}

bool ParseSize(const std::string& text, Options& options, std::string& error) {
    const std::vector<std::string> parts = Split(text, 'x');
    std::string ignored;
    // The part count is tested before indexing, so "4" or "4x4x4" gives no value instead of
    // reading a wrong part. The parser's own message is dropped in favour of one that shows the
    // expected form.
    auto col = parts.size() == 2 ? Session::ParseInt(parts[0], 1, 1000, ignored) : std::nullopt;
    auto row = parts.size() == 2 ? Session::ParseInt(parts[1], 1, 1000, ignored) : std::nullopt;
    if (!col || !row) {
        error = "--size: expected columns x rows such as 4x4, got \"" + text + "\"";
        return false;
    }
    if (*col < 3 || *row < 3) {
        error = "--size: the row hint needs at least 3 columns and 3 rows, got " + text;
        return false;
    }
    if (!HasDisplaySettings(static_cast<int>(*col), static_cast<int>(*row))) {
        error = "--size: the game scene cannot lay out a " + text + " board";
        return false;
    }
    // Stored only after all checks have passed, so a refused size leaves the options' size
    // unchanged.
    options.col = static_cast<int>(*col);
    options.row = static_cast<int>(*row);
    return true;
}

// Needs the size in options already, since the expected count is taken from it.
bool ParseBoard(const std::string& text, Options& options, std::string& error) {
    const int count = options.col * options.row;
    const std::vector<std::string> parts = Split(text, ',');
    if (static_cast<int>(parts.size()) != count) {
        error = "--board: expected " + std::to_string(count) + " values for " + std::to_string(options.col) + "x" +
                std::to_string(options.row) + ", got " + std::to_string(parts.size());
        return false;
    }
    // One slot more than the count lets a value index its own flag; slot 0 stays unused.
    std::vector<bool> seen(count + 1, false);
    for (const std::string& part : parts) {
        auto value = Session::ParseInt(part, 1, count, error);
        // The missing value is tested first, as it must not be dereferenced. With exactly count
        // parts, all in range and none repeated, every value from 1 to count is present, so no
        // later check for gaps is needed.
        if (!value || seen[*value]) {
            error = "--board: the values are not each of 1 to " + std::to_string(count) + " once";
            return false;
        }
        seen[*value] = true;
        options.values.push_back(static_cast<int>(*value));
    }
    // The solvability test gets a copy counted from 0: on a 3x3 board the empty cell's 9 becomes
    // 8. The options keep the values from 1, as the layout command receives them.
    std::vector<int> puzzleMap(options.values);
    for (int& v : puzzleMap) v -= 1;
    if (!IsSolvable(puzzleMap, options.col, options.row)) {
        error = "--board: the layout cannot be solved by sliding (its tiles stand an odd number of swaps from order)";
        return false;
    }
    return true;
}

// Only collects the texts in the loop, so the options may come in any order; when one is repeated,
// the last value wins.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    std::string size, board;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all") {
            options.isAll = true;
        } else if (args[i] == "--size" || args[i] == "--board") {
            if (i + 1 == args.size()) {
                error = args[i] + " needs a value";
                return false;
            }
            (args[i] == "--size" ? size : board) = args[i + 1];
            // Steps over the value just taken, which would otherwise be read as an argument of its
            // own.
            ++i;
        } else {
            error = "unknown argument \"" + args[i] + "\"";
            return false;
        }
    }
    if (size.empty() || board.empty()) {
        error = "--size and --board are both needed";
        return false;
    }
    // The size has to be parsed first, and && skips the board when it fails.
    return ParseSize(size, options, error) && ParseBoard(board, options, error);
}

// The row the row hint works on: that of the first cell whose own tile is elsewhere; -1 on a solved board.
int FirstUnfinishedRow(const GameCtrll& game) {
    // Integer division turns the cell into its row, counted from 0: with 4 columns, cell 6 lies in
    // row 1.
    const int cell = game.GetBoard().FirstMisplacedCell();
    return cell < 0 ? -1 : cell / game.Col();
}

// Runs script lines on the session; false with the runner's one-line error.
bool Commands(Session& session, const std::string& lines, std::string& error) {
    // Errors are captured, not printed, so that the caller can put its own prefix before them. The
    // final line break is cut because the caller adds one.
    std::istringstream script(lines);
    std::ostringstream errors;
    if (RunScript(session, AllCommands(), script, errors) == kExitOk) return true;
    error = errors.str();
    if (!error.empty() && error.back() == '\n') error.pop_back();
    return false;
}

}  // namespace

int HintMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        errors << "slidewood-sim hint: " << error << " (" << kHintUsage << ")\n";
        return kExitBadScript;
    }
    // A fixed seed makes the random draws start from the same state in each run.
    eng::Random::Seed(1);
    Session session(std::make_unique<eng::MemoryStore>(), out);
    // A numbers level with the tutorial done and no QA tool; the tiles grow in (which clears the move count)
    // before the layout replaces the shuffled one.
    std::string setUp =
        "classic " + std::to_string(options.col) + " " + std::to_string(options.row) + "\nrun 0.5\nlayout";
    for (int v : options.values) setUp += " " + std::to_string(v);
    if (!Commands(session, setUp + "\n", error)) {
        errors << "slidewood-sim hint: " << error << '\n';
        return kExitFailure;
    }
    // Relies on the set-up commands having succeeded, which is what puts a board behind the
    // instance.
    const GameCtrll& game = *GameCtrll::instance;
    const int hints = options.isAll ? kMaxHints : 1;
    // The board is tested again before each hint, so --all stops as soon as it is solved. A layout
    // given already solved plays no hint and goes straight to the final prints.
    for (int n = 1; n <= hints && FirstUnfinishedRow(game) >= 0; ++n) {
        // The row is printed before the hint runs, because the hint moves the tiles it is worked
        // out from. If the hint fails, this line stands without any taps after it.
        out << "hint " << n << " row " << FirstUnfinishedRow(game) << '\n';
        std::vector<int> taps;
        if (!RunRowHint(session, taps, error)) {
            errors << "slidewood-sim hint: hint " << n << ": " << error << '\n';
            return kExitFailure;
        }
        for (int cell : taps) out << "tap " << cell << '\n';
    }
    if (!Commands(session, "print board\nprint moves\n", error)) {
        errors << "slidewood-sim hint: " << error << '\n';
        return kExitFailure;
    }
    // Tested after the final prints, so a board left unsolved at the limit is still shown. Without
    // --all an unfinished board is the normal outcome of a single hint.
    if (options.isAll && FirstUnfinishedRow(game) >= 0) {
        errors << "slidewood-sim hint: the board is not solved after " << kMaxHints << " hints\n";
        return kExitFailure;
    }
    return kExitOk;
}
