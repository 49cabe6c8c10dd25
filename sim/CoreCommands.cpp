// CoreCommands.cpp: run, frames and print key.
#include "sim/CoreCommands.h"

#include <charconv>
#include <cmath>

#include "sim/Session.h"

// Finds out what type a stored value has by asking the store's typed getters, and registers the
// commands that advance the session or print such a value. The int is tried first, then the float,
// and what is left is read as a string. The advancing commands parse their argument before they
// move the session, so a bad number changes nothing.
std::string StoredValueText(const eng::KeyValueStore& store, const std::string& key) {
    if (!store.HasKey(key)) return "absent";
    // The store does not tell a key's type, but a getter of the right type ignores its default.
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) return std::to_string(store.GetInt(key));
    // A value that ignores both defaults is a float. NaN never equals itself, so a stored NaN
    // needs the second test.
    float first = store.GetFloat(key, 0), second = store.GetFloat(key, 1);
    if (first == second || (std::isnan(first) && std::isnan(second))) {
        // to_chars writes no terminating zero, so the string is built up to the returned end
        // pointer.
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, first).ptr;
        return std::string(text, end);
    }
    std::string shown;
    for (char c : store.GetString(key)) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else
            shown += c;
    }
    return shown;
}

void AddCoreCommands(CommandRegistry& registry) {
    registry.Add({"run", "run SECONDS", [](Session& session, const std::vector<std::string>& args, std::string& error) {
                      if (!Session::WantArgs(args, 1, error)) return false;
                      auto seconds = Session::ParseSeconds(args[0], error);
                      if (seconds) session.RunSeconds(*seconds);
                      // The parse result doubles as the command's result; the error text is
                      // already set when it is empty.
                      return seconds.has_value();
                  }});
    registry.Add({"frames", "frames N", [](Session& session, const std::vector<std::string>& args, std::string& error) {
                      if (!Session::WantArgs(args, 1, error)) return false;
                      auto count = Session::ParseInt(args[0], 0, Session::kMaxFrames, error);
                      if (count) session.Frames(*count);
                      return count.has_value();
                  }});
    registry.Add(
        {"print key", "print key NAME", [](Session& session, const std::vector<std::string>& args, std::string& error) {
             if (!Session::WantArgs(args, 1, error)) return false;
             session.Answer(StoredValueText(session.store, args[0]));
             return true;
         }});
}
