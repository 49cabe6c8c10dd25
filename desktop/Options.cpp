// Options.cpp: parsing the command line, refusing anything malformed rather than guessing.
#include "desktop/Options.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include "scenes/GameApp.h"

namespace desktop {

// Turns the argument list into an Options value in one pass from left to right, and derives from
// such a value the run's random seed and what the game opens at start. The first malformed
// argument ends the parse with an empty optional and a message in `error`, so the caller never
// gets half-filled options. A number must use up its whole text to be accepted. The one rule that
// joins two options is checked after the loop, so their order on the line does not matter.
const char* const kUsage =
    "usage: slidewood [options]\n"
    "  --headless              no window: offscreen video, silent audio, software renderer\n"
    "  --script FILE           replay timed input from FILE on a fixed 1/60 s clock\n"
    "  --screenshot FILE       save PNG frames (the last frame, numbered ones, or named ones)\n"
    "  --screenshot-every N    save a numbered shot every N frames\n"
    "  --frames N              stop after N frames\n"
    "  --data DIR              keep saves and settings in DIR instead of the user's data folder\n"
    "  --size WxH              window size in points (default 540x960)\n"
    "  --seed N                seed the random generator\n"
    "  --level N               open classic level N at start, unlocking it (for checks)\n"
    "  --picture CxR           open the first picture level of that board size at start\n"
    "  --photo FILE            crop a PNG or JPEG file into a photo puzzle at start\n"
    "  --record-audio FILE     write the sound mix to FILE (raw 16-bit stereo, 44100 Hz), frames in real time\n"
    "  --qa                    start for checks: with the QA tool (its keys, fields and picture browser)\n"
    "  --stats                 print start-up and frame times at exit\n"
    "  --frame-times FILE      write each frame's work and interval in milliseconds to FILE at exit\n"
    "  --help                  this text\n";

namespace {

// Trailing text is refused by the end check: "12a" reads 12 but stops before the "a". Empty text,
// a leading space or plus sign, and a number too big for int fail in from_chars. `out` is written
// only on success.
bool ParseCount(const std::string& text, int low, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low) return false;
    out = value;
    return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    // Without this test "800" would pass as 800 by 800: substr(0, npos) is the whole text, and
    // npos + 1 wraps round to 0.
    if (x == std::string::npos) return false;
    // Below 64 points there is no board to see; above 16384 no display shows it.
    return ParseCount(text.substr(0, x), 64, width) && ParseCount(text.substr(x + 1), 64, height) && width <= 16384 &&
           height <= 16384;
}

}  // namespace

// A given seed wins even under a fixed clock. Seed 0 counts as given, since the optional is tested
// and not its value.
std::optional<unsigned> Options::RunSeed() const {
    if (seed) return seed;
    if (FixedClock()) return std::nullopt;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // The cast keeps the low bits of the count; the xor first folds the higher ones into them, so
    // that they count too.
    return static_cast<unsigned>(now ^ (now >> 32));
}

// A repeated option overwrites its earlier value. --help only sets its flag, so a bad argument
// after it still fails the parse.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound to this element for the whole turn: once `value` has moved `i` on, the messages
        // still name the option and not its value.
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // Taken as it stands, even with a dash in front: "--script --qa" makes "--qa" the
            // script's path.
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--qa") {
            options.qa = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotPath)) return std::nullopt;
        } else if (arg == "--frame-times") {
            if (!value(options.frameTimesPath)) return std::nullopt;
        } else if (arg == "--record-audio") {
            if (!value(options.audioFile)) return std::nullopt;
        } else if (arg == "--photo") {
            if (!value(options.photoPath)) return std::nullopt;
        } else if (arg == "--picture") {
            if (!value(text)) return std::nullopt;
            const auto x = text.find('x');
            // Columns come first: "3x4" is 3 columns and 4 rows, each from 2 to 64. A refused size
            // may already have changed the fields, but `options` is dropped with the return.
            if (x == std::string::npos || !ParseCount(text.substr(0, x), 2, options.pictureCol) ||
                !ParseCount(text.substr(x + 1), 2, options.pictureRow) || options.pictureCol > 64 ||
                options.pictureRow > 64) {
                error = "--picture needs COLxROW, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--data") {
            if (!value(options.dataFolder)) return std::nullopt;
        } else if (arg == "--screenshot-every" || arg == "--frames" || arg == "--level") {
            if (!value(text)) return std::nullopt;
            // These three share the lower bound 1, because a stored 0 means the option was not
            // given. "--frames 0" is therefore refused, not read as no limit.
            int& target = arg == "--frames"  ? options.frames
                          : arg == "--level" ? options.level
                                             : options.screenshotEvery;
            if (!ParseCount(text, 1, target)) {
                error = arg + " needs a whole number above 0, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            if (!ParseSize(text, options.windowWidth, options.windowHeight)) {
                error = "--size needs WIDTHxHEIGHT between 64 and 16384, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            // Every seed the random generator takes, as in the headless host.
            std::uint32_t seed = 0;
            // Not through ParseCount, whose int ends at 2147483647. For an unsigned type
            // from_chars takes no minus sign, so "-1" fails, as does 4294967296 by overflow.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (ec != std::errc() || end != text.data() + text.size()) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else {
            // A bare word or an empty argument ends here too, as there are no positional
            // arguments.
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.screenshotEvery > 0 && options.screenshotPath.empty()) {
        error = "--screenshot-every needs --screenshot FILE";
        return std::nullopt;
    }
    return options;
}

StartOptions StartFor(const Options& options) {
    StartOptions start;
    start.pictureCol = options.pictureCol;
    start.pictureRow = options.pictureRow;
    start.photoPath = options.photoPath;
    start.classicLevel = options.level;
    start.isQaTool = options.qa;
    // The columns alone are enough to test, since the parser accepts a picture size only with both
    // numbers.
    start.isReturningPlayer = options.level > 0 || options.pictureCol > 0 || !options.photoPath.empty() || options.qa;
    return start;
}

}  // namespace desktop
