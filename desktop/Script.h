// Script.h: timed input for replaying a game: presses and releases at window or canvas points, keys,
// waits and screenshots, each placed on a frame of the fixed 1/60 s clock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace desktop {

// Window points have their origin at the top left, as a window system reports a mouse; canvas
// points are units of the UI canvas with the origin at its lower left, as the scenes lay it out; a
// control is a shown button named by its node, pressed in the middle of its part in view.
enum class PointSpace { Window, Canvas, Control };

struct ScriptStep {
    enum class Kind { Press, Release, Move, KeyDown, KeyUp, Shot, Quit, WaitGame, End } kind;
    long frame = 0;  // the frame (counted from 0) at whose start the step applies
    eng::Vec2 point;
    PointSpace space = PointSpace::Window;
    eng::Key key = eng::Key::Space;
    std::string name;  // of a shot, or of the control pressed
};

// One command a line; '#' starts a comment:
//   wait SECONDS | wait N frames     move the clock on (seconds are rounded to whole frames), a day at most
//   wait game                         hold the steps below until the game scene has taken over from the loading
//                                     screen (at most a minute); their waits count from then
//   press|release|move|click [canvas] X Y    click is a press and a release
//   press|release|click NAME          at the middle of the shown button named NAME
//   key NAME | keydown NAME | keyup NAME     key is a press and a release
//   type TEXT                         the keys of TEXT's characters, one a frame: the line takes as many frames
//   shot NAME                         save a screenshot named NAME
//   quit                              stop
// Every step of a line applies at the frame the waits before it reach, except that input written after a
// shot on the same frame comes one frame later (and the lines after it with it), so that the shot shows
// the game before that input. A last End step marks the frame the waits reach at the end, so that a
// final wait is played too. A malformed line refuses the whole script, with the line number in `error`.
std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, std::string& error);
// Reads the script file `path` (a regular file of at most a few megabytes) and parses it; the file's name and
// what is wrong in `error`.
std::optional<std::vector<ScriptStep>> LoadScript(const std::string& path, std::string& error);

// Hands out the steps of a script frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps(std::move(steps)) {}
    // The longest a `wait game` holds the steps below it: a minute of frames.
    static constexpr long kMaxWaitGameFrames = 3600;

    // The steps due at `frame` (and any earlier ones not yet handed out), in script order. A `wait game` holds
    // them, frame by frame, until `isGameReady` answers true.
    std::vector<ScriptStep> Due(long frame, const std::function<bool()>& isGameReady = {});
    bool Finished() const { return next >= steps.size(); }

private:
    std::vector<ScriptStep> steps;
    std::size_t next = 0;
    long offset = 0;      // frames that `wait game` steps have held the rest for
    long heldSince = -1;  // the frame the `wait game` being played began to hold
};

}  // namespace desktop
