// CommandRegistry.cpp: registering commands and matching a line's words against their names.
#include "sim/CommandRegistry.h"

#include <algorithm>
#include <cassert>
#include <sstream>

namespace {
// Holds the commands in a list and matches a script line against their names word by word, so runs
// of spaces do not matter. Add rejects a repeated name by assertion only, which a build with
// NDEBUG drops.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}
}  // namespace

void CommandRegistry::Add(Command command) {
    assert(!command.name.empty() && command.handler);
    for ([[maybe_unused]] const Command& other : commands) assert(other.name != command.name && "command added twice");
    commands.push_back(std::move(command));
}

const Command* CommandRegistry::Find(const std::vector<std::string>& words, std::size_t& argsStart) const {
    const Command* best = nullptr;
    std::size_t bestLength = 0;
    for (const Command& command : commands) {
        std::vector<std::string> nameWords = Words(command.name);
        // Only a strictly longer name replaces the best, so `print ads` would win over a plain
        // `print`; the second test keeps std::equal within words.
        if (nameWords.size() <= bestLength || nameWords.size() > words.size()) continue;
        if (std::equal(nameWords.begin(), nameWords.end(), words.begin())) {
            best = &command;
            bestLength = nameWords.size();
        }
    }
    argsStart = bestLength;
    return best;
}
