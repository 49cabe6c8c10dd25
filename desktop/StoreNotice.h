// StoreNotice.h: a banner over the game that tells the player, in plain words, what the store could not do: that
// progress cannot be saved and why, that a save file was set aside, that progress is saved again.
#pragma once

#include <string>

#include "engine/Component.h"

namespace eng {
class Node;
class UiText;
}  // namespace eng

namespace desktop {

class GuardedStore;

// On a node of its own that survives scene changes. Each new message of the store is shown until the player
// closes it; once the store is saving, a message closes by itself after a few seconds.
class StoreNotice : public eng::Component {
public:
    const GuardedStore* store = nullptr;  // set before the first frame

    void Update() override;

    // The text shown, empty while no banner is up.
    std::string Shown() const;

private:
    void Show(const std::string& text);
    void Close();

    int shownNumber = 0;
    double closeAt = -1;  // real time at which a passing message closes by itself
    eng::Node* banner = nullptr;
    eng::UiText* text = nullptr;
};

}  // namespace desktop
