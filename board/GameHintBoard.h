// GameHintBoard.h: the play controller seen by the hints: its board, taps through the tiles' pointer relays,
// its history and hint fields, and the bridge's rewarded advertisements.
#pragma once

#include "hints/HintAds.h"
#include "hints/HintBoard.h"

// Joins the hints to the play controller: one object serves as both their board and their source
// of advertisements, so they can work through the two interfaces without knowing GameCtrll. The
// forward declaration is enough here because the class holds just a reference.
class GameCtrll;

class GameHintBoard : public HintBoard, public HintAds {
public:
    explicit GameHintBoard(GameCtrll& game) : game(game) {}

    int Cols() const override;
    int Rows() const override;
    ColRow GetIndexColRow(int valueJigsaw) const override;
    ColRow GetIndexColRowEmpty() const override;
    bool isBusyMove() const override;
    bool isComplete() const override;
    void Tap(int cell) override;
    bool IsCellNodeActive(int cell) const override;
    void DebugRed(const std::string& label) override;
    int PathMoveCount() const override;
    int BeforeEmpty(int index) const override;
    void ClearPathMoves() override;
    void SetAllowAddPathMove(bool allow) override;
    void SetDurationMove(double seconds) override;
    bool IsBoxHintShown() const override;
    void ShowBoxHint(bool shown) override;
    bool isRunHint() const override;
    void SetRunHint(bool running) override;
    void GetTimeStepHint(const std::function<void(double)>& callBack) override;

    void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                      std::function<void()> onFailed) override;
    void LogEvent(const std::string& eventName) override;

private:
    // Not owned: the controller must outlive this object, since the board methods use the
    // reference without any check.
    GameCtrll& game;
};
