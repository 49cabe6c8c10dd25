// CommunityCommands.cpp: steering the review and installation fakes, calling the bridge's links, printing.
#include "sim/CommunityCommands.h"

#include "services/BridgeController.h"
#include "sim/Session.h"

namespace {

// Accepts exactly one word and checks it before touching the session, so a wrong word leaves the
// fake's earlier setting as it was.
bool Review(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (args[0] != "ok" && args[0] != "fail") {
        error = "expected ok or fail, got \"" + args[0] + "\"";
        return false;
    }
    // Only the two accepted words get this far, so comparing with "fail" alone settles both cases.
    session.review.isRequestFailing = args[0] == "fail";
    return true;
}

// Replaces the whole set instead of adding to it: "installed a b" followed by "installed c" leaves
// just c. With no IDs the set becomes empty, which is why the argument count is not checked.
bool Installed(Session& session, const std::vector<std::string>& args, std::string&) {
    session.installations.installed = {args.begin(), args.end()};
    return true;
}

bool Bridge(Session&, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    // The instance is tested before the word is looked up, so without the game scene even a
    // misspelt operation is answered with the missing scene.
    BridgeController* bridge = BridgeController::instance;
    if (!bridge) {
        error = "the game scene is not loaded (use load game first)";
        return false;
    }
    // The lambdas capture nothing, so they convert to plain function pointers. A new operation
    // also has to be added to the error text below and to the usage text given at registration.
    const struct {
        const char* word;
        void (*call)(BridgeController&);
    } operations[] = {
        {"rate", [](BridgeController& b) { b.RateGame(); }},
        {"share", [](BridgeController& b) { b.ShareGame(); }},
        {"moregames", [](BridgeController& b) { b.Moregames(); }},
        {"youtube", [](BridgeController& b) { b.ShowYoutube(); }},
        {"install", [](BridgeController& b) { b.InstallGame(); }},
    };
    for (const auto& operation : operations)
        if (args[0] == operation.word) {
            operation.call(*bridge);
            return true;
        }
    error = "expected rate|share|moregames|youtube|install, got \"" + args[0] + "\"";
    return false;
}

bool PrintOpened(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const auto& requests = session.opener.requests;
    // Starts at the first request not printed before: with five requests and a mark of 3, it
    // answers those at indexes 3 and 4. If nothing is new, it answers nothing and still succeeds.
    for (std::size_t i = std::min(session.openedPrinted, requests.size()); i < requests.size(); ++i)
        session.Answer(requests[i]);
    // The mark moves only after the loop has used its old value; the next call continues from
    // here.
    session.openedPrinted = requests.size();
    return true;
}

bool PrintReview(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    session.Answer("review requests " + std::to_string(session.review.requests) + " shown " +
                   std::to_string(session.review.launches));
    return true;
}

}  // namespace

void AddCommunityCommands(CommandRegistry& registry) {
    registry.Add({"review", "review ok|fail", Review});
    registry.Add({"installed", "installed [ID ...]", Installed});
    registry.Add({"bridge", "bridge rate|share|moregames|youtube|install", Bridge});
    registry.Add({"print opened", "print opened", PrintOpened});
    registry.Add({"print review", "print review", PrintReview});
}
