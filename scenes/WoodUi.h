// WoodUi.h: the wooden look of the screens: colours, sprite names, panels, buttons and captions.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace eng {
class Button;
class Canvas;
class Node;
class UiImage;
class UiText;
class World;
}  // namespace eng

namespace wood {

// The host's wooden pictures, tinted by each element's colour: the table behind the board, and the light wood of
// the tiles for panels and buttons. A host without them draws plain rounded panels of the colour.
inline constexpr const char* kTable = "table";
inline constexpr const char* kPanel = "wood";
inline constexpr const char* kButton = "wood";

inline const eng::Color kTableColor{0.30f, 0.18f, 0.09f, 1};
// Every text reads at 4.5 : 1 or more on what it stands on: ink on the light panels, cream and the light text on
// the darker woods and the table, the go-green on the light panels.
inline const eng::Color kPanelColor{0.95f, 0.78f, 0.55f, 1};
inline const eng::Color kPanelDark{0.62f, 0.42f, 0.22f, 1};
inline const eng::Color kButtonColor{0.55f, 0.36f, 0.18f, 1};
inline const eng::Color kAccentColor{0.27f, 0.52f, 0.20f, 1};
inline const eng::Color kLockedColor{0.40f, 0.30f, 0.22f, 1};
inline const eng::Color kCream{1, 0.96f, 0.88f, 1};
inline const eng::Color kInk{0.25f, 0.14f, 0.05f, 1};
inline const eng::Color kLightText{0.98f, 0.86f, 0.66f, 1};  // second lines on dark wood and on the table
inline const eng::Color kGoText{0.05f, 0.24f, 0.04f, 1};     // "Play" on a light panel
inline const eng::Color kShade{0, 0, 0, 0.55f};

// A root canvas of the game's screens, drawn in `order`: the whole 1080 x 1920 design is in view at every shape
// of the screen, the canvas growing wider or taller than it to fill the rest.
eng::Canvas& ScreenCanvas(eng::World& world, const std::string& name, int order);
// A rect placed at `anchor` of its parent (its pivot there too), moved by `position`.
eng::Node& Rect(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                eng::Vec2 position = {0, 0});
// A rect with an image; `sprite` may be empty.
eng::UiImage& Panel(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                    eng::Vec2 position, eng::Color color, const char* sprite = kPanel);
// An image filling its parent.
eng::UiImage& Fill(eng::World& world, const std::string& name, eng::Node& parent, eng::Color color,
                   const char* sprite = nullptr);
eng::UiText& Caption(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                     eng::Vec2 position, float fontSize, const std::string& text, eng::Color color = kCream);
// A wooden button with a centred caption (its node's child "Label").
eng::Button& WoodButton(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                        eng::Vec2 position, const std::string& label, float fontSize, std::function<void()> onClick,
                        eng::Color color = kButtonColor);

}  // namespace wood
