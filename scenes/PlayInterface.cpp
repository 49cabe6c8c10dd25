// PlayInterface.cpp: the play interface (home and menu, time, best time, size, the count-down bar, refresh, skip,
// row hint and undo) and the win panel with its effect.
#include "board/GameCtrll.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/Screens.h"
#include "scenes/WoodUi.h"
#include "screens/HomeCtrll.h"

namespace {

constexpr float kTopBarHeight = 300;

eng::UiText& InfoColumn(eng::World& world, eng::Node& frame, const char* name, const char* caption, float x) {
    wood::Caption(world, std::string(name) + "Caption", frame, {0.5f, 0.5f}, {200, 50}, {x, 30}, 32, caption,
                  wood::kInk);
    return wood::Caption(world, name, frame, {0.5f, 0.5f}, {225, 70}, {x, -22}, 44, "00:00", wood::kInk);
}

}  // namespace

void BuildPlayInterface(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::Node& ui = world.CreateNode("UI_GamePlay", &canvas);
    ui.AddComponent<eng::RectTransform>().Stretch();
    home.objUI_GamePlay = &ui;

    wood::WoodButton(world, "ButtonBackHomeInGame", ui, {0, 1}, {150, 130}, {24, -40}, "Home", 36,
                     [&home] { home._click_BackHome(); }, wood::kPanelDark);
    wood::WoodButton(world, "ButtonStage", ui, {1, 1}, {150, 130}, {-24, -40}, "Menu", 36,
                     [&home] { home._click_Stage(); }, wood::kPanelDark);
    eng::UiImage& frame = wood::Panel(world, "KhungInfo", ui, {0.5f, 1}, {690, 140}, {0, -36}, wood::kPanelColor);
    home.trsfKhungInfo = &frame.GetNode();
    home.textTimeInGame = &InfoColumn(world, frame.GetNode(), "TimeInGame", "Time", -225);
    home.textBestTimeInGame = &InfoColumn(world, frame.GetNode(), "BestTimeInGame", "Best", 0);
    home.textColRowInGame = &InfoColumn(world, frame.GetNode(), "ColRowInGame", "Size", 225);
    home.textColRowInGame->text = "";

    eng::UiImage& track = wood::Panel(world, "CountDownTime", ui, {0.5f, 1}, {900, 64}, {0, -200}, wood::kPanelDark);
    home.objCountDownTime = &track.GetNode();
    eng::UiImage& bar = wood::Fill(world, "ProcessCountDownTime", track.GetNode(), {0, 1, 0, 1});
    bar.GetNode().GetComponent<eng::RectTransform>()->sizeDelta = {-12, -12};
    bar.type = eng::ImageType::Filled;
    bar.fillMethod = eng::FillMethod::Horizontal;
    bar.raycastTarget = false;
    home.processCountDownTime = &bar;
    home.textCountDownTimeInGame = &wood::Caption(world, "CountDownTimeInGame", track.GetNode(), {0.5f, 0.5f},
                                                  {300, 64}, {0, 0}, 42, "", wood::kInk);

    home.ButtonRefreshLevel = &wood::WoodButton(world, "ButtonRefreshLevel", ui, {0.5f, 0}, {230, 150}, {-375, 130},
                                                "Refresh", 40, [&home] { home._click_RefreshLevel(); });
    wood::WoodButton(world, "ButtonSkipLevel", ui, {0.5f, 0}, {230, 150}, {-125, 130}, "Skip", 40,
                     [&home] { home._click_SkipLevel(); });
    wood::WoodButton(world, "ButtonHintRow", ui, {0.5f, 0}, {230, 150}, {125, 130}, "Row hint", 40, [] {
        if (GameCtrll::instance) GameCtrll::instance->ActiveHintRow();
    }, wood::kAccentColor);
    wood::WoodButton(world, "ButtonUndo", ui, {0.5f, 0}, {230, 150}, {375, 130}, "Undo", 40, [] {
        if (GameCtrll::instance) GameCtrll::instance->Hint();
    });
}

void BuildWinPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::UiImage& backdrop = wood::Fill(world, "UI_Win", canvas, {0, 0, 0, 0});
    eng::Node& root = backdrop.GetNode();
    // The backdrop leaves the top bar free: its home and menu buttons are the ways out besides the next level.
    auto* rect = root.GetComponent<eng::RectTransform>();
    rect->sizeDelta = {0, -kTopBarHeight};
    rect->anchoredPosition = {0, -kTopBarHeight / 2};
    home.objUI_Win = &root;
    home.parentUI_Win = &backdrop;
    eng::UiImage& panel = wood::Panel(world, "PanelWin", root, {0.5f, 0.5f}, {860, 640}, {0, -480},
                                      wood::kPanelColor.WithAlpha(0));
    home.UI_Win.push_back(&panel);
    eng::Node& p = panel.GetNode();
    home.textTitleWin = &wood::Caption(world, "TitleWin", p, {0.5f, 1}, {800, 120}, {0, -20}, 84, "Well done!",
                                       wood::kInk.WithAlpha(0));
    home.textTimeWin = &wood::Caption(world, "TimeWin", p, {0.5f, 1}, {300, 90}, {-180, -170}, 70, "",
                                      wood::kInk.WithAlpha(0));
    home.textBestTimeWin = &wood::Caption(world, "BestTimeWin", p, {0.5f, 1}, {300, 90}, {180, -170}, 70, "",
                                          wood::kInk.WithAlpha(0));

    eng::Node& base = wood::Rect(world, "BaseNextLevel", p, {0.5f, 0}, {800, 200}, {0, 40});
    home.objBaseNextLevel = &base;
    eng::Button& next = wood::WoodButton(world, "ButtonNextLevel", base, {0.5f, 0.5f}, {480, 170}, {0, 0}, "Next level",
                                         56, [&home] { home._click_NextLevel(); }, wood::kAccentColor.WithAlpha(0));
    home.testNextLevel = next.GetNode().Find("Label")->GetComponent<eng::UiText>();
    home.UI_Win.push_back(next.GetNode().GetComponent<eng::UiImage>());

    eng::Node& photo = wood::Rect(world, "NextLevelCamOrStore", p, {0.5f, 0}, {800, 200}, {0, 40});
    home.objNextLevelCamOrStore = &photo;
    eng::Button& again = wood::WoodButton(world, "ButtonNewPhoto", photo, {0.5f, 0.5f}, {560, 170}, {0, 0},
                                          "New photo", 56, [&home] { home._click_NextLevel(); },
                                          wood::kAccentColor.WithAlpha(0));
    home.textCamOrStore = again.GetNode().Find("Label")->GetComponent<eng::UiText>();
    home.UI_Win.push_back(again.GetNode().GetComponent<eng::UiImage>());
    for (eng::UiText* text : {home.testNextLevel, home.textCamOrStore}) text->color = text->color.WithAlpha(0);
    photo.SetActive(false);
    root.SetActive(false);
}
