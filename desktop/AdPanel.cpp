// AdPanel.cpp: the simulated advertisement's wooden panel, its promotion card and its countdown.
#include "desktop/AdPanel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "art/Pictures.h"
#include "art/Wood.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"

namespace desktop {

namespace {

constexpr int kPanelOrder = 20;       // above every screen and panel of the game
constexpr float kPictureUnits = 240;  // a picture's size on the card, in canvas units
constexpr float kCardUnits = 980;     // the card's side
const eng::Color kBackdrop{0.08f, 0.06f, 0.05f, 1};
const eng::Color kFrame{0.36f, 0.22f, 0.10f, 1};
const eng::Color kDarkGreen{0.07f, 0.22f, 0.04f, 1};  // reads at 4.5 : 1 on the card's wood

// What an advertisement card promotes: one of the game's own picture packs.
struct Promotion {
    const char* title;
    const char* tagline;
    std::vector<const char*> themes;
};

const Promotion kPromotions[] = {
    {"The Nature pack", "Hills, seas and flowers to slide back together", {"landscape", "sea", "flowers"}},
    {"The Patterns pack", "Stained glass, mosaics and mandalas in wood", {"stained glass", "mosaic", "mandala"}},
    {"The Wonders pack", "Night skies, fractals and cities, tile by tile", {"night", "fractal", "city"}},
};

// Three pictures of the promotion's themes, painted at the size they are drawn at (a scaled picture costs a
// software renderer more than the whole play screen). Shared while an advertisement shows them; once it is gone
// they go too, as the next advertisement may be minutes away.
std::vector<eng::TexturePtr> PromotionPictures(int promotion, int pixels) {
    static std::map<std::pair<int, int>, std::vector<std::weak_ptr<const eng::Texture>>> painted;
    std::vector<std::weak_ptr<const eng::Texture>>& kept = painted[{promotion, pixels}];
    std::vector<eng::TexturePtr> pictures;
    for (const auto& picture : kept)
        if (auto shown = picture.lock()) pictures.push_back(std::move(shown));
    if (!kept.empty() && pictures.size() == kept.size()) return pictures;
    pictures.clear(), kept.clear();
    const Promotion& card = kPromotions[promotion];
    for (const char* theme : card.themes) {
        for (int i = 0; i < art::PictureCount(); ++i) {
            if (art::PictureTheme(i) != theme) continue;
            auto picture = std::make_shared<eng::Texture>(art::GeneratePicture(i, pixels, pixels, 1));
            picture->name = "advertisement-" + std::to_string(i);
            kept.push_back(picture);
            pictures.push_back(std::move(picture));
            break;
        }
    }
    return pictures;
}

// The card's wood, painted at the size it is drawn at, like the pictures, and shared in the same way.
eng::TexturePtr WoodCard(int pixels) {
    static std::map<int, std::weak_ptr<const eng::Texture>> painted;
    std::weak_ptr<const eng::Texture>& kept = painted[pixels];
    if (auto card = kept.lock()) return card;
    auto wood = std::make_shared<eng::Texture>(art::GenerateWoodTile(pixels, 1, false));
    wood->name = "advertisement-card-" + std::to_string(pixels);
    kept = wood;
    return wood;
}

const char* Heading(AdPanelKind kind) {
    switch (kind) {
        case AdPanelKind::AppOpen:
            return "Welcome back to Slidewood";
        case AdPanelKind::Interstitial:
            return "Advertisement";
        case AdPanelKind::Rewarded:
            return "Watch to earn your reward";
    }
    return "";
}

}  // namespace

double AdPanel::CountdownSeconds(AdPanelKind kind) { return kind == AdPanelKind::Rewarded ? 5 : 3; }

AdPanel::AdPanel(eng::World& w, AdPanelKind k, int promotion, std::function<void(bool)> ended)
    : world(w), kind(k), onEnded(std::move(ended)) {
    const int count = static_cast<int>(std::size(kPromotions));
    const Promotion& card = kPromotions[((promotion % count) + count) % count];
    // The canvas fits the reference to the screen's width or height, whichever it chooses; at the smaller of the
    // two scales the picture is never drawn smaller than painted.
    const float scale = std::min(world.screenWidth / 1080.0f, world.screenHeight / 1920.0f);
    const int pixels = std::max(1, static_cast<int>(std::lround(kPictureUnits * scale)));
    const std::vector<eng::TexturePtr> pictures = PromotionPictures(((promotion % count) + count) % count, pixels);

    eng::World::Batch batch(world);
    // The whole panel fits on any window: the canvas grows wider or taller than it to fill the rest.
    eng::Canvas& screen = wood::ScreenCanvas(world, "CanvasAdvertisement", kPanelOrder);
    screen.isOpaqueCover = true;
    canvas = &screen.GetNode();
    canvas->KeepOnSceneChange();
    // The backdrop takes every press: nothing of the game can be touched while the advertisement is up.
    eng::Node& face = wood::Fill(world, "Advertisement", *canvas, kBackdrop).GetNode();
    wood::Caption(world, "AdvertisementTitle", face, {0.5f, 1}, {1000, 120}, {0, -170}, 54, Heading(kind),
                  wood::kCream);
    wood::Caption(world, "AdvertisementTag", face, {0, 1}, {160, 70}, {100, -60}, 34, "Ad", wood::kPanelColor);

    eng::UiImage& cardImage = wood::Panel(world, "AdvertisementCard", face, {0.5f, 0.5f}, {kCardUnits, kCardUnits},
                                          {0, 100}, wood::kPanelColor, nullptr);
    cardImage.texture = WoodCard(std::max(1, static_cast<int>(std::lround(kCardUnits * scale))));
    eng::Node& cardNode = cardImage.GetNode();
    wood::Caption(world, "AdvertisementPack", cardNode, {0.5f, 1}, {860, 120}, {0, -90}, 66, card.title, wood::kInk);
    const float step = 280;
    float x = -step * (static_cast<float>(pictures.size()) - 1) / 2;
    for (const eng::TexturePtr& picture : pictures) {
        eng::Node& frame =
            wood::Panel(world, "AdvertisementFrame", cardNode, {0.5f, 0.5f}, {264, 264}, {x, 90}, kFrame, nullptr)
                .GetNode();
        eng::UiImage& image =
            wood::Panel(world, "AdvertisementPicture", frame, {0.5f, 0.5f}, {240, 240}, {0, 0}, {1, 1, 1, 1}, nullptr);
        image.texture = picture;
        x += step;
    }
    wood::Caption(world, "AdvertisementTagline", cardNode, {0.5f, 0.5f}, {860, 120}, {0, -150}, 38, card.tagline,
                  wood::kInk);
    wood::Caption(world, "AdvertisementWhere", cardNode, {0.5f, 0}, {860, 110}, {0, 140}, 42,
                  "Free in the Picture menu", kDarkGreen);

    countdown =
        &wood::Caption(world, "AdvertisementCountdown", face, {0.5f, 0}, {860, 120}, {0, 420}, 52, "", wood::kCream);
    if (kind == AdPanelKind::Rewarded) {
        eng::Button& button = wood::WoodButton(world, "AdvertisementSkip", face, {1, 1}, {360, 120}, {-40, -40},
                                               "Skip (no reward)", 36, [this] { Close(); });
        skip = &button.GetNode();
        // The back key skips, as the phone's back button would.
        button.isBack = true;
    }
    eng::Button& closeButton = wood::WoodButton(
        world, "AdvertisementClose", face, {0.5f, 0}, {500, 160}, {0, 200},
        kind == AdPanelKind::AppOpen ? "Continue" : "Close", 60, [this] { Close(); }, wood::kAccentColor);
    closeButton.isBack = true;  // once it shows
    close = &closeButton.GetNode();
    close->SetActive(false);
}

// The canvas is a root of its own: an ending world destroys it itself, perhaps already.
AdPanel::~AdPanel() {
    if (canvas && !world.IsTearingDown()) world.Destroy(*canvas);
}

std::string AdPanel::CountdownText(int seconds) const {
    if (seconds <= 0) return kind == AdPanelKind::Rewarded ? "Reward earned" : "";
    const std::string left = std::to_string(seconds) + " s";
    return kind == AdPanelKind::Rewarded ? "Reward in " + left : "Close in " + left;
}

bool AdPanel::Update(double now) {
    if (startedAt < 0) startedAt = now;
    const double left = CountdownSeconds(kind) - (now - startedAt);
    const int seconds = left > 0 ? static_cast<int>(std::ceil(left)) : 0;
    if (seconds == shownSeconds) return false;
    shownSeconds = seconds;
    countdown->text = CountdownText(seconds);
    if (seconds == 0) {
        isCompleted = true;
        if (skip) skip->SetActive(false);
        close->SetActive(true);
    }
    return true;
}

void AdPanel::Close() {
    // Taken out first: the answer may destroy this panel.
    auto ended = std::move(onEnded);
    onEnded = nullptr;
    if (ended) ended(isCompleted);
}

}  // namespace desktop
