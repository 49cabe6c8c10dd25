// LoadingManager.cpp: the loading screen's start, the paced progress, the bounded waits for the services and the
// opening app-open advertisement.
#include "screens/LoadingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Instance.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/ConnectInternetManager.h"
#include "services/RemoteConfig.h"

// Drives the loading screen through two routines. The first wakes the service objects and waits
// for someone to call LoadScene, calling it itself when the time runs out; a flag lets the loading
// run only once. The second loads the scene with its activation held back, moves the bar in three
// stretches, and waits a bounded time for the services and the opening advertisement. Only when
// the bar is full does it allow the scene to take over.
void LoadingManager::Awake() {
    if (!eng::KeepFirst(instance, this)) GetWorld().Destroy(GetNode());
}

void LoadingManager::OnDestroy() { eng::Release(instance, this); }

void LoadingManager::Start() {
    // Seeded from the count of starts: the bar differs from start to start and repeats for the same store.
    draws.seed(static_cast<unsigned>(GetWorld().store.GetInt(AdmobController::kKeyAmountOpen, 0)) + 1);
    StartRoutine(StartSequence());
}

void LoadingManager::ShowProgress(float v) {
    shown.push_back(v);
    if (textProcess) textProcess->text = std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
    if (loadingImg) loadingImg->fillAmount = v;
}

// The distribution needs low <= high, so a high bound below low is raised to it and the draw
// yields low.
float LoadingManager::Draw(float low, float high) {
    return std::uniform_real_distribution<float>(low, std::max(low, high))(draws);
}

eng::Routine LoadingManager::StartSequence() {
    eng::World& world = GetWorld();
    world.keepScreenAwake = true;
    world.targetFrameRate = 60;
    ShowProgress(0);
    for (int i = 0; i < 3; ++i) co_await eng::EndOfFrame{};
    for (eng::Node* node : objADS)
        if (node) node->SetActive(true);
    // The mediation starts the sequence once its SDK is ready; one that never reports ready must not hold the
    // game here.
    const double deadline = GetTime().realtimeSinceStartup + kStartTimeOut;
    auto startedOrLate = [this, deadline] { return isLoadingStarted || GetTime().realtimeSinceStartup >= deadline; };
    co_await eng::WaitUntil(startedOrLate);
    if (!isLoadingStarted) {
        eng::Log::Warning("The mediation did not start the loading: it goes on without it, as offline");
        // Set before LoadScene, and read much later by LoadingSequence, where it forces the
        // offline path even if the services are ready by then.
        isWithoutMediation = true;
        LoadScene();
    }
}

void LoadingManager::LoadScene() {
    if (isLoadingStarted) return;
    // Set before the routine starts, so a further call, even one made while it is starting,
    // returns above.
    isLoadingStarted = true;
    StartRoutine(LoadingSequence(sceneToLoad));
}

bool LoadingManager::AreServicesReady() const {
    const ConnectInternetManager* checker = ConnectInternetManager::instance;
    const BridgeController* bridge = BridgeController::instance;
    // The connectivity flag means something only once the first check has answered.
    return checker && checker->isFirst && !checker->IsChecking() && RemoteConfig::instance && bridge &&
           bridge->isCheckFirebase;
}

eng::Routine LoadingManager::LoadingSequence(int scene) {
    co_await eng::WaitSeconds(0.5);
    ShowProgress(0);
    load = GetWorld().Scenes().LoadAsync(scene);
    load->allowSceneActivation = false;
    // The first stretch ends at a drawn point. With p0 = 0.4 the loop below climbs from 0 to 0.4
    // in 101 steps of at least 0.01 s, so it takes about a second or more however fast the load
    // is.
    const float p0 = Draw(0.08f, 0.58f);
    for (int i = 0; i <= 100; ++i) {
        ShowProgress(p0 * i / 100);
        co_await eng::WaitSeconds(kStep);
    }
    // At least 0.03 above p0, so the bar keeps moving forward: p0 = 0.4 allows 0.43 to 0.68.
    const float p1 = Draw(p0 + 0.03f, 0.68f);
    do {
        // The factor stretches a load progress of 0.9 to a full share. With p0 = 0.4, p1 = 0.6 and
        // a progress of 0.45, half the stretch is done and the bar shows 0.5.
        ShowProgress(p0 + (p1 - p0) * std::min(1.0f, load->progress * 1.11111f));
        co_await eng::NextFrame{};
    } while (load->progress < 0.9f);

    const double deadline = GetTime().realtimeSinceStartup + kServicesTimeOut;
    auto readyOrLate = [this, deadline] { return AreServicesReady() || GetTime().realtimeSinceStartup >= deadline; };
    co_await eng::WaitUntil(readyOrLate);
    // Asked again because the wait also ends at the deadline.
    const bool isReady = AreServicesReady();
    if (!isReady) eng::Log::Warning("The services did not answer in time: the game goes on as offline");
    // The order matters: isReady proves that the checker and the bridge exist, so the checker can
    // be dereferenced here and the bridge below.
    const bool isOnline = isReady && !isWithoutMediation && ConnectInternetManager::instance->isOnline;
    eng::Log::Info(std::string("isOnline: ") + (isOnline ? "True" : "False"));
    BridgeController* bridge = BridgeController::instance;
    if (isOnline && bridge->CanShowAOA.Get()) {
        auto admobSet = [] { return BridgeController::instance && BridgeController::instance->Admob; };
        const double admobDeadline = GetTime().realtimeSinceStartup + kServicesTimeOut;
        auto admobOrLate = [&admobSet, this, admobDeadline] {
            return admobSet() || GetTime().realtimeSinceStartup >= admobDeadline;
        };
        co_await eng::WaitUntil(admobOrLate);
        AdmobController* admob = admobSet() ? BridgeController::instance->Admob : nullptr;
        int steps = 0;
        // At most 600 steps of 0.01 s, so roughly 6 s or more. The pointer is fetched anew after
        // each wait, as the bridge or its Admob may have changed meanwhile.
        while (admob && !admob->isDoneRequest && steps < kAppOpenSteps) {
            co_await eng::WaitSeconds(kStep);
            ++steps;
            admob = BridgeController::instance ? BridgeController::instance->Admob : nullptr;
        }
        if (!admob || !admob->isDoneRequest) {
            eng::Log::Info("TIME OUT!");
        } else if (GetWorld().store.GetInt(AdmobController::kKeyAmountOpen, 0) >=
                   BridgeController::instance->CountShowAOA.Get()) {
            admob->ShowAppOpenAd("opengame_aoa");
        }
    }
    // The last stretch runs from p1 to 1 whether or not an advertisement was requested; the
    // sequence does not wait for one to close.
    for (int j = 0; j <= 100; ++j) {
        ShowProgress(p1 + (1 - p1) * j / 100);
        co_await eng::WaitSeconds(kStep);
    }
    eng::Log::Info("Active!");
    load->allowSceneActivation = true;
}
