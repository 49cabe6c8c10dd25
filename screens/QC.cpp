// QC.cpp: the QA tool's keys, its three fields and its picture browser.
#include "screens/QC.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "board/GameCtrll.h"
#include "board/model/PuzzleMap.h"
#include "board/model/Solvable.h"
#include "engine/GridLayout.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NumberText.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "platform/PicturePickers.h"
#include "screens/ChildLevelPicture.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuPicture.h"

namespace {

// Runs the quality-check tool from keys and text fields and turns picture files into puzzles.
// Layout text passes through Split and ParseLayout before it reaches puzzleMap; isFixMap says
// whether that layout is in force, and GoToLevel and ShuffleMap write the two together.
// LoadAllImgFromAssets keeps listPaths and listImgs in the order of the grid's cells, and
// SelectImg relies on that order to get from a pressed cell to its file.
constexpr double kToggleSeconds = 0.01;
constexpr float kGridMargin = 50;

// A whole number written with digits alone (no sign, blank or point), within int.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    // The digit test comes first because from_chars would accept a leading minus sign.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large: 99999999999 does not fit an int and gives no value.
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char outside ASCII can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void QC::Awake() {
    // The newer tool takes over, and the node of the one before it is destroyed.
    if (QC* previous = eng::KeepLast(instance, this)) GetWorld().Destroy(previous->GetNode());
}

void QC::OnDestroy() { eng::Release(instance, this); }

void QC::Start() {
    // The level field opens a picture level by its button, which the picture menu makes the first time it shows:
    // with the tool present it makes them at once, so that a level can be reached from any screen.
    if (MenuPicture::instance) MenuPicture::instance->CheckSpawn();
}

void QC::Update() {
    const eng::Input& input = GetWorld().input;
    if (input.GetKeyDown(eng::Key::Q)) ToggleOffScreen(trsfButtonBackHome, oriY_ButtonBackHome);
    if (input.GetKeyDown(eng::Key::W)) ToggleOffScreen(trsfInfoIngame, oriY_InfoIngame);
    if (input.GetKeyDown(eng::Key::E)) ToggleOffScreen(trsfButtonRefresh, oriY_ButtonRefresh);
    if (input.GetKeyDown(eng::Key::R)) ToggleOffScreen(trsfButtonStage, oriY_ButtonStage);
    if (input.GetKeyDown(eng::Key::T)) ToggleOffScreen(trsfButtonSkip, oriY_ButtonSkip);
    // The zoom keys are read as held and act every frame, unlike the others, which act once per
    // press.
    if (cam && input.GetKey(eng::Key::U)) cam->orthographicSize += kZoomStep;
    if (cam && input.GetKey(eng::Key::I))
        cam->orthographicSize = std::max(kMinCameraSize, cam->orthographicSize - kZoomStep);
    if (input.GetKeyDown(eng::Key::P)) {
        if (IsLevelInPlay() && HomeCtrll::instance)
            HomeCtrll::instance->_click_RefreshLevel();
        else
            eng::Log::Warning("QC: there is no level in play to refresh");
    }
    if (input.GetKeyDown(eng::Key::O) && inputLevel)
        inputLevel->GetNode().SetActive(!inputLevel->GetNode().ActiveSelf());
    if (input.GetKeyDown(eng::Key::K)) {
        // The flag flips even without a board, so it keeps the last choice either way.
        isActiveTextPicture = !isActiveTextPicture;
        if (GameCtrll::instance) GameCtrll::instance->SetActiveTextPicture(isActiveTextPicture);
    }
    if (input.GetKeyDown(eng::Key::L)) {
        eng::Log::Error("LoadAllImgFromAssets");
        LoadAllImgFromAssets();
    }
}

void QC::ToggleOffScreen(eng::Node* node, RememberedY& remembered) {
    if (!node) return;
    // Taken only once, so that a later toggle cannot store the off-screen place as the home
    // position.
    if (!remembered.isRemembered) remembered = {node->localPosition.y, true};
    // Only a node exactly at its remembered height goes away; from anywhere else it comes back.
    // With 120 remembered, the first press sends it to 99999 and the next returns it to 120.
    const float to = node->localPosition.y == remembered.y ? kOffScreenY : remembered.y;
    GetWorld().tweens.MoveLocalAxis(*node, 1, to, kToggleSeconds);
}

// A board that exists but has no columns yet does not count as a level in play.
bool QC::IsLevelInPlay() const { return GameCtrll::instance && GameCtrll::instance->Col() > 0; }

void QC::GetTimeStepHint(const std::function<void(double)>& callBack) const {
    if (!inputTimeStepHint || !callBack) return;
    const std::string& text = inputTimeStepHint->text;
    // A plain decimal, as the field's keys write one: no exponent.
    const std::optional<double> read =
        text.find_first_of("eE") == std::string::npos ? eng::ReadDecimal(text) : std::nullopt;
    // Text that is no plain decimal is passed over silently, while a number out of range is
    // logged; in both cases callBack is not called.
    if (!read) return;
    const double seconds = *read;
    if (!std::isfinite(seconds) || seconds < 0) {
        eng::Log::Warning("QC: a step time of " + text + " s is not used");
        return;
    }
    callBack(seconds);
}

std::vector<std::string> QC::Split(const std::string& text) {
    // Starting with one piece means the result is never empty, which lets GoToLevel read pieces[0]
    // unchecked. "12-3-1" gives three pieces, "5-" gives "5" and an empty one, and empty text
    // gives one empty piece.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '-')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::optional<std::vector<int>> QC::ParseLayout(const std::vector<std::string>& pieces, int col, int row,
                                                std::string& error) {
    std::vector<int> layout;
    for (const std::string& piece : pieces) {
        const std::optional<int> value = WholeNumber(piece);
        if (!value || *value < 1) {
            error = "\"" + piece + "\" is not a tile number";
            return std::nullopt;
        }
        // Typed numbers start at 1 and stored indices at 0: "3-1-2" becomes 2, 0, 1.
        layout.push_back(*value - 1);
    }
    const int count = static_cast<int>(layout.size());
    // A col or row of 0 means the board is not known; the size and solvability tests are then left
    // out.
    if (col > 0 && row > 0 && count != col * row) {
        error = "the layout has " + std::to_string(count) + " tiles, the board " + std::to_string(col * row);
        return std::nullopt;
    }
    // Catches repeats and gaps, such as "1-1-3", before IsSolvable is given the layout.
    if (!IsPuzzleMapOf(layout, count)) {
        error = "the layout does not hold each tile from 1 to " + std::to_string(count) + " once";
        return std::nullopt;
    }
    if (col > 0 && row > 0 && !IsSolvable(layout, col, row)) {
        error = "the layout cannot be solved by sliding";
        return std::nullopt;
    }
    return layout;
}

void QC::GoToLevel() {
    if (!inputLevel) return;
    const std::vector<std::string> pieces = Split(inputLevel->text);
    const std::optional<int> level = WholeNumber(pieces[0]);
    if (!level) {
        eng::Log::Warning("QC: \"" + inputLevel->text + "\" does not begin with a level number");
        return;
    }
    ChildLevelPicture* button = MenuPicture::instance ? MenuPicture::instance->GetChildLevelPicture(*level) : nullptr;
    if (!button) {
        eng::Log::Warning("QC: there is no picture level " + std::to_string(*level));
        return;
    }
    if (pieces.size() > 1) {
        std::string error;
        // The first piece is the level, so only those after it form the layout, checked against
        // that level's own size.
        auto layout = ParseLayout({pieces.begin() + 1, pieces.end()}, button->Data.col, button->Data.row, error);
        if (!layout) {
            eng::Log::Warning("QC: the layout of level " + std::to_string(*level) + " is not used: " + error);
            // Leaving here keeps the earlier isFixMap and puzzleMap as they were, and the level
            // does not open.
            return;
        }
        isFixMap = true;
        puzzleMap = std::move(*layout);
    } else {
        // A level number alone drops any layout fixed earlier, so that the level is shuffled.
        isFixMap = false;
    }
    // Comes last, so that the layout choice is already in place when the level starts.
    button->_click_Play(true);
}

void QC::ShuffleMap() {
    if (!inputShuffleMap) return;
    const std::vector<std::string> pieces = Split(inputShuffleMap->text);
    // One piece or an empty field is taken as no layout: the fixed one is dropped and the board in
    // play is not refreshed.
    if (pieces.size() <= 1) {
        isFixMap = false;
        return;
    }
    // A picture board in play is the one the layout goes to; a numbers board leaves it for the next picture level,
    // whose set-up checks its size.
    GameCtrll* game = GameCtrll::instance;
    // IsLevelInPlay is tested first because it also proves that game is not null.
    const bool isPictureInPlay = IsLevelInPlay() && game->currentLevelInfo.pictureSource;
    std::string error;
    auto layout = ParseLayout(pieces, isPictureInPlay ? game->Col() : 0, isPictureInPlay ? game->Row() : 0, error);
    if (!layout) {
        eng::Log::Warning("QC: the layout is not used: " + error);
        return;
    }
    isFixMap = true;
    puzzleMap = std::move(*layout);
    // The refresh follows the two assignments above, so the restarted level meets the new layout.
    if (IsLevelInPlay() && HomeCtrll::instance) HomeCtrll::instance->_click_RefreshLevel();
}

void QC::LoadAllImgFromAssets() {
    listPaths.clear();
    filePathsJpg.clear();
    filePathsPng.clear();
    folderPath = pictureFolder;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(folderPath, code)) {
        if (!entry.is_regular_file(code)) continue;
        const std::string extension = Lower(entry.path().extension().string());
        if (extension == ".jpg") filePathsJpg.push_back(entry.path().string());
        if (extension == ".png") filePathsPng.push_back(entry.path().string());
    }
    if (code) eng::Log::Warning("QC: the picture folder " + folderPath + " cannot be read: " + code.message());
    // A folder lists its files in no fixed order: by name, so that the cells stay where they were.
    std::sort(filePathsJpg.begin(), filePathsJpg.end());
    std::sort(filePathsPng.begin(), filePathsPng.end());
    const std::size_t count = filePathsJpg.size() + filePathsPng.size();
    if (gridImg && preCellImg) {
        // Cells are reused from one listing to the next and only added to: with 5 cells and 8
        // files, three more are made, their names ending in 6, 7 and 8.
        while (listImgs.size() < count) {
            eng::Node& cell = preCellImg.Instantiate(gridImg->GetNode());
            cell.name = preCellImg.Name() + std::to_string(listImgs.size() + 1);
            eng::Node* picture = cell.Find(kCellPicture);
            // A cell without a picture still takes a place, as null, so that listImgs stays in
            // step with the cells.
            listImgs.push_back(picture ? picture->GetComponent<eng::UiImage>() : nullptr);
        }
    }
    // Must join the lists in the order jpg, then png, after both are sorted; a cell's place in the
    // grid is its index here.
    listPaths = filePathsJpg;
    listPaths.insert(listPaths.end(), filePathsPng.begin(), filePathsPng.end());
    // Cells of a longer earlier listing are hidden: they would show, and open, pictures no longer listed.
    for (std::size_t i = 0; i < listImgs.size(); ++i) {
        eng::UiImage* image = listImgs[i];
        if (!image) continue;
        // Child i of the grid is taken as cell i, so the grid must hold nothing but cells, in the
        // order they were made.
        eng::Node* cell = gridImg ? gridImg->GetNode().GetChild(static_cast<int>(i)) : nullptr;
        if (cell) cell->SetActive(i < listPaths.size());
        // A cell past the end of the list also lets go of its old texture.
        image->texture = i < listPaths.size() ? LoadImg(listPaths[i], kThumbnailSize) : nullptr;
    }
    if (objScrollViewImg) objScrollViewImg->SetActive(true);
    if (gridImg && rectGridImg) {
        // At least 1, since the row count below divides by it.
        const int columns = std::max(1, gridImg->constraintCount);
        // Whole-number division plus one covers a part-filled last row: 10 cells in 4 columns give
        // 10 / 4 + 1 = 3 rows.
        rectGridImg->sizeDelta.y =
            (gridImg->spacing.y + gridImg->cellSize.y) * (static_cast<int>(listImgs.size()) / columns + 1) +
            kGridMargin;
        gridImg->Layout();  // the cells stand where they show from the first frame the browser does
    }
}

