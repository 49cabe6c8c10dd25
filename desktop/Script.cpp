// Script.cpp: reading input scripts and stepping through them.
#include "desktop/Script.h"

#include <cmath>
#include <sstream>

#include "desktop/RegularFile.h"

namespace desktop {

namespace {

// Turns the text of an input script into a list of steps, each stamped with a frame, and hands
// them out as those frames come. The parser keeps a running frame number that waits move on, so
// the list is in frame order, and the player relies on that to walk it with one index. Waiting for
// the game has no known length, so it is settled while playing, by an offset added to the frames
// of the steps still to come. Loading reads the file with a size limit and puts its path before
// any error.
constexpr double kFrameRate = 60;
// The longest one wait may be: a day. Anything longer is refused rather than converted, which could wrap it
// round into a short wait or none.
constexpr double kMaxWaitSeconds = 24 * 3600;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ReadNumber(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    std::size_t used = 0;
    try {
        // stod throws when there is no number or it is out of range, and stops quietly at the
        // first character that does not fit: "12abc" gives 12 with `used` at 2.
        out = std::stod(word, &used);
    } catch (...) {
        return false;
    }
    // The whole word must have been used, and "inf" and "nan", which stod accepts, are refused.
    return used == word.size() && std::isfinite(out);
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, std::string& error) {
    std::vector<ScriptStep> steps;
    std::istringstream lines(text);
    std::string line;
    long frame = 0;
    // -1 matches no frame, so nothing is moved before the first shot.
    long shotFrame = -1;  // the frame of the last shot
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        // Counted before empty lines are skipped, so that errors give the line's number in the
        // file.
        ++number;
        // A '#' cuts the line wherever it stands, even inside a word: "type a#b" types only "a".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string command;
        if (!(in >> command)) continue;
        command = Lower(command);
        ScriptStep step{ScriptStep::Kind::Quit, frame, {}, PointSpace::Window, eng::Key::Space, {}};
        std::vector<ScriptStep::Kind> kinds;
        // Only peeks at the next character, so that a number is still unread for the branch below.
        if (command == "wait" && (in >> std::ws, in.peek() == 'g')) {
            std::string word;
            in >> word;
            if (Lower(word) != "game") return fail("wait needs a length of time of 0 or more, or game");
            kinds = {ScriptStep::Kind::WaitGame};
        } else if (command == "wait") {
            double amount = 0;
            if (!ReadNumber(in, amount) || amount < 0) return fail("wait needs a length of time of 0 or more");
            std::string unit;
            in >> unit;
            unit = Lower(unit);
            const bool isFrames = unit == "frames" || unit == "frame";
            // No unit means seconds, just as "s" does.
            if (!isFrames && !unit.empty() && unit != "s") return fail("unknown unit '" + unit + "'");
            if (isFrames && amount != std::floor(amount)) return fail("a number of frames must be whole");
            const double frames = isFrames ? amount : amount * kFrameRate;
            if (frames > kMaxWaitSeconds * kFrameRate)
                return fail("a wait is at most a day (86400 s or 5184000 frames)");
            // Rounded to the nearest frame: "wait 1.5" adds 90, "wait 0.02" is 1.2 frames and adds
            // 1, and "wait 0.008" adds none.
            frame += std::lround(frames);
        } else if (command == "press" || command == "release" || command == "move" || command == "click") {
            // The place is remembered because the next word may be a coordinate, which has to be
            // read again as a number.
            std::streampos at = in.tellg();
            std::string word;
            const bool isWord = in >> word && !word.empty() && std::isalpha(static_cast<unsigned char>(word[0]));
            if (isWord && Lower(word) == "canvas") {
                // This makes "canvas", in any case, a reserved word: a control of that name cannot
                // be given here.
                step.space = PointSpace::Canvas;
            } else if (isWord && command != "move") {
                for (char c : word)
                    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                        return fail("a control's name holds only letters, digits and '_'");
                step.space = PointSpace::Control;
                step.name = word;
            } else {
                // Cleared first, since a failed read would leave the stream in a state where
                // seeking does nothing.
                in.clear();
                in.seekg(at);
            }
            double x = 0, y = 0;
            if (step.space != PointSpace::Control && (!ReadNumber(in, x) || !ReadNumber(in, y)))
                return fail(command + " needs X and Y" + (command == "move" ? "" : ", or a control's name"));
            step.point = {static_cast<float>(x), static_cast<float>(y)};
            if (command == "press") kinds = {ScriptStep::Kind::Press};
            if (command == "release") kinds = {ScriptStep::Kind::Release};
            if (command == "move") kinds = {ScriptStep::Kind::Move};
            // Both halves of a click fall on the same frame, in this order.
            if (command == "click") kinds = {ScriptStep::Kind::Press, ScriptStep::Kind::Release};
        } else if (command == "key" || command == "keydown" || command == "keyup") {
            std::string name;
            if (!(in >> name)) return fail(command + " needs a key name");
            auto key = eng::KeyByName(name);
            if (!key) return fail("unknown key '" + name + "'");
            step.key = *key;
            if (command == "key") kinds = {ScriptStep::Kind::KeyDown, ScriptStep::Kind::KeyUp};
            if (command == "keydown") kinds = {ScriptStep::Kind::KeyDown};
            if (command == "keyup") kinds = {ScriptStep::Kind::KeyUp};
        } else if (command == "type") {
            std::string text;
            if (!(in >> text)) return fail("type needs a text");
            std::vector<eng::Key> keys;
            for (char c : text) {
                auto key = eng::KeyByName(std::string(1, c));
                if (!key) return fail(std::string("no key types '") + c + "'");
                keys.push_back(*key);
            }
            std::string extra;
            if (in >> extra) return fail("unexpected '" + extra + "'");
            // Typed keys are added here and skip the code at the end of the loop, so the rule that
            // input waits for the frame after a shot is applied here as well.
            if (frame == shotFrame) ++frame;
            // A key a frame, so that the characters arrive in the order written.
            for (eng::Key key : keys) {
                for (auto kind : {ScriptStep::Kind::KeyDown, ScriptStep::Kind::KeyUp})
                    steps.push_back({kind, frame, {}, PointSpace::Window, key, {}});
                // "type ab" at frame 10 presses and releases a at 10 and b at 11, and leaves the
                // next line at 12.
                ++frame;
            }
            continue;
        } else if (command == "shot") {
            if (!(in >> step.name)) return fail("shot needs a name");
            // The name becomes part of a file name: keep it to one plain path segment.
            for (char c : step.name)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
                    return fail("a shot name holds only letters, digits, '-' and '_'");
            kinds = {ScriptStep::Kind::Shot};
        } else if (command == "quit") {
            kinds = {ScriptStep::Kind::Quit};
        } else {
            return fail("unknown command '" + command + "'");
        }
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "'");
        // A shot records the game as the lines above it leave it: input below it that would fall on the
        // same frame would already show in that frame's picture, so it waits for the next frame.
        const bool isInput = !kinds.empty() && kinds[0] != ScriptStep::Kind::Shot &&
                             kinds[0] != ScriptStep::Kind::Quit && kinds[0] != ScriptStep::Kind::WaitGame;
        // The running frame itself moves, so the lines below follow: after a shot at frame 30, a
        // click and what comes next land on 31. A second shot straight after the first stays on
        // 30.
        if (isInput && frame == shotFrame) ++frame;
        if (!kinds.empty() && kinds[0] == ScriptStep::Kind::Shot) shotFrame = frame;
        for (auto kind : kinds) {
            step.kind = kind;
            step.frame = frame;
            steps.push_back(step);
        }
    }
    // Stamped with the final frame, so that a wait on the last line still counts.
    steps.push_back({ScriptStep::Kind::End, frame, {}, PointSpace::Window, eng::Key::Space, {}});
    return steps;
}

