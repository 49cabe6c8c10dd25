// AdPanel.h: the full-screen wooden advertisement of the simulated networks: our own promotion card for one of the
// game's picture packs, a countdown in real time, then a close control (and, for a rewarded advertisement, an
// early skip that earns nothing).
#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
class UiText;
class World;
}  // namespace eng

namespace desktop {

enum class AdPanelKind { AppOpen, Interstitial, Rewarded };

class AdPanel {
public:
    // `onEnded` learns whether the countdown ran out before the player closed it. `promotion` chooses the card.
    AdPanel(eng::World& world, AdPanelKind kind, int promotion, std::function<void(bool isCompleted)> onEnded);
    ~AdPanel();
    AdPanel(const AdPanel&) = delete;
    AdPanel& operator=(const AdPanel&) = delete;

    // Moves the countdown on to the real time `now` (seconds); true when what it shows changed, so that the host
    // draws the frame.
    bool Update(double now);
    bool IsCompleted() const { return isCompleted; }
    static double CountdownSeconds(AdPanelKind kind);

private:
    void Close();
    std::string CountdownText(int seconds) const;

    eng::World& world;
    AdPanelKind kind;
    std::function<void(bool)> onEnded;
    eng::Node* canvas = nullptr;
    eng::UiText* countdown = nullptr;
    eng::Node* skip = nullptr;
    eng::Node* close = nullptr;
    double startedAt = -1;
    int shownSeconds = -1;
    bool isCompleted = false;
};

}  // namespace desktop
