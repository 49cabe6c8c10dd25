// HintCommands.h: the headless host's hint commands: the row hint granted and run to its end, the undo hint run
// to its end, and the row hint's trace labels.
#pragma once

#include <string>
#include <vector>

#include "sim/CommandRegistry.h"

void AddHintCommands(CommandRegistry& registry);

// The longest a hint may play in one command before the host gives up on it: ten minutes of game time.
constexpr int kMaxHintFrames = 10 * 60 * 60;

// Grants the reward for one row hint and steps frames until the hint has ended. `taps` receives the cells of
// the hint's taps that counted as moves, in order. False, with `error` set, when there is no board, a hint is
// already playing, or the hint had not ended after kMaxHintFrames.
bool RunRowHint(Session& session, std::vector<int>& taps, std::string& error);
// Starts the undo hint and steps frames until its replay is over; `taps` as for RunRowHint.
bool RunUndoHint(Session& session, std::vector<int>& taps, std::string& error);

// Routes the board's trace hook (GameCtrll::DebugRed) to the session, so that every label from now on is kept.
void ListenToTrace(Session& session);
// The labels kept since the last call, in order, as written; the trace is then empty.
std::vector<std::string> TakeTrace(Session& session);
