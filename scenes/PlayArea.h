// PlayArea.h: the play area of the game scene: board camera, board, frame, tile template and the game-over panel.
#pragma once

namespace eng {
class Node;
class World;
}  // namespace eng
class GameCtrll;
class ResizeCamJigsaw;

struct PlayArea {
    GameCtrll* game = nullptr;
    ResizeCamJigsaw* cameraFit = nullptr;  // frames the board in the area the play interface leaves it
    eng::Node* objGamePlay = nullptr;      // holds the play controller: hiding it ends the level's timers
    eng::Node* canvas = nullptr;           // the play UI's canvas
};

// Builds the play area as roots of the current scene; the caller holds a World::Batch.
PlayArea BuildPlayArea(eng::World& world);
