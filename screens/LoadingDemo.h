// LoadingDemo.h: the simpler loader: a paced progress display that counts up to a drawn percentage, then follows
// the background load of a scene to the end, with no waits on any service.
#pragma once

#include <random>

#include "engine/Component.h"

namespace eng {
class UiImage;
class UiText;
}  // namespace eng

class LoadingDemo : public eng::Component {
public:
    static constexpr double kFirstWait = 0.3;   // before the count starts
    static constexpr double kCountStep = 0.03;  // between two percentages of the count
    static constexpr double kAfterCount = 0.5;  // between the count and the load

    eng::UiImage* imageProcess = nullptr;  // the bar, a filled image; may be absent
    eng::UiText* textProcess = nullptr;    // the percentage; may be absent
    int sceneToLoad = 1;
    unsigned seed = 1;  // the loader's own draws: the game's seeded random numbers stay as they were

    // Loads `sceneToLoad` with the paced display.
    void Start() override;
    // The paced display, then the load of `scene`.
    void LoadLevel(int scene);

    // The percentage the count goes up to before the load starts (60 to 79), once drawn.
    int CountedTo() const { return countedTo; }

private:
    eng::Routine PacedSequence(int scene);
    void Show(int percent);

    std::mt19937 draws;
    int countedTo = -1;
};
