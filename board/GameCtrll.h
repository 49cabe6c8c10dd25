// GameCtrll.h: the play controller: the board in play, its set-up, shuffle, moves and win, and its timers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardRecords.h"
#include "board/GenMap.h"
#include "board/PlayScreens.h"
#include "board/model/Board.h"
#include "board/model/MoveRequest.h"
#include "board/model/PathMove.h"
#include "engine/Component.h"
#include "engine/Render.h"
#include "engine/Template.h"
#include "progress/ProgressRecords.h"

class CameraPicker;
class CubeCtrll;
class GalleryPicker;
class PictureLoader;
class GameHintBoard;
class HintControl;
namespace eng {
class Node;
class UiImage;
}  // namespace eng

class GameCtrll : public eng::Component {
public:
    static inline GameCtrll* instance = nullptr;  // the first one created

    // Supplied by the scene.
    std::vector<InfoScaleLevel> infoScaleLevels;
    bool isChangeWood = false;
    std::shared_ptr<eng::Material> materialWood;
    std::shared_ptr<eng::Material> materialWoodTrue;
    std::shared_ptr<eng::Material> materialPicture;
    eng::Template preMeshCube;
    eng::Template preMeshCubePictureVuong;                 // Vuong: square; the full picture of square boards
    std::vector<eng::Template> preMeshCubePictureChuNhat;  // ChuNhat: rectangle; those of the others, by row - 4
    eng::SpriteRenderer* sprR_Parent = nullptr;
    eng::Node* trsfParentCube = nullptr;
    eng::Node* trsfParentDonePicture = nullptr;
    eng::Node* trsfGamePlay = nullptr;
    std::vector<eng::MeshRenderer*> listCube;  // the tile pool; only grows
    std::string tagUntagged = "Untagged";
    std::string tagEmpty = "Empty";
    eng::Color colorNumBase;
    eng::Color colorNumOk;
    eng::Color colorNumOk2;
    PlayScreens screens;  // the hooks to the screens around the board

    // Play state.
    int currentLevel = 0;
    LevelInfo currentLevelInfo;
    InfoScaleLevel currentInfoScaleLevel;
    eng::MeshRenderer* meshDonePicture = nullptr;
    float delta = 1;
    std::vector<RowMap> listMap;
    ChildDataClassic currentChildDataClassic;
    ChildDataPicture currentChildDataPicture;
    int move_count = 0;
    eng::RoutineHandle timerRoutine;
    eng::RoutineHandle countDownRoutine;
    eng::Vec3 startSize{0, 0, 1.625f};
    bool isComplete = false;
    bool isBusyMove = false;
    double durationMove = 0.18;
    eng::Color colorDoneStart{1, 1, 1, 0};
    double delay = 1;
    bool isRefresh = false;
    std::vector<CubeCtrll*> cubeCtrlls;
    GenMap genMap;
    BoardCell posEmpty;
    int currentSec = 0;
    int currentCountDownSec = 0;
    int currentMaxSecForSizeMap = 0;
    bool isVuong = false;  // the cached win-wave order is a square (Vuong) board's
    int currentCol = 0;
    std::vector<IndexWinPicture> listWinPicture;
    std::vector<PathMove> pathMoves;
    eng::Node* objBoxHint = nullptr;  // scene
    bool isAllowAddPathMove = true;
    bool isRunHint = false;                    // the row hint's routine is held by the hint control
    eng::UiImage* imgPanelGameOver = nullptr;  // scene
    eng::Node* objMaskGamePlay = nullptr;      // scene

    static constexpr float kScaleCube = 1.625f;

    GameCtrll();
    ~GameCtrll() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A phone pauses, hides or closes a game without asking: the unfinished board is stored each time, as
    // leaving the level stores it, but nothing is reported as lost (GameCtrllFlow.cpp).
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // The board (GameCtrll.cpp). The model holds the rules; the board node's child order follows it.
    const Board& GetBoard() const { return board; }
    BoardPos GetIndexColRow(int valueJigsaw) const;
    BoardPos GetIndexColRowEmpty() const { return {posEmpty.col, posEmpty.row}; }
    int GetIndexColEmpty() const { return posEmpty.col; }
    int GetIndexRowEmpty() const { return posEmpty.row; }
    int GetIndexEmpty() const { return posEmpty.cell; }
    void SetPosEmpty();
    std::vector<int> puzzleMapFromListRows(const Lines& rows) const { return PuzzleMapFromListRows(rows); }
    CubeCtrll* GetCubeCtrll(int index) const;
    // The centre of a cell in the board node's space.
    eng::Vec3 CellCentre(int cell, float depth) const;
    int Col() const { return currentLevelInfo.col; }
    int Row() const { return currentLevelInfo.row; }
    bool IsGameOverShown() const;

