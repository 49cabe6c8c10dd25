// ProgressCommands.cpp: starting the game afresh or again on its store, and reading and writing the store's keys.
#include "sim/ProgressCommands.h"

#include <cstdint>

#include "sim/BoardCommands.h"
#include "sim/CoreCommands.h"
#include "sim/Session.h"

namespace {

// "classic" or "picture": which of the two keys; false with `error` set otherwise.
bool PickMode(const std::string& mode, const char* classicKey, const char* pictureKey, std::string& key,
              std::string& error) {
    if (mode == "classic" || mode == "picture") {
        key = mode == "classic" ? classicKey : pictureKey;
        return true;
    }
    error = "expected classic or picture, got \"" + mode + "\"";
    return false;
}

Handler PrintKeyOf(const char* classicKey, const char* pictureKey) {
    return [=](Session& session, const std::vector<std::string>& args, std::string& error) {
        std::string key;
        if (!Session::WantArgs(args, 1, error) || !PickMode(args[0], classicKey, pictureKey, key, error)) return false;
        session.Answer(StoredValueText(session.store, key));
        return true;
    };
}

}  // namespace

void AddProgressCommands(CommandRegistry& registry) {
    registry.Add({"reset", "reset", [](Session& session, const std::vector<std::string>& args, std::string& error) {
                      if (!Session::WantArgs(args, 0, error)) return false;
                      session.store.DeleteAll();
                      LoadGameScene(session);
                      return true;
                  }});
    registry.Add({"restart", "restart", [](Session& session, const std::vector<std::string>& args, std::string& error) {
                      if (!Session::WantArgs(args, 0, error)) return false;
                      LoadGameScene(session);
                      return true;
                  }});
    // The text is the rest of the line, its words joined by single blanks.
    registry.Add({"set key", "set key NAME TEXT",
                  [](Session& session, const std::vector<std::string>& args, std::string& error) {
                      if (args.size() < 2) {
                          error = "expected a key name and a text";
                          return false;
                      }
                      std::string text = args[1];
                      for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
                      session.store.SetString(args[0], text);
                      return true;
                  }});
    // The first-start flag, the tutorial's step and the settings are integers: a text there reads as absent.
    registry.Add(
        {"set int", "set int NAME N", [](Session& session, const std::vector<std::string>& args, std::string& error) {
             if (!Session::WantArgs(args, 2, error)) return false;
             auto value = Session::ParseInt(args[1], INT32_MIN, INT32_MAX, error);
             if (value) session.store.SetInt(args[0], static_cast<int>(*value));
             return value.has_value();
         }});
    registry.Add(
        {"print progress", "print progress classic|picture", PrintKeyOf("DataPlayerClassic", "DataPlayerPicture")});
    registry.Add({"print save", "print save classic|picture", PrintKeyOf("SaveClassic", "SavePicture")});
}
