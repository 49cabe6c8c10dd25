// FPSDisplay.cpp: smoothing the frame time and drawing its label.
#include "screens/FPSDisplay.h"

#include <cstdio>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace {

constexpr int kDisplayOrder = 30;  // over everything, advertisements too
const eng::Color kRed{1, 0, 0, 1};

}  // namespace

std::string FPSDisplay::Text(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", seconds * 1000, seconds > 0 ? 1 / seconds : 0.0);
    return text;
}

void FPSDisplay::Start() { GetWorld().targetFrameRate = 60; }

// The frame's own length, whatever the game clock's rate: under the game-over panel the clock stands still.
void FPSDisplay::Update() { deltaTime += (GetTime().unscaledDeltaTime - deltaTime) * 0.1; }

void FPSDisplay::Build() {
    eng::World& world = GetWorld();
    eng::World::Batch batch(world);
    canvas = &world.CreateNode("CanvasFPSDisplay");
    canvas->KeepOnSceneChange();
    canvas->AddComponent<eng::Canvas>().sortingOrder = kDisplayOrder;
    eng::Node& node = world.CreateNode("FPSDisplay", canvas);
    node.AddComponent<eng::RectTransform>().AnchorAt({0, 1});
    label = &node.AddComponent<eng::UiText>();
    label->color = kRed;
    label->alignment = eng::TextAnchor::UpperLeft;
}

// A label the screen's width wide and 2 % of its height tall, its font 4 % of the height, in screen pixels.
void FPSDisplay::LateUpdate() {
    if (!label) return;
    const eng::World& world = GetWorld();
    const float scale = canvas->GetComponent<eng::Canvas>()->ScaleFactor();
    auto& rect = *label->GetNode().GetComponent<eng::RectTransform>();
    rect.sizeDelta = {world.screenWidth / scale, static_cast<float>(2 * world.screenHeight / 100) / scale};
    label->fontSize = static_cast<float>(4 * world.screenHeight / 100) / scale;
    label->text = Text(deltaTime);
}

void FPSDisplay::OnEnable() {
    if (!canvas) Build();
    canvas->SetActive(true);
}

void FPSDisplay::OnDisable() {
    if (canvas) canvas->SetActive(false);
}

void FPSDisplay::OnDestroy() {
    // Its canvas is a root of its own: an ending world destroys it itself, perhaps already.
    if (canvas && !GetWorld().IsTearingDown()) GetWorld().Destroy(*canvas);
    canvas = nullptr;
    label = nullptr;
}
