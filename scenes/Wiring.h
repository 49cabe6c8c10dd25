// Wiring.h: how the game scene's controllers reach each other across folders: the progress store and play tell the
// screens what changed, the swipe turns the menus' pages, the clock and the connectivity check reach the bridge and
// each other. Each hook finds its screen when it is called, so that a screen gone or made again is met as it is then.
#pragma once

class ConnectInternetManager;
class GameCtrll;
class GameManager;
class MyTime;
class TouchCtrll;

void WireProgressDisplays(GameManager& manager);
void WirePlayScreens(GameCtrll& game);
void WireMenuSwipe(TouchCtrll& touch);
void WireClockServices(MyTime& clock, ConnectInternetManager& checker);
