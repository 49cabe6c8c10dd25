// HomeScreen.cpp: the home screen with its mode buttons and links, the settings panel and the photo panel.

#include <string>

#include "art/Icons.h"
#include "board/GameCtrll.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/CropperScreen.h"
#include "scenes/Screens.h"
#include "scenes/WoodUi.h"
#include "screens/HomeCtrll.h"

using wood::Caption;
using wood::Panel;
using wood::WoodButton;

namespace {

// A pictogram of the game's own art, tinted, on `parent` at `anchor` (its pivot there too).
eng::UiImage& Icon(eng::World& world, eng::Node& parent, art::Icon icon, eng::Vec2 anchor, float size,
                   eng::Vec2 position, eng::Color color) {
    eng::UiImage& image = Panel(world, "Icon", parent, anchor, {size, size}, position, color, art::IconName(icon));
    // The icon lies on a button, so it must not take the press meant for the button beneath it.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

// The game's name in the wooden style: each letter on a tile of light wood, as on the board, one tile a little
// out of line as if sliding into place.
void BuildTitle(eng::World& world, eng::Node& root) {
    const std::string name = "Slidewood";
    constexpr float kTile = 104, kGap = 8;
    // Nine letters at 104 + 8 each make the row 1008 wide. The height of 200 leaves room for the
    // raised tile, which reaches 18 + 67.6 = 85.6 above the centre.
    eng::Node& title = wood::Rect(world, "Title", root, {0.5f, 1}, {name.size() * (kTile + kGap), 200}, {0, -160});
    // Centre of the first tile, so that the row is symmetrical about the title: -(9 - 1) * 112 / 2
    // = -448, and the last tile lands at 448. The cast comes before the sign because size() is
    // unsigned and would wrap when negated.
    const float first = -(static_cast<float>(name.size()) - 1) * (kTile + kGap) / 2;
    for (std::size_t k = 0; k < name.size(); ++k) {
        // Index 4 is the middle one of the nine letters. A name of another length would need
        // another index to keep the raised tile central.
        const float lift = k == 4 ? 18.0f : 0.0f;
        eng::UiImage& tile = Panel(world, "TitleTile", title, {0.5f, 0.5f}, {kTile, kTile * 1.3f},
                                   {first + static_cast<float>(k) * (kTile + kGap), lift}, wood::kPanelColor);
        tile.raycastTarget = false;
        Caption(world, "Letter", tile.GetNode(), {0.5f, 0.5f}, {kTile, kTile * 1.3f}, {0, 0}, 92,
                std::string(1, name[k]), wood::kInk);
    }
}

}  // namespace

// Stores the screen's root and the two level texts in `home`, and binds the buttons to it by
// reference, so the controller must outlive them. Unlike the panels below, the screen is left
// active.
void BuildHomeScreen(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::UiImage& screen = wood::Fill(world, "UI_Home", canvas, wood::kTableColor, wood::kTable);
    eng::Node& root = screen.GetNode();
    home.objUI_Home = &root;

    BuildTitle(world, root);
    Caption(world, "Subtitle", root, {0.5f, 1}, {1000, 80}, {0, -370}, 46, "a wooden sliding puzzle", wood::kLightText);

    // One row for each large button. `levelText` is the address of the controller's field that
    // receives the level caption, or null for a mode without one.
    struct Mode {
        const char* name;
        const char* label;
        art::Icon icon;
        void (HomeCtrll::*onClick)();
        eng::UiText** levelText;
    };
    const Mode modes[] = {
        {"ButtonClassic", "Classic", art::Icon::Grid, &HomeCtrll::_click_Classic, &home.textLevelClassicHome},
        {"ButtonPicture", "Picture", art::Icon::Picture, &HomeCtrll::_click_Picture, &home.textLevelPictureHome},
        {"ButtonPhoto", "My photo", art::Icon::Camera, &HomeCtrll::_click_Camera, nullptr},
    };
    // The centres run 260, -30, -320: a step of 290 for buttons 220 high, which leaves gaps of 70.
    float y = 260;
    for (const Mode& mode : modes) {
        // The member pointer is copied so that the lambda holds it by value. Capturing `mode` by
        // reference would leave the button pointing into a local array that is gone when this
        // function returns.
        auto handler = mode.onClick;
        eng::Button& button = WoodButton(world, mode.name, root, {0.5f, 0.5f}, {720, 220}, {0, y}, mode.label, 80,
                                         [&home, handler] { (home.*handler)(); });
        // The mode's picture on the left, its name and level beside it.
        Icon(world, button.GetNode(), mode.icon, {0, 0.5f}, 130, {40, 0}, wood::kCream);
        auto* label = button.GetNode().Find("Label")->GetComponent<eng::RectTransform>();
        // For a label stretched across the 720-wide button, this leaves 530, moved right by 85:
        // from 180 to 710 off the left edge, clear of the icon, which takes 40 to 170.
        label->sizeDelta = {-190, 0};
        // The name rises by 25 where a level line sits under it, and stays centred on the photo
        // button, which has none.
        label->anchoredPosition = {85, mode.levelText ? 25.0f : 0.0f};
        // The text's address goes into the controller's field through the table. "Level: 1" is
        // only what shows until other code writes the text.
        if (mode.levelText)
            *mode.levelText = &Caption(world, "Level", button.GetNode(), {0.5f, 0}, {500, 70}, {85, 20}, 44, "Level: 1",
                                       wood::kLightText);
        y -= 290;
    }

    struct Link {
        const char* name;
        const char* label;
        art::Icon icon;
        void (HomeCtrll::*onClick)();
    };
    const Link links[] = {
        {"ButtonSetting", "Settings", art::Icon::Gear, &HomeCtrll::_click_Setting},
        {"ButtonRate", "Rate", art::Icon::Star, &HomeCtrll::_click_RateGame},
        {"ButtonShare", "Share", art::Icon::Share, &HomeCtrll::_click_ShareGame},
        {"ButtonMoreGame", "More", art::Icon::More, &HomeCtrll::_click_MoreGame},
        {"ButtonYoutube", "Videos", art::Icon::Play, &HomeCtrll::_click_Youtube},
    };
    // The five centres run -420, -210, 0, 210, 420. Buttons 190 wide at a step of 210 leave gaps
    // of 20, and the row stays centred. Adding a link means moving this start too.
    float x = -420;
    for (const Link& link : links) {
        auto handler = link.onClick;
        eng::Button& button = WoodButton(
            world, link.name, root, {0.5f, 0}, {190, 170}, {x, 150}, link.label, 30,
            [&home, handler] { (home.*handler)(); }, wood::kButtonColor);
        // The link's picture above its name.
        Icon(world, button.GetNode(), link.icon, {0.5f, 1}, 74, {0, -18}, wood::kCream);
        auto* label = button.GetNode().Find("Label")->GetComponent<eng::RectTransform>();
        // Pins the name to a strip along the bottom edge, as wide as the button. It takes 12 to 72
        // from the bottom, and the icon, 74 high and 18 below the top, starts at 78, so the two do
        // not overlap.
        label->anchorMin = {0, 0};
        label->anchorMax = {1, 0};
        label->pivot = {0.5f, 0};
        label->sizeDelta = {0, 60};
        label->anchoredPosition = {0, 12};
        x += 210;
    }
}

// Builds the panel under a shade over the whole canvas, hands its parts to `home`, and leaves it
// inactive. The rows' starting look is fixed here and is not read from the stored settings.
void BuildSettingsPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::UiImage& shade = wood::Fill(world, "UI_Setting", canvas, wood::kShade);
    eng::Node& root = shade.GetNode();
    home.objUI_Setting = &root;
    // Tall enough for the promoted banner below the table, which moves up by 115 to make room for it.
    eng::Node& panel = Panel(world, "Panel", root, {0.5f, 0.5f}, {860, 1060}, {0, 0}, wood::kPanelColor).GetNode();
    Caption(world, "Title", panel, {0.5f, 1}, {800, 140}, {0, -40}, 80, "Settings", wood::kInk);
    eng::Node& table = wood::Rect(world, "SettingTable", panel, {0.5f, 0.5f}, {760, 430}, {0, 10});
    // The controller needs the table itself to move it. Raised by 115, its top comes to 340, still
    // 10 below the title's lower edge at 350, while the gap above the Close button grows from 115
    // to 230.
    home.trsfSettingTable = &table;

