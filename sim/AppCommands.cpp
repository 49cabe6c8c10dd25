// AppCommands.cpp: pause, resume, focus and quit, delivered to the game as a phone's system delivers them.
#include "sim/AppCommands.h"

#include "sim/Session.h"

namespace {

Handler Deliver(void (*event)(eng::World&)) {
    return [event](Session& session, const std::vector<std::string>& args, std::string& error) {
        if (!Session::WantArgs(args, 0, error)) return false;
        event(session.world);
        return true;
    };
}

}  // namespace

void AddAppCommands(CommandRegistry& registry) {
    registry.Add({"pause", "pause", Deliver([](eng::World& world) { world.SetPaused(true); })});
    registry.Add({"resume", "resume", Deliver([](eng::World& world) { world.SetPaused(false); })});
    registry.Add(
        {"focus", "focus lost|gained", [](Session& session, const std::vector<std::string>& args, std::string& error) {
             if (!Session::WantArgs(args, 1, error)) return false;
             if (args[0] != "lost" && args[0] != "gained") {
                 error = "expected lost or gained, got \"" + args[0] + "\"";
                 return false;
             }
             session.world.SetFocus(args[0] == "gained");
             return true;
         }});
    // The script ends here (RunScript sees the closed world), as the application does.
    registry.Add({"quit", "quit", Deliver([](eng::World& world) { world.Close(); })});
}