eng::TexturePtr QC::LoadImg(const std::string& pathName, int maxSize,
                            const std::function<void(eng::TexturePtr)>& onLoadingCompleted) const {
    // Having no loader ends the same way as a file that does not decode: a warning and a null
    // texture.
    eng::TexturePtr texture =
        pictureLoader ? pictureLoader->LoadPicture(pathName, maxSize, PictureLoadOptions{}) : nullptr;
    if (!texture) eng::Log::Warning("QC: " + pathName + " is not a picture that can be shown");
    if (texture && onLoadingCompleted) onLoadingCompleted(texture);
    return texture;
}

void QC::SelectImg(eng::Node* trsf) {
    if (!trsf || !trsf->ActiveSelf() || !trsf->Parent()) return;
    // The place among its siblings is the cell's index in listPaths, which holds only while the
    // cells keep their order.
    const int index = trsf->GetSiblingIndex();
    if (index < 0 || index >= static_cast<int>(listPaths.size())) return;
    eng::TexturePtr picture = LoadImg(listPaths[index], kPictureMaxSize);
    // The picture is loaded before any screen changes, so a file that fails to decode leaves the
    // browser open.
    if (!picture || !GameCtrll::instance) return;
    // The chosen picture is played as a photo puzzle is: on the photo play screen, once the cropper is done.
    if (HomeCtrll::instance) HomeCtrll::instance->ActiveUI_GamePlayDesign();
    GameCtrll::instance->PickImage(std::move(picture));
    if (objScrollViewImg) objScrollViewImg->SetActive(false);
}