    // `on` and `off` are addresses of the controller's fields for the two faces of a switch.
    // Swapping them in a row would show the setting reversed.
    struct Toggle {
        const char* name;
        const char* label;
        float y;
        void (HomeCtrll::*onClick)();
        eng::Node** on;
        eng::Node** off;
    };
    // Rows 130 high at a step of 150 fill the table's height exactly: 3 * 130 + 2 * 20 = 430. A
    // fourth row needs a taller table.
    const Toggle toggles[] = {
        {"ButtonSetSounds", "Sounds", 150, &HomeCtrll::_click_SetSounds, &home.objOnSounds, &home.objOffSounds},
        {"ButtonSetMusic", "Music", 0, &HomeCtrll::_click_SetMusic, &home.objOnMusic, &home.objOffMusic},
        {"ButtonSetVibration", "Vibration", -150, &HomeCtrll::_click_SetVibration, &home.objOnVibration,
         &home.objOffVibration},
    };
    for (const Toggle& toggle : toggles) {
        Caption(world, std::string(toggle.label) + "Caption", table, {0, 0.5f}, {380, 130}, {0, toggle.y}, 60,
                toggle.label, wood::kInk);
        auto handler = toggle.onClick;
        // The button's own label stays empty because the words are on the two faces laid over it.
        eng::Button& button = WoodButton(world, toggle.name, table, {1, 0.5f}, {300, 130}, {0, toggle.y}, "", 56,
                                         [&home, handler] { (home.*handler)(); });
        eng::UiImage& on = wood::Fill(world, "On", button.GetNode(), wood::kAccentColor, wood::kButton);
        Caption(world, "Text", on.GetNode(), {0.5f, 0.5f}, {300, 130}, {0, 0}, 56, "On");
        // Both faces cover the whole button, so neither may catch the press that belongs to it.
        on.raycastTarget = false;
        eng::UiImage& off = wood::Fill(world, "Off", button.GetNode(), wood::kLockedColor, wood::kButton);
        Caption(world, "Text", off.GetNode(), {0.5f, 0.5f}, {300, 130}, {0, 0}, 56, "Off");
        off.raycastTarget = false;
        // The two faces share one place, so just one may be active at a time. The switch starts as
        // "On".
        off.GetNode().SetActive(false);
        *toggle.on = &on.GetNode();
        *toggle.off = &off.GetNode();
    }
    WoodButton(world, "ButtonCloseSetting", panel, {0.5f, 0}, {420, 150}, {0, 60}, "Close", 60, [&home] {
        home._click_CloseSetting();
    }).isBack = true;
    // Hidden once complete; the controller's `objUI_Setting` is the handle for showing it.
    root.SetActive(false);
}

