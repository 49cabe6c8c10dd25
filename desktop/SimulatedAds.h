// SimulatedAds.h: the desktop's stand-in for a rewarded advertisement network: it loads with the fill rate and
// latency of the settings file, shows a full-screen advertisement with a countdown, and grants the reward only
// when the advertisement has run to its end.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "engine/Component.h"
#include "platform/RewardedAds.h"

namespace eng {
class Button;
class Node;
class UiText;
}  // namespace eng

namespace desktop {

class SimulatedAds : public eng::Component, public RewardedAds {
public:
    static constexpr double kShowSeconds = 5;    // how long an advertisement runs before its reward is earned
    static constexpr double kNoFillSeconds = 2;  // how long the word that nothing filled stays on the screen
    static constexpr const char* kNoFillText = "No video available \u2014 try again";

    double fillRate = 0.9;        // the share of requests that fill, 0 to 1
    double latencySeconds = 1.0;  // how long a request takes to load
    // Whether a request fills is drawn from a generator of the network's own, so that asking for an
    // advertisement leaves the game's random numbers as they were. The host seeds it: from the clock for a player,
    // fixed for a check.
    std::mt19937 fills{1};

    // Refused at once while another advertisement is loading or showing. Timed in real time, so that it runs
    // while the game's clock stands still (under the game-over panel).
    void Show(const std::string& placement, std::function<void(bool isEarned)> onClosed) override;
    void Update() override;
    // The load's wait, the countdown's seconds and the word that nothing filled are read from the clock each frame.
    bool IsAnimating() const override {
        return state == State::Loading || state == State::Showing || notice != nullptr;
    }
    void OnDestroy() override;

    bool IsBusy() const { return state != State::Idle; }

private:
    enum class State { Idle, Loading, Showing, Earned };

    void BuildPanel();
    // A request that nothing filled says so for a moment, over the game and without stopping it.
    void ShowNoFill();
    void Finish(bool isEarned);
    double Now() const;

    State state = State::Idle;
    double since = 0;  // real time at which the current state began
    std::string placement;
    std::function<void(bool)> onClosed;
    eng::Node* panel = nullptr;
    eng::UiText* title = nullptr;
    eng::UiText* countdown = nullptr;
    eng::Node* skip = nullptr;
    eng::Node* close = nullptr;
    eng::Node* notice = nullptr;  // the word that nothing filled, while it shows
    double noticeSince = 0;
};

}  // namespace desktop
