// PlayInterface.cpp: the play interface (home and menu, time, best time, moves, size, the count-down bar, refresh,
// skip, row hint and undo) and the win panel.
#include "board/GameCtrll.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/PlayLayout.h"
#include "scenes/Screens.h"
#include "scenes/WoodUi.h"
#include "screens/HomeCtrll.h"
#include "screens/MoveCountText.h"

namespace {

const eng::Color kCountDownGroove{0.40f, 0.26f, 0.13f, 1};
const eng::Color kCountDownHigh{0.28f, 0.46f, 0.16f, 1};
const eng::Color kCountDownMid{0.62f, 0.42f, 0.08f, 1};
const eng::Color kCountDownLow{0.70f, 0.22f, 0.12f, 1};

eng::UiText& InfoColumn(eng::World& world, eng::Node& frame, const char* name, const char* caption, float x) {
    wood::Caption(world, std::string(name) + "Caption", frame, {0.5f, 0.5f}, {170, 50}, {x, 32}, 30, caption,
                  wood::kInk);
    return wood::Caption(world, name, frame, {0.5f, 0.5f}, {170, 70}, {x, -22}, 38, "00:00", wood::kInk);
}

}  // namespace

void BuildPlayInterface(eng::World& world, eng::Node& canvas, HomeCtrll& home, PlayLayout& layout) {
    eng::Node& ui = world.CreateNode("UI_GamePlay", &canvas);
    ui.AddComponent<eng::RectTransform>().Stretch();
    home.objUI_GamePlay = &ui;
    // Where each control stands depends on the shape of the screen: the layout places them every frame.
    auto rectOf = [](eng::Button& button) { return button.GetNode().GetComponent<eng::RectTransform>(); };

    layout.buttonHome = rectOf(wood::WoodButton(
        world, "ButtonBackHomeInGame", ui, {0, 1}, {150, 130}, {24, -40}, "Home", 36,
        [&home] { home._click_BackHome(); }, wood::kPanelDark));
    eng::Button& stage = wood::WoodButton(
        world, "ButtonStage", ui, {1, 1}, {150, 130}, {-24, -40}, "Menu", 36, [&home] { home._click_Stage(); },
        wood::kPanelDark);
    stage.isBack = true;  // the play screen's way back, to its mode's menu
    layout.buttonStage = rectOf(stage);
    eng::UiImage& frame = wood::Panel(world, "KhungInfo", ui, {0.5f, 1}, {690, 140}, {0, -36}, wood::kPanelColor);
    home.trsfKhungInfo = &frame.GetNode();
    layout.info = frame.GetNode().GetComponent<eng::RectTransform>();
    home.textTimeInGame = &InfoColumn(world, frame.GetNode(), "TimeInGame", "Time", -258);
    home.textBestTimeInGame = &InfoColumn(world, frame.GetNode(), "BestTimeInGame", "Best", -86);
    eng::UiText& moves = InfoColumn(world, frame.GetNode(), "MoveInGame", "Moves", 86);
    moves.text = "0";
    frame.GetNode().AddComponent<MoveCountText>().text = &moves;
    home.textColRowInGame = &InfoColumn(world, frame.GetNode(), "ColRowInGame", "Size", 258);
    home.textColRowInGame->text = "";

    // The count-down in stained woods, moss to ochre to brick as the time runs out, on a dark groove; its text
    // reads on all of them.
    eng::UiImage& track = wood::Panel(world, "CountDownTime", ui, {0.5f, 1}, {900, 64}, {0, -200}, kCountDownGroove);
    home.objCountDownTime = &track.GetNode();
    layout.countDown = track.GetNode().GetComponent<eng::RectTransform>();
    home.colorCountDownHigh = kCountDownHigh;
    home.colorCountDownMid = kCountDownMid;
    home.colorCountDownLow = kCountDownLow;
    eng::UiImage& bar = wood::Fill(world, "ProcessCountDownTime", track.GetNode(), kCountDownHigh, wood::kPanel);
    bar.GetNode().GetComponent<eng::RectTransform>()->sizeDelta = {-12, -12};
    bar.type = eng::ImageType::Filled;
    bar.fillMethod = eng::FillMethod::Horizontal;
    bar.raycastTarget = false;
    home.processCountDownTime = &bar;
    home.textCountDownTimeInGame = &wood::Caption(world, "CountDownTimeInGame", track.GetNode(), {0.5f, 0.5f},
                                                  {300, 64}, {0, 0}, 42, "", wood::kCream);

    home.ButtonRefreshLevel = &wood::WoodButton(world, "ButtonRefreshLevel", ui, {0.5f, 0}, {230, 150}, {-375, 130},
                                                "Refresh", 40, [&home] { home._click_RefreshLevel(); });
    layout.buttons.push_back(rectOf(*home.ButtonRefreshLevel));
    layout.buttons.push_back(rectOf(wood::WoodButton(world, "ButtonSkipLevel", ui, {0.5f, 0}, {230, 150}, {-125, 130},
                                                     "Skip", 40, [&home] { home._click_SkipLevel(); })));
    layout.buttons.push_back(rectOf(wood::WoodButton(
        world, "ButtonHintRow", ui, {0.5f, 0}, {230, 150}, {125, 130}, "Row hint", 40,
        [] {
            if (GameCtrll::instance) GameCtrll::instance->ActiveHintRow();
        },
        wood::kAccentColor)));
    layout.buttons.push_back(
        rectOf(wood::WoodButton(world, "ButtonUndo", ui, {0.5f, 0}, {230, 150}, {375, 130}, "Undo", 40, [] {
            if (GameCtrll::instance) GameCtrll::instance->Hint();
        })));
    // What the controls leave the board: invisible, it only tells the board camera where to frame the board.
    layout.boardArea = wood::Rect(world, "BoardArea", ui, {0, 0}, {0, 0}).GetComponent<eng::RectTransform>();
}

void BuildWinPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home, PlayLayout& layout) {
    // The backdrop lies behind the panel only (a band at the foot of a portrait screen, the column of the play
    // buttons on a landscape one): the finished board shows bright beside it, and the home and menu buttons stay
    // the ways out besides the next level.
    eng::UiImage& backdrop = wood::Fill(world, "UI_Win", canvas, {0, 0, 0, 0});
    eng::Node& root = backdrop.GetNode();
    layout.winBackdrop = root.GetComponent<eng::RectTransform>();
    home.objUI_Win = &root;
    home.parentUI_Win = &backdrop;
    eng::UiImage& panel =
        wood::Panel(world, "PanelWin", root, {0.5f, 0.5f}, {720, 580}, {0, 0}, wood::kPanelColor.WithAlpha(0));
    home.UI_Win.push_back(&panel);
    layout.winPanel = panel.GetNode().GetComponent<eng::RectTransform>();
    eng::Node& p = panel.GetNode();
    home.textTitleWin = &wood::Caption(world, "TitleWin", p, {0.5f, 1}, {680, 110}, {0, -16}, 80, "Well done!",
                                       wood::kInk.WithAlpha(0));
    // The two times under their names; the names fade in with the rest of the panel.
    const struct {
        const char* name;
        const char* caption;
        float x;
        eng::UiText** value;
    } times[] = {{"TimeWin", "Time", -170, &home.textTimeWin}, {"BestTimeWin", "Best", 170, &home.textBestTimeWin}};
    for (const auto& time : times) {
        eng::UiText& caption = wood::Caption(world, std::string(time.name) + "Caption", p, {0.5f, 1}, {300, 50},
                                             {time.x, -130}, 38, time.caption, wood::kInk.WithAlpha(0));
        home.textWinCaptions.push_back(&caption);
        *time.value =
            &wood::Caption(world, time.name, p, {0.5f, 1}, {300, 90}, {time.x, -180}, 70, "", wood::kInk.WithAlpha(0));
    }

    eng::Node& base = wood::Rect(world, "BaseNextLevel", p, {0.5f, 0}, {680, 180}, {0, 30});
    home.objBaseNextLevel = &base;
    eng::Button& next = wood::WoodButton(
        world, "ButtonNextLevel", base, {0.5f, 0.5f}, {480, 160}, {0, 0}, "Next level", 56,
        [&home] { home._click_NextLevel(); }, wood::kAccentColor.WithAlpha(0));
    home.testNextLevel = next.GetNode().Find("Label")->GetComponent<eng::UiText>();
    home.UI_Win.push_back(next.GetNode().GetComponent<eng::UiImage>());

    eng::Node& photo = wood::Rect(world, "NextLevelCamOrStore", p, {0.5f, 0}, {680, 180}, {0, 30});
    home.objNextLevelCamOrStore = &photo;
    eng::Button& again = wood::WoodButton(
        world, "ButtonNewPhoto", photo, {0.5f, 0.5f}, {520, 160}, {0, 0}, "New photo", 56,
        [&home] { home._click_NextLevel(); }, wood::kAccentColor.WithAlpha(0));
    home.textCamOrStore = again.GetNode().Find("Label")->GetComponent<eng::UiText>();
    home.UI_Win.push_back(again.GetNode().GetComponent<eng::UiImage>());
    for (eng::UiText* text : {home.testNextLevel, home.textCamOrStore}) text->color = text->color.WithAlpha(0);
    photo.SetActive(false);
    root.SetActive(false);
}
