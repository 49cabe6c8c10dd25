// Script.h: running a script against a session: one command a line, # comments, words split on blanks.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "sim/CommandRegistry.h"

class Session;

// The exit statuses of the headless host.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;    // the run could not start: no store, no script
constexpr int kExitBadScript = 2;  // an unknown command, a bad argument or a bad option

// The words of one script line, with everything from a # on dropped.
std::vector<std::string> ScriptWords(const std::string& line);

// Runs the script line by line. At the first unknown command or bad argument, writes
// "line N: <message>" to `errors` and stops with kExitBadScript; kExitOk when every line ran, or when a line
// closed the application (`quit`), which ends the script there.
int RunScript(Session& session, const CommandRegistry& registry, std::istream& script, std::ostream& errors);
