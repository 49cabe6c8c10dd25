// HintCommands.cpp: hint, undo and print trace: the two hints played to their end on the real board.
#include "sim/HintCommands.h"

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "platform/FakeMediationSdk.h"
#include "sim/BoardCommands.h"
#include "sim/Session.h"

namespace {

// The trace labels the board has passed to its hook; kept across scene changes, like the session's services.
class HintTrace : public eng::Component {
public:
    std::vector<std::string> labels;
};

constexpr const char* kTraceNode = "SimHintTrace";

HintTrace& TraceOf(Session& session) {
    eng::Node* node = session.world.FindNode(kTraceNode);
    if (!node) {
        node = &session.world.CreateNode(kTraceNode);
        node->KeepOnSceneChange();
        node->AddComponent<HintTrace>();
    }
    return *node->GetComponent<HintTrace>();
}

// Notes the moves the board counts, frame by frame. A move leaves the empty tile on the cell that was tapped
// (a tap on the empty cell itself leaves it there too), and a hint taps at most once a frame, so after each
// frame the empty tile's cell names the tap that counted.
class MoveWatch {
public:
    explicit MoveWatch(const GameCtrll& game) : game(game), seen(game.move_count) {}

    bool Note(std::vector<int>& taps, std::string& error) {
        const int moves = game.move_count - seen;
        seen = game.move_count;
        if (moves > 1) {
            error = std::to_string(moves) + " moves in one frame: the taps cannot be told apart";
            return false;
        }
        if (moves == 1) taps.push_back(game.listCube[game.Col() * game.Row() - 1]->GetNode().GetSiblingIndex());
        return true;
    }

private:
    const GameCtrll& game;
    int seen;  // a counter cleared meanwhile (a lost level) starts the count again
};

bool IsBoxHintShown(const GameCtrll& game) { return game.objBoxHint && game.objBoxHint->ActiveSelf(); }

// Steps frames while `playing` holds, noting the moves; false when it still holds after kMaxHintFrames.
template <class Playing>
bool PlayOut(Session& session, MoveWatch& watch, Playing playing, const char* what, std::vector<int>& taps,
             std::string& error) {
    if (!watch.Note(taps, error)) return false;
    for (int frame = 0; playing(); ++frame) {
        if (frame == kMaxHintFrames) {
            error = std::string("the ") + what + " had not ended after " + std::to_string(kMaxHintFrames / 60) + " s";
            return false;
        }
        session.Frames(1);
        if (!watch.Note(taps, error)) return false;
    }
    return true;
}

// The board in play with its trace routed to the session, and no hint playing.
GameCtrll* ReadyForHint(Session& session, std::string& error) {
    if (!NeedBoard(error)) return nullptr;
    GameCtrll* game = GameCtrll::instance;
    // The hints' buttons and keys belong to the play screen: a board left behind takes no hint.
    if (!game->GetNode().ActiveInHierarchy()) {
        error = "no level is in play";
        return nullptr;
    }
    if (IsBoxHintShown(*game)) {
        error = "a hint is playing";
        return nullptr;
    }
    ListenToTrace(session);
    return game;
}

Handler Play(bool (*run)(Session&, std::vector<int>&, std::string&)) {
    return [run](Session& session, const std::vector<std::string>& args, std::string& error) {
        std::vector<int> taps;
        return Session::WantArgs(args, 0, error) && run(session, taps, error);
    };
}

}  // namespace

bool RunRowHint(Session& session, std::vector<int>& taps, std::string& error) {
    GameCtrll* game = ReadyForHint(session, error);
    if (!game) return false;
    FakeMediationSdk& ads = session.mediation;
    const bool wasGrant = ads.isGrant;
    ads.isGrant = true;
    MoveWatch watch(*game);
    game->ActiveHintRow();  // the reward arrives at once, and the hint may tap before the first frame
    ads.isGrant = wasGrant;
    return PlayOut(
        session, watch, [game] { return game->IsHintRowRunning(); }, "row hint", taps, error);
}

bool RunUndoHint(Session& session, std::vector<int>& taps, std::string& error) {
    GameCtrll* game = ReadyForHint(session, error);
    if (!game) return false;
    MoveWatch watch(*game);
    game->Hint();
    return PlayOut(
        session, watch, [game] { return IsBoxHintShown(*game); }, "undo hint", taps, error);
}

void ListenToTrace(Session& session) {
    HintTrace& trace = TraceOf(session);
    if (GameCtrll::instance)
        GameCtrll::instance->onDebugRed = [&trace](const std::string& label) { trace.labels.push_back(label); };
}

std::vector<std::string> TakeTrace(Session& session) {
    ListenToTrace(session);
    std::vector<std::string> labels;
    labels.swap(TraceOf(session).labels);
    return labels;
}

void AddHintCommands(CommandRegistry& registry) {
    registry.Add({"hint", "hint", Play(RunRowHint)});
    registry.Add({"undo", "undo", Play(RunUndoHint)});
    registry.Add(
        {"print trace", "print trace", [](Session& session, const std::vector<std::string>& args, std::string& error) {
             if (!Session::WantArgs(args, 0, error)) return false;
             for (const std::string& label : TakeTrace(session)) session.Answer(label);
             return true;
         }});
}
