// GameArt.cpp: painting the wood once and handing it to the renderer.
#include "desktop/GameArt.h"

#include <future>
#include <string>
#include <vector>

#include "art/Icons.h"
#include "art/Wood.h"
#include "desktop/PaintAhead.h"
#include "desktop/Sprites.h"

namespace desktop {

namespace {
// A tile is drawn at most about 200 pixels across on a tall phone screen; 128 keeps its grain fine
// without making start-up wait for pixels nobody sees.
constexpr int kTileSize = 128;
constexpr int kFrameSize = 256, kFrameBorder = 24;
constexpr float kFramePixelsPerUnit = 80;  // a moulding 0.3 world units wide
// The table is blurred by stretching anyway: a quarter of a phone screen's pixels are enough.
constexpr int kTableWidth = 270, kTableHeight = 480;
constexpr int kIconSize = 128;  // the largest icon, on a home button, is about this many pixels on a tall phone
}  // namespace

void RegisterGameArt(Sprites& sprites) {
    // The pictures every screen shows painted each on a thread of its own (the painters share nothing; where no
    // thread can be started, in turn here), so that the first frame waits for the slowest alone; handed to the
    // renderer on this thread, in the same order.
    struct Painting {
        std::string name;
        std::future<eng::Texture> texture;
        int border = 0;
        float pixelsPerUnit = 0;
    };
    std::vector<Painting> paintings;
    auto paint = [&paintings](std::string name, auto painter, int border = 0, float pixelsPerUnit = 0) {
        paintings.push_back({std::move(name), std::async(kPaintAhead, painter), border, pixelsPerUnit});
    };
    paint("wood", [] { return art::GenerateWoodTile(kTileSize, 0, false); });
    paint("wood_true", [] { return art::GenerateWoodTile(kTileSize, 0, true); });
    paint(
        "board_frame", [] { return art::GenerateWoodFrame(kFrameSize, kFrameSize, kFrameBorder); }, kFrameBorder,
        kFramePixelsPerUnit);
    for (Painting& painting : paintings)
        sprites.Register(painting.name, painting.texture.get(), painting.border, painting.pixelsPerUnit);
    // Painted again only for a new screen size: the backdrop keeps a copy at the screen's size.
    sprites.Register(
        "table", [] { return art::GenerateBackground(kTableWidth, kTableHeight); }, 0);
    // The icons are painted when a screen first shows them: a level shows none.
    for (art::Icon icon : art::kIcons)
        sprites.Register(
            art::IconName(icon), [icon] { return art::GenerateIcon(icon, kIconSize); }, 0);
}

}  // namespace desktop
