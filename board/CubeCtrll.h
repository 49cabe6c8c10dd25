// CubeCtrll.h: one tile of the board: its index and goal, its number texts, face and edge, and its colour rules.
#pragma once

#include "board/BoardRecords.h"
#include "engine/Component.h"
#include "engine/Render.h"

class SelectObject3D;

class CubeCtrll : public eng::Component {
public:
    eng::TextMesh* textNum = nullptr;         // the number text in use, one of the next two
    eng::TextMesh* textNumClassic = nullptr;  // centred, numbers levels
    eng::TextMesh* textNumPicture = nullptr;  // small, picture levels
    int index = -1;                           // taken from the node's name while -1
    BoardPos posGoal;
    eng::SpriteRenderer* sprR_CanhWin = nullptr;  // Canh: edge; the edge highlight the win wave flashes
    eng::MeshRenderer* meshR_Cube = nullptr;
    SelectObject3D* selectObject3D = nullptr;
    bool isLastJigsaw = false;  // Jigsaw: a tile; the empty cell's, shown during a picture level's win wave

    void OnEnable() override;
    // A tile hidden (a level set up anew) ends its shake where it stood.
    void OnDisable() override {
        isLastJigsaw = false;
        StopShake();
    }

    void SetPosGoal(BoardPos pos) { posGoal = pos; }
    BoardPos GetPosGoal() const { return posGoal; }

    // Colours the tile by where it stands and tells whether it is on its goal cell.
    bool isOK();
    void CheckColor();
    void SetColorBase();
    bool IsInPlace() const;

    void SetFontSize(float size);
    // Picture numbers in the top-left corner, or centred on the cap line.
    void SetTextPicture(bool isCorner);

    void SetActiveTextPicture(bool isActive);
    // The opacity of the number in use runs to fadeValue over `time` seconds after `delay`.
    void Fade(float fadeValue, double time, double delay);
    // One flash of the edge highlight in the win wave.
    void WinPicture(double time, double delay);

    // A press on the tile, as the hint and the tutorial make it.
    void ClickJigsaw();

    // A tile pressed that cannot move says so with a short shake from side to side about where it stands; a move
    // that takes the tile ends its shake first, so that the move starts from its cell.
    void Shake();
    void StopShake();
    static constexpr double kShakeSeconds = 0.3;

private:
    float shake = -1;  // the shake's progress, 0 to 1; below 0 none
    float shakeRestX = 0;
    void SetUpNumber();
    void SetNumberColor(eng::Color color);
    bool IsWoodChange() const;
};
