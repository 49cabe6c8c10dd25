// ScreenCommands.cpp: a player's presses and swipes through the real pointer, and what the screens show.
#include "sim/ScreenCommands.h"

#include <optional>
#include <sstream>
#include <string>

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GridLayout.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "screens/ChildLevelClassic.h"
#include "screens/ChildLevelPicture.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"
#include "screens/MenuPicture.h"
#include "screens/TutorialCtrll.h"
#include "sim/Session.h"

namespace {

// Acts on the screens as a player would and answers with what they show. Click finds a button by
// its node's name, scrolls it into view, checks with a raycast that a press would land on it, and
// only then queues the press and runs frames; Swipe and PressKey also drive the game through the
// input queue. The tree search goes depth first and skips inactive branches, so the first shown
// match wins. The prints read the scene's singletons, and several fail with an error while those
// are absent; PrintSounds also empties the record of plays.
eng::Node* FindShownButton(eng::Node& node, const std::string& name) {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (node.name == name && (node.GetComponent<eng::Button>() || node.GetComponent<eng::InputField>())) return &node;
    for (eng::Node* child : node.Children())
        if (eng::Node* found = FindShownButton(*child, name)) return found;
    return nullptr;
}

// A shown button by its node's name; "LevelPictureN" names the picture button of level N.
eng::Node* FindButton(Session& session, const std::string& name) {
    const std::string picture = "LevelPicture";
    // The digits after the prefix are the level, so "LevelPicture12" asks the picture menu for
    // level 12. The bare prefix, or a missing picture menu, falls through to the search by node
    // name.
    if (name.rfind(picture, 0) == 0 && name.size() > picture.size() && MenuPicture::instance) {
        std::string error;
        auto level = Session::ParseInt(name.substr(picture.size()), 1, 100000, error);
        // A tail that is no number from 1 to 100000 gives null here, as does a button that is not
        // shown. The parse error is dropped, since Click reports a null button in its own words.
        ChildLevelPicture* button =
            level ? MenuPicture::instance->GetChildLevelPicture(static_cast<int>(*level)) : nullptr;
        return button && button->GetNode().ActiveInHierarchy() ? &button->GetNode() : nullptr;
    }
    for (eng::Node* root : session.world.Roots())
        if (eng::Node* found = FindShownButton(*root, name)) return found;
    return nullptr;
}

eng::Vec2 Centre(const eng::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

// As a player scrolls a list until the button is in view: the content moves by the button's distance from
// the middle of the list, as far as the list allows.
void ScrollIntoView(eng::Node& node) {
    // Walks up from the button to the nearest vertical scroll view; horizontal ones are passed
    // over. A button outside such a list is left where it is.
    for (eng::Node* up = node.Parent(); up; up = up->Parent()) {
        auto* scroll = up->GetComponent<eng::ScrollView>();
        if (!scroll || !scroll->vertical) continue;
        // A scroll view without a viewport of its own is measured by its own node's rectangle.
        auto* viewRect = (scroll->viewport ? scroll->viewport : up)->GetComponent<eng::RectTransform>();
        auto* rect = node.GetComponent<eng::RectTransform>();
        eng::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        if (!viewRect || !rect || !canvas) return;
        // The distance is in screen pixels, while the content position is in canvas units, hence
        // the division by the scale factor. With the list's middle at 500, the button's at 300 and
        // a scale of 2, the offset is 200 and position.y grows by 100.
        const float offset = Centre(viewRect->ScreenRect()).y - Centre(rect->ScreenRect()).y;
        eng::Vec2 position = scroll->ContentPosition();
        position.y += offset / canvas->ScaleFactor();
        scroll->SetContentPosition(position);
        // Ends any movement left from an earlier scroll, which could carry the button away from
        // the point that Click is about to measure.
        scroll->StopMovement();
        return;
    }
}

// Fails before queuing any input if the button is missing, has no rectangle or cannot be hit, so a
// failed click presses nothing, though the list may already have been scrolled.
bool Click(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    eng::Node* node = FindButton(session, args[0]);
    auto* rect = node ? node->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) {
        error = "no button " + args[0] + " is shown";
        return false;
    }
    ScrollIntoView(*node);
    // Measured after the scroll, because the scroll moves the button's rectangle on the screen.
    const eng::Vec2 point = Centre(rect->ScreenRect());
    const eng::Rect screen{0, 0, static_cast<float>(session.world.screenWidth),
                           static_cast<float>(session.world.screenHeight)};
    eng::Node* hit = screen.Contains(point) ? eng::RaycastUi(session.world, point) : nullptr;
    // A hit on a child, such as the button's label, counts as a hit on the button; anything else
    // lies over it and would take the press. With no hit at all, the message leaves out the "by"
    // part.
    if (!hit || (hit != node && !hit->IsDescendantOf(node))) {
        error = "the button " + args[0] + " is out of view or covered" + (hit ? " by " + hit->name : "");
        return false;
    }
    // A press on one frame and its release on the next, as a mouse click reaches the game.
    session.input.PressAt(point);
    session.input.ReleaseAt(point);
    session.Frames(2);
    return true;
}

// Drags across the middle of the screen with press, move and release on three separate frames, so
// the game sees the pointer down at the start before it sees it at the far end.
bool Swipe(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (args[0] != "left" && args[0] != "right") {
        error = "expected left or right, got \"" + args[0] + "\"";
        return false;
    }
    const float w = static_cast<float>(session.world.screenWidth), y = session.world.screenHeight * 0.5f;
    const bool isLeft = args[0] == "left";
    // The drag covers 60 percent of the width: on a screen 1000 wide, left goes from 800 to 200
    // and right from 200 to 800.
    const eng::Vec2 from{isLeft ? w * 0.8f : w * 0.2f, y}, to{isLeft ? w * 0.2f : w * 0.8f, y};
    eng::InputQueue& input = session.input;
    input.PressAt(from);
    session.Frames(1);
    input.MoveTo(to);
    session.Frames(1);
    input.ReleaseAt(to);
    session.Frames(1);
    return true;
}

// A key pressed and released, a frame apart, as a keyboard (or a phone's back button) gives them.
bool PressKey(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    const std::optional<eng::Key> key = eng::KeyByName(args[0]);
    if (!key) {
        error = "unknown key \"" + args[0] + "\"";
        return false;
    }
    // Both events are queued before any frame runs; the two frames then take the press and the
    // release in turn.
    session.input.KeyDown(*key);
    session.input.KeyUp(*key);
    session.Frames(2);
    return true;
}

// Needs the node and its parents active, so it tells what is really on display, whereas On looks
// at the node's own switch and ignores a hidden menu above it.
bool Shown(const eng::Node* node) { return node && node->ActiveInHierarchy(); }
// A button's group as it shows whenever its menu does.
bool On(const eng::Node* node) { return node && node->ActiveSelf(); }

// Answers one word for each screen on display, in the table's order, so a screen and a panel over
// it are both listed. The table may hold null nodes, which count as not shown.
bool PrintScreen(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    HomeCtrll* home = HomeCtrll::instance;
    if (!home) {
        error = "the game scene is not loaded (use load game first)";
        return false;
    }
    const std::pair<const char*, const eng::Node*> screens[] = {
        {"home", home->objUI_Home},
        {"menu-classic", home->objUI_MenuClassic},
        {"menu-picture", home->objUI_MenuPicture},
        {"play", home->objGamePlay},
        {"play-interface", home->objUI_GamePlay},
        {"countdown", home->objCountDownTime},
        {"win", home->objUI_Win},
        {"camera-or-store", home->objUI_CameraOrStore},
        {"settings", home->objUI_Setting},
        {"quit", home->objUI_Quit},
        {"game-over", GameCtrll::instance && GameCtrll::instance->imgPanelGameOver
                          ? &GameCtrll::instance->imgPanelGameOver->GetNode()
                          : nullptr},
        {"tutorial", TutorialCtrll::instance ? TutorialCtrll::instance->objTut : nullptr},
    };
    for (const auto& [word, node] : screens)
        if (Shown(node)) session.Answer(word);
    if (TouchCtrll* touch = TouchCtrll::instance) {
        std::ostringstream flags;
        flags << "flags swipe " << touch->isCheckLeftRight << " classic " << touch->isClassicMode << " store "
              << touch->isStoreMode;
        session.Answer(flags.str());
    }
    return true;
}

// Gives "-" for a missing or empty text, so the field is never left out of the line.
std::string TextOr(const eng::UiText* text) { return text && !text->text.empty() ? text->text : "-"; }

// The three groups exclude each other. The sum of the flags is 1 when exactly one is on; none, or
// two at once as in 1 + 0 + 1 = 2, gives "unset" instead of a guess.
template <class Button>
std::string StateWord(const Button& button) {
    const bool locked = On(button.objInfoUnlock), play = On(button.objInfoPlay), done = On(button.objInfoPlayDone);
    if (locked + play + done != 1) return "unset";
    return locked ? "locked" : play ? "playable" : "done";
}

// One line per button: level, state, the size text and the best time it shows ("-" for none).
template <class Button>
std::string ButtonLine(const Button& button, const std::string& extra) {
    const std::string state = StateWord(button);
    // The size is read from the label of the group that is on, as a locked and a playable button
    // have separate ones. A done or unset button has none here and prints "-".
    const eng::UiText* size = state == "locked"     ? button.textInfoColRow_Unlock
                              : state == "playable" ? button.textInfoColRow_Play
                                                    : nullptr;
    std::string line = std::to_string(button.Data.level) + " " + state + " " + TextOr(size);
    // Only a done button shows a best time. A playable level 12 whose label reads 4x4 thus gives
    // "12 playable 4x4 -".
    line += " " + (state == "done" ? TextOr(button.textBestTime) : std::string("-"));
    return line + extra;
}

// The extra words for a done classic button: "large" with the size text, or "preview" with the
// numbers on the tiles. They start with a blank of their own, because ButtonLine appends them as
// they are.
std::string PreviewText(const ChildLevelClassic& button) {
    if (!On(button.objInfoPlayDone)) return "";
    if (On(button.DoneVeryMuch)) return " large " + TextOr(button.textInfoColRow_PlayDone);
    // One number per tile that has a text, in the order of the grid's children; a tile without one
    // is skipped, so the list can be shorter than the grid.
    std::string numbers;
    if (button.gridJigsaw)
        for (eng::Node* tile : button.gridJigsaw->GetNode().Children())
            if (auto* text = tile->GetComponentInChildren<eng::UiText>(true)) numbers += " " + text->text;
    return " preview" + numbers;
}

bool PrintLevelButtons(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (args[0] == "classic" && MenuClassic::instance) {
        // Goes by the button's own switch, so the levels can be listed while their menu is hidden.
        for (const ChildLevelClassic* button : MenuClassic::instance->childLevelClassics)
            if (button->GetNode().ActiveSelf()) session.Answer(ButtonLine(*button, PreviewText(*button)));
        return true;
    }
    if (args[0] == "picture" && MenuPicture::instance) {
        const MenuPicture& menu = *MenuPicture::instance;
        // Only the buttons of the current tab are listed; those of another tab need a change of
        // tab first.
        for (const ChildLevelPicture* button : menu.ButtonsOfTab(menu.currentIndexTab))
            if (button->GetNode().ActiveSelf()) session.Answer(ButtonLine(*button, ""));
        return true;
    }
    // Reached for a wrong word and for a right word whose menu does not exist yet, so the message
    // has to tell the two apart.
    error = args[0] == "classic" || args[0] == "picture" ? "the game scene is not loaded (use load game first)"
                                                         : "expected classic or picture, got \"" + args[0] + "\"";
    return false;
}

// The tab chosen, where the strip of pages stands and the title it shows.
template <class Menu>
void TabLine(Session& session, const Menu& menu, const eng::UiText* title) {
    // Adding zero turns the strip's -0 at the first page into 0.
    const float x = (menu.trsfParentTabs ? menu.trsfParentTabs->localPosition.x : 0) + 0.0f;
    std::ostringstream line;
    line << "tab " << menu.currentIndexTab << " strip " << x << " title " << TextOr(title);
    session.Answer(line.str());
}

bool PrintTab(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (args[0] == "classic" && MenuClassic::instance) {
        TabLine(session, *MenuClassic::instance, MenuClassic::instance->textMenuClassic);
        return true;
    }
    if (args[0] == "picture" && MenuPicture::instance) {
        TabLine(session, *MenuPicture::instance, MenuPicture::instance->textMenuPicture);
        return true;
    }
    error = args[0] == "classic" || args[0] == "picture" ? "the game scene is not loaded (use load game first)"
                                                         : "expected classic or picture, got \"" + args[0] + "\"";
    return false;
}

// Which of the picture menu's pictures the board shows, by tab and level.
bool PrintPicture(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const GameCtrll* game = GameCtrll::instance;
    const eng::TexturePtr picture = game ? game->currentLevelInfo.pictureSource : nullptr;
    // No game and no picture on the current level both answer "none"; neither is an error, so a
    // script can use this to check that there is no picture.
    if (!picture) {
        session.Answer("picture none");
        return true;
    }
    const MenuPicture* menu = MenuPicture::instance;
    // Tabs are printed from 0 and levels from 1: the fifth picture of the second tab gives "tab 1
    // level 5". The first match ends the search, and a picture that is in no tab gives "other".
    for (std::size_t tab = 0; menu && tab < menu->listSourcePicture.size(); ++tab) {
        const std::vector<SourcePicture>& sources = menu->listSourcePicture[tab].sourcePictures;
        for (std::size_t k = 0; k < sources.size(); ++k)
            if (sources[k].IsPicture(picture)) {
                session.Answer("picture tab " + std::to_string(tab) + " level " + std::to_string(k + 1));
                return true;
            }
    }
    session.Answer("picture other");
    return true;
}

bool PrintSounds(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    std::string line = "sounds";
    for (const std::string& name : session.soundPlayer.Played()) line += " " + name;
    // Emptied once the names are read, so plays recorded before this print do not come back in a
    // later one.
    session.soundPlayer.plays.clear();
    session.Answer(line);
    return true;
}

}  // namespace

void AddScreenCommands(CommandRegistry& registry) {
    registry.Add({"click", "click NAME", Click});
    registry.Add({"swipe", "swipe left|right", Swipe});
    registry.Add({"key", "key NAME", PressKey});
    registry.Add({"print screen", "print screen", PrintScreen});
    registry.Add({"print level-buttons", "print level-buttons classic|picture", PrintLevelButtons});
    registry.Add({"print tab", "print tab classic|picture", PrintTab});
    registry.Add({"print picture", "print picture", PrintPicture});
    registry.Add({"print sounds", "print sounds", PrintSounds});
}
