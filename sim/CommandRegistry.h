// CommandRegistry.h: the commands a script of the headless host may use, found by their leading words.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Session;

// A handler answers on the session's output and returns true, or sets `error` (one line, without the
// line number) and returns false, which stops the script.
using Handler = std::function<bool(Session&, const std::vector<std::string>& args, std::string& error)>;

struct Command {
    std::string name;   // one or more words, e.g. "frames" or "print key"
    std::string usage;  // the name with its arguments, e.g. "frames N"
    Handler handler;
};

class CommandRegistry {
public:
    // A name registered twice is a programming error (asserted).
    void Add(Command command);
    // The command whose name is the longest run of leading words of a script line; `argsStart` tells
    // where its arguments begin. Null when no command matches.
    const Command* Find(const std::vector<std::string>& words, std::size_t& argsStart) const;
    const std::vector<Command>& All() const { return commands; }

private:
    std::vector<Command> commands;
};

// Every area of the game adds its commands here (sim/Commands.cpp); the runner knows nothing else.
CommandRegistry AllCommands();
