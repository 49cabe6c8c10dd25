// QaCommands.cpp: keys held and typed through the session's input queue, as the desktop host hands them on, and
// the QA tool's state.
#include "sim/QaCommands.h"

#include <sstream>

#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "screens/QC.h"
#include "sim/Session.h"

namespace {

// Feeds key events to the session's input queue and reports on the QA tool. keydown and keyup only
// queue an event and run no frames, so a key stays held across later commands until its keyup;
// type queues whole presses and runs the frames they need. The qa command only sets a flag on the
// session, while the picture folder and the print work on the live QC instance and fail with this
// text when there is none.
constexpr const char* kNoTool = "the game runs without the QA tool (use qa on, then load game)";

// An empty result means that the command failed: KeyArg fills in the text for an unknown name, and
// its callers just return false.
std::optional<eng::Key> KeyArg(const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return std::nullopt;
    auto key = eng::KeyByName(args[0]);
    if (!key) error = "no key is named \"" + args[0] + "\"";
    return key;
}

// Builds the handler for keydown or keyup; the direction is captured by value, so it outlives this
// call inside the registry.
Handler Hold(bool isDown) {
    return [isDown](Session& session, const std::vector<std::string>& args, std::string& error) {
        auto key = KeyArg(args, error);
        if (!key) return false;
        isDown ? session.input.KeyDown(*key) : session.input.KeyUp(*key);
        return true;
    };
}

// One key a frame, as a player types.
bool Type(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    // The keys are gathered before any is queued, so a character without a key fails the command
    // with nothing typed.
    std::vector<eng::Key> keys;
    for (char c : args[0]) {
        auto key = eng::KeyByName(std::string(1, c));
        if (!key) {
            error = std::string("no key types '") + c + "'";
            return false;
        }
        keys.push_back(*key);
    }
    // The queue hands each key's press to a frame of its own, its release to the next.
    for (eng::Key key : keys) {
        session.input.KeyDown(key);
        session.input.KeyUp(key);
    }
    // One frame more than there are keys, so the last release is handled too: three characters
    // take four frames.
    session.Frames(static_cast<std::int64_t>(keys.size()) + 1);
    return true;
}

bool Qa(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (args[0] != "on" && args[0] != "off") {
        error = "expected on or off, got \"" + args[0] + "\"";
        return false;
    }
    session.isQaTool = args[0] == "on";
    return true;
}

bool QaPictures(Session&, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (!QC::instance) {
        error = kNoTool;
        return false;
    }
    QC::instance->pictureFolder = args[0];
    return true;
}

// A missing field prints "-" and an empty one prints a pair of quotes, so the two can be told
// apart.
std::string Quoted(const eng::InputField* field) { return field ? "\"" + field->text + "\"" : "-"; }

// The node's local height: 99999 while it is off screen.
std::string Height(const eng::Node* node) {
    if (!node) return "-";
    // A stream prints up to six significant digits and no trailing zeros, so 99999 comes out as
    // "99999".
    std::ostringstream out;
    out << node->localPosition.y;
    return out.str();
}

bool PrintQa(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const QC* qc = QC::instance;
    if (!qc) {
        error = kNoTool;
        return false;
    }
    std::ostringstream out;
    out << "qa level " << Quoted(qc->inputLevel) << " shown "
        << (qc->inputLevel && qc->inputLevel->GetNode().ActiveSelf() ? 1 : 0) << " shuffle "
        << Quoted(qc->inputShuffleMap) << " step " << Quoted(qc->inputTimeStepHint) << "\n";
    out << "fixmap " << (qc->isFixMap ? 1 : 0) << " layout";
    // The map counts from 0 and the print from 1, so a stored 0 shows as 1.
    for (int index : qc->puzzleMap) out << ' ' << index + 1;
    out << "\nnumbers " << (qc->isActiveTextPicture ? 1 : 0) << " camera " << (qc->cam ? qc->cam->orthographicSize : 0)
        << "\nheights home " << Height(qc->trsfButtonBackHome) << " info " << Height(qc->trsfInfoIngame) << " refresh "
        << Height(qc->trsfButtonRefresh) << " menu " << Height(qc->trsfButtonStage) << " skip "
        << Height(qc->trsfButtonSkip) << "\nbrowser shown "
        << (qc->objScrollViewImg && qc->objScrollViewImg->ActiveSelf() ? 1 : 0) << " cells " << qc->listImgs.size();
    for (std::size_t i = 0; i < qc->listPaths.size(); ++i) {
        const std::string& path = qc->listPaths[i];
        // Prints the file name alone: "a/b/cat.png" gives "cat.png". Without a slash find_last_of
        // gives npos, which plus one wraps to 0, so the whole path is kept.
        out << ' ' << path.substr(path.find_last_of('/') + 1);
    }
    std::string line;
    // The text is built whole and then split at its line breaks, so that Answer gets one line at a
    // time.
    std::istringstream lines(out.str());
    while (std::getline(lines, line)) session.Answer(line);
    return true;
}

}  // namespace

void AddQaCommands(CommandRegistry& registry) {
    registry.Add({"keydown", "keydown NAME", Hold(true)});
    registry.Add({"keyup", "keyup NAME", Hold(false)});
    registry.Add({"type", "type TEXT", Type});
    registry.Add({"qa", "qa on|off", Qa});
    registry.Add({"qa pictures", "qa pictures FOLDER", QaPictures});
    registry.Add({"print qa", "print qa", PrintQa});
}