    // Set-up (GameCtrllSetup.cpp).
    void SetCurrentLevel(int level);
    void InitLevel(const LevelInfo& info);
    void InitGrid(const LevelInfo& info);
    void InitMaterial(const LevelInfo& info);
    void SetPosJigsaw(const LevelInfo& info);

    // Picture levels and photo puzzles (GameCtrllPicture.cpp): the pieces, the full picture and the win wave.
    void InitMaterialPicture(const LevelInfo& info);
    void SetWinPicture(const LevelInfo& levelInfo);
    static std::vector<int> makeIndexWinPicture(bool isReverse, int count, int index, int step);
    void WinPicture();
    void SetActiveTextPicture(bool isActive);

    // Photo puzzles (GameCtrllPhoto.cpp): a photo taken or picked, cropped to a board size and played.
    CameraPicker* cameraPicker = nullptr;    // the host's
    GalleryPicker* galleryPicker = nullptr;  // the host's
    // Without a camera the photo panel says so, with this.
    static constexpr const char* kNoCameraMessage = "There is no camera here: pick a picture from the gallery";
    void TakePhoto(int maxSize);
    void PickImage(int maxSize);
    // The same through another gallery (a file named on the command line answers as one).
    void PickImage(GalleryPicker& gallery, int maxSize);
    void PickImage(eng::TexturePtr texture);
    // Lays a given layout out in place of the board's, as the QA tool's fixed map does; false, with an error
    // line, when it is not a layout of the board in play.
    bool ReplaceLayout(const std::vector<int>& puzzleMap);

    // Shuffle (GameCtrllShuffle.cpp).
    void RandomJigsaw(int count, int col, int row);
    std::vector<int> shuffleJigsawVer2(int col, int row);

    // Moves and win (GameCtrllMoves.cpp).
    void Click_Jigsaw(int value, eng::Node* trsf);
    MoveRequest isAllowMove(int index) const;
    void MoveJigsaw(const MoveRequest& request);
    void AddPathMove(int beforeEmpty, std::vector<int> puzzleMap);
    bool isWin(int max);

    // Timers, game over and the ways a level ends (GameCtrllTimers.cpp, GameCtrllFlow.cpp).
    int GetCountDownTimeForSizeMap(int col, int row) const;
    eng::Routine RunTimer();
    eng::Routine RunCountDownTimer(bool isWait);
    void ShowPopupGameOver();
    void _click_ContinueWithADS();
    void _click_Replay();
    void _click_BackToMenu();
    void RefreshLevel();
    void NextLevel(bool isSkip);
    void TrackingLose();

    // The hints (played by the hint control): the undo hint, the row hint after a rewarded advertisement, and
    // the stop before a level is left.
    void Hint();
    void ActiveHintRow();
    void StopHintRow();
    bool IsHintRowRunning() const;
    // The row hint's trace hook: every decision of the hint passes its label here. It has no effect on play;
    // a host that wants to see the hint's reasoning listens through onDebugRed.
    void DebugRed(const std::string& str);
    std::function<void(const std::string&)> onDebugRed;

private:
    // Changed only together with the board node's children (InitLevel, PlacePuzzleMap, MoveJigsaw).
    Board board;
    std::unique_ptr<GameHintBoard> hintBoard;
    std::unique_ptr<HintControl> hintControl;

    void Win();
    // The full picture fades in over the solved board.
    void ShowDonePicture();
    // Shows the loaded picture of a photo in the cropper; with isDesign, a confirmed crop opens the photo play
    // screen and is counted as a made level.
    void CropPhoto(eng::TexturePtr picture, bool isDesign);
    void LoadAndCrop(PictureLoader& loader, const std::optional<std::string>& path, int maxSize);
    void ClosePanelGameOver();
    // Stores the board in play, its times and history, when a move was made since it was set up or restored,
    // it is not solved and it is not a photo puzzle.
    void StoreBoardInPlay();
    int MaxSecForCountDown() const;
    void ContinueNextLevel(bool isSkip);
    // Lays out a layout already checked to fit the board in play.
    void PlacePuzzleMap(const std::vector<int>& puzzleMap);
    // The nodes of the moved cells take the board's order.
    void FollowMove(const std::vector<int>& cells);
    bool FindInfoScaleLevel(int col, int row, InfoScaleLevel& found) const;
    bool IsTutorialDone() const { return !screens.isTutorialDone || screens.isTutorialDone(); }
    bool IsQaToolRunning() const { return screens.isQaToolRunning && screens.isQaToolRunning(); }
    int BoardCount() const { return currentLevelInfo.col * currentLevelInfo.row; }
};