// Asks before quitting. The two buttons, 340 wide and centred at -190 and 190, leave 40 between
// them.
void BuildQuitPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::UiImage& shade = wood::Fill(world, "UI_Quit", canvas, wood::kShade);
    eng::Node& root = shade.GetNode();
    home.objUI_Quit = &root;
    eng::Node& panel = Panel(world, "Panel", root, {0.5f, 0.5f}, {860, 560}, {0, 0}, wood::kPanelColor).GetNode();
    Caption(world, "Title", panel, {0.5f, 1}, {800, 140}, {0, -60}, 76, "Quit Slidewood?", wood::kInk);
    WoodButton(
        world, "ButtonQuit", panel, {0.5f, 0}, {340, 150}, {-190, 70}, "Quit", 60, [&home] { home._click_Quit(); },
        wood::kPanelDark);
    // Of the two choices, `isBack` belongs to the one that keeps the game open, never to Quit.
    WoodButton(
        world, "ButtonQuitStay", panel, {0.5f, 0}, {340, 150}, {190, 70}, "Stay", 60,
        [&home] { home._click_CloseQuit(); }, wood::kAccentColor)
        .isBack = true;
    root.SetActive(false);
}

// Offers the two sources of a photo. The panel's parts go to `home`, but the picking itself is
// done by the play controller.
void BuildCameraOrStorePanel(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::UiImage& shade = wood::Fill(world, "UI_CameraOrStore", canvas, wood::kShade);
    eng::Node& root = shade.GetNode();
    home.objUI_CameraOrStore = &root;
    eng::Node& panel = Panel(world, "Panel", root, {0.5f, 0.5f}, {860, 900}, {0, 0}, wood::kPanelColor).GetNode();
    Caption(world, "Title", panel, {0.5f, 1}, {800, 140}, {0, -40}, 70, "Your own photo", wood::kInk);
    // The play controller is looked up at each press and not captured, since this builder is not
    // given one. Without one the press does nothing. Both sources pass the same size limit.
    WoodButton(world, "ButtonCamera", panel, {0.5f, 0.5f}, {600, 170}, {0, 175}, "Camera", 64, [] {
        if (GameCtrll::instance) GameCtrll::instance->TakePhoto(kPhotoMaxSize);
    });
    WoodButton(world, "ButtonGallery", panel, {0.5f, 0.5f}, {600, 170}, {0, -25}, "Gallery", 64, [] {
        if (GameCtrll::instance) GameCtrll::instance->PickImage(kPhotoMaxSize);
    });
    // Empty at first; the controller keeps the address so that a message can be shown here. The
    // line takes the space between Gallery, which ends at -110, and Back, which begins at -240.
    home.textPhotoMessage =
        &Caption(world, "PhotoMessage", panel, {0.5f, 0.5f}, {800, 110}, {0, -170}, 36, "", wood::kInk);
    WoodButton(
        world, "ButtonBackHomeFromPhoto", panel, {0.5f, 0}, {420, 150}, {0, 60}, "Back", 60,
        [&home] { home._click_BackHome(); }, wood::kPanelDark)
        .isBack = true;
    root.SetActive(false);
}
