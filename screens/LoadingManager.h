// LoadingManager.h: the loading screen: its progress bar and percentage, the service objects it wakes, and the
// loading sequence that loads the game scene in the background, waits (never for ever) for the services, lets the
// opening app-open advertisement show, and lets the game scene take over.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/Component.h"

namespace eng {
class Node;
class UiImage;
class UiText;
struct AsyncLoad;
}  // namespace eng

class LoadingManager : public eng::Component {
public:
    static inline LoadingManager* instance = nullptr;  // the first stays

    // How long the loader waits for the mediation to start it, and for the services, in real seconds: a service
    // that never answers must not keep the game on the loading screen.
    static constexpr double kStartTimeOut = 10;
    static constexpr double kServicesTimeOut = 10;
    static constexpr int kAppOpenSteps = 600;  // steps of 0.01 s waiting for the app-open request
    static constexpr double kStep = 0.01;

    eng::UiImage* loadingImg = nullptr;  // the bar, a filled image; may be absent
    eng::UiText* textProcess = nullptr;  // the percentage; may be absent
    std::vector<eng::Node*> objADS;      // the service objects, woken three frames after the start
    int sceneToLoad = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Waits 0.5 s, then loads the game scene with the loading sequence. The sequence runs once, whoever asks
    // first (the mediation once it has started, or the loader itself when it never does); a later call finds it
    // started.
    void LoadScene();
    void LoadSceneStart() { LoadScene(); }
    bool IsLoadingStarted() const { return isLoadingStarted; }
    // Shows v (0 to 1) on the bar and as "{0}%".
    void ShowProgress(float v);
    // Every value shown, in order (the bar never goes back).
    const std::vector<float>& Shown() const { return shown; }

private:
    eng::Routine StartSequence();
    eng::Routine LoadingSequence(int scene);
    bool AreServicesReady() const;
    float Draw(float low, float high);

    bool isLoadingStarted = false;
    bool isWithoutMediation = false;  // the loader started itself: no opening advertisement
    std::vector<float> shown;
    // The loader's own draws: the game's seeded random numbers stay as they were.
    std::mt19937 draws;
    std::shared_ptr<eng::AsyncLoad> load;
};