std::vector<ScriptStep> ScriptPlayer::Due(long frame, const std::function<bool()>& isGameReady) {
    std::vector<ScriptStep> due;
    // Steps whose frame has already passed are due as well, so none is lost if a frame number is
    // skipped.
    while (next < steps.size() && steps[next].frame + offset <= frame) {
        const ScriptStep& step = steps[next];
        if (step.kind == ScriptStep::Kind::WaitGame) {
            if (heldSince < 0) heldSince = frame;
            // Without a callback the wait ends at once, and after kMaxWaitGameFrames it ends even
            // if the game is not ready. Held at frames 10, 11 and 12 and released at 13, it leaves
            // an offset of 3, so a step stamped 40 comes at 43.
            if (isGameReady && !isGameReady() && frame - heldSince < kMaxWaitGameFrames) {
                ++offset;  // due again at the next frame, and everything below it one frame later
                break;
            }
            // Reset so that a later wait for the game gets the full limit of its own.
            heldSince = -1;
            ++next;
            continue;
        }
        due.push_back(steps[next++]);
    }
    return due;
}

std::optional<std::vector<ScriptStep>> LoadScript(const std::string& path, std::string& error) {
    // Far more than a script of hours of play needs.
    constexpr std::size_t kMaxScriptBytes = 8 << 20;
    std::string why;
    std::optional<std::string> text = ReadRegularFile(path, kMaxScriptBytes, why);
    if (!text) {
        error = "cannot read the script " + path + ": " + why;
        return std::nullopt;
    }
    auto steps = ParseScript(*text, why);
    if (!steps) error = path + ", " + why;
    return steps;
}

}  // namespace desktop
