// LoadingDemo.cpp: the paced count and the load that follows it.
#include "screens/LoadingDemo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/SceneManager.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

void LoadingDemo::Start() {
    draws.seed(seed);
    LoadLevel(sceneToLoad);
}

void LoadingDemo::LoadLevel(int scene) { StartRoutine(PacedSequence(scene)); }

void LoadingDemo::Show(int percent) {
    if (textProcess) textProcess->text = std::to_string(percent) + "%";
    if (imageProcess) imageProcess->fillAmount = std::min(1.0f, static_cast<float>(percent) / 100);
}

eng::Routine LoadingDemo::PacedSequence(int scene) {
    Show(0);
    co_await eng::WaitSeconds(kFirstWait);
    const int f = 60 + std::uniform_int_distribution<int>(0, 9999)(draws) % 20;
    countedTo = f;
    // A quicker count waits longer first: 0.8 s before a count to 60, 0.04 s before one to 79.
    co_await eng::WaitSeconds(3.2 - 0.04 * f);
    // Each percentage a step after the one before. Written with the wait at the loop's foot: clang 14 (the
    // browser's build) crashes splitting this routine with the wait at its head.
    co_await eng::WaitSeconds(kCountStep);
    for (int i = 0; i < f; ++i) {
        Show(i);
        if (i + 1 < f) co_await eng::WaitSeconds(kCountStep);
    }
    co_await eng::WaitSeconds(kAfterCount);
    const std::shared_ptr<eng::AsyncLoad> load = GetWorld().Scenes().LoadAsync(scene);
    while (!load->isDone) {
        const int k = static_cast<int>(std::lround(load->progress / 0.9f * 60));
        Show(std::min(100, f + k));
        co_await eng::NextFrame{};
    }
}
