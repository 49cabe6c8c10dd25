// Wiring.h: how the game scene's controllers reach each other across folders: the progress store and play tell the
// screens what changed, the swipe turns the menus' pages. Each hook finds its screen when it is called, so that a
// screen gone or made again is met as it is then.
#pragma once

class GameCtrll;
class GameManager;
class TouchCtrll;

void WireProgressDisplays(GameManager& manager);
void WirePlayScreens(GameCtrll& game);
void WireMenuSwipe(TouchCtrll& touch);
