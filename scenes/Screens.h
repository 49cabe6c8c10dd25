// Screens.h: builders of the game scene's screens and panels, each wiring its nodes into the controllers.
#pragma once

namespace eng {
class Node;
class World;
}  // namespace eng
class GameCtrll;
class HomeCtrll;
class MenuClassic;
class MenuPicture;
class PlayLayout;
class TutorialCtrll;

// The home screen, the settings panel and the camera-or-gallery panel (HomeScreen.cpp).
void BuildHomeScreen(eng::World& world, eng::Node& canvas, HomeCtrll& home);
void BuildSettingsPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home);
// Asked by the back key on the home screen (HomeScreen.cpp).
void BuildQuitPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home);
void BuildCameraOrStorePanel(eng::World& world, eng::Node& canvas, HomeCtrll& home);
// The two level menus with their tabs and buttons (MenuScreens.cpp, PictureMenuScreen.cpp).
void BuildMenuClassic(eng::World& world, eng::Node& canvas, HomeCtrll& home, MenuClassic& menu);
void BuildMenuPicture(eng::World& world, eng::Node& canvas, HomeCtrll& home, MenuPicture& menu, int paintThreads);
// The play interface and the win panel (PlayInterface.cpp), their controls handed to the layout.
void BuildPlayInterface(eng::World& world, eng::Node& canvas, HomeCtrll& home, PlayLayout& layout);
void BuildWinPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home, PlayLayout& layout);
// The tutorial's darkening and hands on the board, and its cards and step controls (TutorialScene.cpp).
void BuildTutorial(eng::World& world, GameCtrll& game, TutorialCtrll& tutorial, PlayLayout& layout);
