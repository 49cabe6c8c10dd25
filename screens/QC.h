// QC.h: the quality-check tool, present only when the game is started for checks: while it exists no history is
// kept, stored boards are not restored, the row hint takes its step time and a picture level its fixed layout. Its
// keys hide parts of the play screen for screenshots, zoom, refresh and show the picture numbers; its fields jump
// to a picture level on a layout, fix the next layout and time the hint; its browser turns a picture file into a
// photo puzzle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Render.h"
#include "engine/Template.h"

class PictureLoader;
namespace eng {
class Camera;
class GridLayout;
class InputField;
class Node;
class RectTransform;
class UiImage;
}  // namespace eng

class QC : public eng::Component {
public:
    static inline QC* instance = nullptr;  // the last one created

    // The zoom keys never bring the camera closer than this: a size of 0 or less would show nothing.
    static constexpr float kMinCameraSize = 0.5f;
    static constexpr float kZoomStep = 0.01f;
    // How far a toggled node goes: off any screen.
    static constexpr float kOffScreenY = 99999;
    // The browser's cells show pictures decoded no larger than this; the chosen one is loaded in full.
    static constexpr int kThumbnailSize = 256;
    static constexpr int kPictureMaxSize = 2048;
    // The node of a cell that shows its picture.
    static constexpr const char* kCellPicture = "Picture";

    // A remembered vertical position: taken at a node's first toggle, whatever it is (0 too).
    struct RememberedY {
        float y = 0;
        bool isRemembered = false;
    };

    // Supplied by the scene.
    eng::InputField* inputLevel = nullptr;
    eng::InputField* inputShuffleMap = nullptr;
    eng::InputField* inputTimeStepHint = nullptr;
    eng::Node* trsfButtonBackHome = nullptr;
    eng::Node* trsfButtonStage = nullptr;
    eng::Node* trsfButtonRefresh = nullptr;
    eng::Node* trsfButtonSkip = nullptr;
    eng::Node* trsfInfoIngame = nullptr;
    eng::Camera* cam = nullptr;
    eng::Node* objScrollViewImg = nullptr;
    eng::GridLayout* gridImg = nullptr;  // its first cell, made from preCellImg, is the one the others copy
    eng::RectTransform* rectGridImg = nullptr;
    eng::Template preCellImg;             // a cell: its picture is the image of its node kCellPicture
    std::vector<eng::UiImage*> listImgs;  // one per cell, in cell order
    // The host's picture decoding and the folder the browser reads.
    PictureLoader* pictureLoader = nullptr;
    std::string pictureFolder;

    RememberedY oriY_ButtonBackHome, oriY_ButtonStage, oriY_ButtonRefresh, oriY_ButtonSkip, oriY_InfoIngame;
    bool isActiveTextPicture = true;
    bool isFixMap = false;
    bool isQC = false;  // the QA screen mode: the canvases fit the screen's height
    std::vector<int> puzzleMap;
    std::string folderPath;
    std::vector<std::string> filePathsJpg, filePathsPng;
    std::vector<std::string> listPaths;  // the file of each cell, in cell order

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Calls back with the step time typed in its field, when that is a finite decimal number of 0 or more.
    void GetTimeStepHint(const std::function<void(double)>& callBack) const;
    // The level field: "N" opens picture level N shuffled, "N-V1-…-Vn" on that layout.
    void GoToLevel();
    // The layout field: fixes the next picture layout and refreshes the level in play.
    void ShuffleMap();
    // Fills the browser with the pictures of the folder, jpg files first.
    void LoadAllImgFromAssets();
    // The picture of a file, decoded no larger than maxSize; none, logged, when it does not decode.
    eng::TexturePtr LoadImg(const std::string& pathName, int maxSize,
                            const std::function<void(eng::TexturePtr)>& onLoadingCompleted = {}) const;
    // A cell pressed: its picture becomes a photo puzzle through the cropper.
    void SelectImg(eng::Node* trsf);

    // A layout text's pieces as tile indices: every piece a whole number from 1 to the count of pieces, each
    // once, and, when the board's size is given, as many as its cells and a layout that sliding can solve.
    // None, with `error` saying why, otherwise.
    static std::optional<std::vector<int>> ParseLayout(const std::vector<std::string>& pieces, int col, int row,
                                                       std::string& error);
    static std::vector<std::string> Split(const std::string& text);

private:
    void ToggleOffScreen(eng::Node* node, RememberedY& remembered);
    bool IsLevelInPlay() const;
};
