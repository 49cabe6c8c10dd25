// Script.cpp: reading script lines and handing each to its command.
#include "sim/Script.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "sim/Session.h"

// Runs a script line by line: a line is cut at its first #, split on blanks and looked up in the
// registry, and the words after the command's name go to its handler. The first unknown command or
// failed handler ends the run with kExitBadScript.
std::vector<std::string> ScriptWords(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

int RunScript(Session& session, const CommandRegistry& registry, std::istream& script, std::ostream& errors) {
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number in a message matches the script's own
        // lines.
        ++lineNumber;
        std::vector<std::string> words = ScriptWords(line);
        if (words.empty()) continue;
        std::size_t argsStart = 0;
        const Command* command = registry.Find(words, argsStart);
        if (!command) {
            errors << "line " << lineNumber << ": unknown command \"";
            for (std::size_t i = 0; i < words.size(); ++i) errors << (i ? " " : "") << words[i];
            errors << "\"\n";
            return kExitBadScript;
        }
        // For "clock advance 60", with argsStart at 2, the handler gets just "60".
        std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(argsStart), words.end());
        std::string error;
        if (!command->handler(session, args, error)) {
            errors << "line " << lineNumber << ": " << error << " (usage: " << command->usage << ")\n";
            return kExitBadScript;
        }
        // A closed application runs nothing more.
        if (session.world.IsClosed()) break;
    }
    return kExitOk;
}
