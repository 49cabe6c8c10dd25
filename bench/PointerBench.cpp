// PointerBench.cpp: the per-frame cost of pointer routing and of listing the UI in drawing order,
// with a level menu's worth of UI (a masked scroll list of buttons) over a large board of tiles.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/ScrollView.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "engine/World.h"

namespace {

using namespace eng;

struct Scene {
    MemoryStore store;
    World world{store};

    // `buttons` level buttons of five parts each in a masked list, and a side × side board.
    Scene(int buttons, int side) {
        Node& eye = world.CreateNode("Main Camera");
        eye.tag = "MainCamera";
        eye.localPosition = {0, 0, -10};
        eye.AddComponent<Camera>();
        for (int i = 0; i < side * side; ++i) {
            Node& tile = world.CreateNode("tile" + std::to_string(i));
            tile.localPosition = {-4.0f + 8.0f * (i % side) / side, -4.0f + 8.0f * (i / side) / side, 0};
            tile.AddComponent<BoxCollider>().size = {8.0f / side, 8.0f / side};
            tile.AddComponent<MeshRenderer>();
        }
        Node& canvas = world.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        Node& list = world.CreateNode("list", &canvas);
        list.AddComponent<RectTransform>().sizeDelta = {1000, 600};
        list.AddComponent<UiImage>();
        list.AddComponent<Mask>();
        auto& scroll = list.AddComponent<ScrollView>();
        Node& content = world.CreateNode("content", &list);
        auto& contentRect = content.AddComponent<RectTransform>();
        contentRect.AnchorAt({0.5f, 1});
        contentRect.sizeDelta = {1000, buttons * 110.0f};
        scroll.content = &content;
        for (int i = 0; i < buttons; ++i) {
            Node& button = world.CreateNode("level" + std::to_string(i), &content);
            auto& rect = button.AddComponent<RectTransform>();
            rect.AnchorAt({0.5f, 1});
            rect.anchoredPosition = {0, -110.0f * i};
            rect.sizeDelta = {900, 100};
            button.AddComponent<UiImage>();
            button.AddComponent<Button>();
            for (const char* part : {"locked", "play", "done", "size", "best"}) {
                Node& child = world.CreateNode(part, &button);
                child.AddComponent<RectTransform>().sizeDelta = {200, 50};
                child.AddComponent<UiText>().text = part;
            }
        }
    }
};

// A frame of routing while the pointer is held and moving over the board: both ray casts and the
// hover and drag hooks.
void RouteHeldPointer(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.world.input.PressPointer({540, 300});
    scene.world.Events().Process();
    scene.world.input.EndFrame();
    float x = 0;
    for (auto _ : state) {
        x = x >= 80 ? 0 : x + 1;
        scene.world.input.MovePointer({500 + x, 300});
        scene.world.Events().Process();
    }
}
BENCHMARK(RouteHeldPointer)->Args({0, 10})->Args({120, 10})->Args({400, 12})->Unit(benchmark::kMicrosecond);

// What a renderer asks for once a frame.
void ListUiInDrawingOrder(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) benchmark::DoNotOptimize(CollectUi(scene.world));
}
BENCHMARK(ListUiInDrawingOrder)->Arg(120)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
