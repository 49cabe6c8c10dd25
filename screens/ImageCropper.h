// ImageCropper.h: our own crop screen: the picture, a selection locked to the ratio of the chosen board size that
// the pointer drags and resizes (and the wheel zooms), the choice of the 17 board sizes, confirm and cancel.
#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "screens/CropSelection.h"

class ChoiceList;
namespace eng {
class Node;
class RectTransform;
class UiImage;
}  // namespace eng

// What a crop request asks of the selection. The selection is always a rectangle, and the crop keeps the
// selected region's own size.
struct CropSettings {
    // The selection's width-to-height ratio; a minimum equal to the maximum locks it.
    float selectionMinAspectRatio = 1;
    float selectionMaxAspectRatio = 1;
    eng::Color imageBackground{0, 0, 0, 0};  // behind the picture, where the view is wider than it
};

struct BoardSize {
    int col = 0;
    int row = 0;
    friend bool operator==(BoardSize, BoardSize) = default;
};

// Told whether the player confirmed, the picture shown and the cropped one (none when cancelled).
using CropAction = std::function<void(bool result, eng::TexturePtr original, eng::TexturePtr cropped)>;

class ImageCropper : public eng::Component {
public:
    static inline ImageCropper* instance = nullptr;  // the one shared cropper: the first one created

    // The chosen board size and the choice list that selects it.
    int col = 3;
    int row = 3;
    ChoiceList* mDropDownColRow = nullptr;

    // Supplied by the scene: the screen, shown while a crop is asked for; the area the picture is fitted into,
    // the picture, the selection frame on it.
    eng::Node* objScreen = nullptr;
    eng::RectTransform* rectView = nullptr;
    eng::UiImage* imgPicture = nullptr;
    eng::UiImage* imgBackground = nullptr;
    eng::RectTransform* rectSelection = nullptr;

    static constexpr int kSizeCount = 17;
    // Entry 2k is the square board of k + 3, entry 2k + 1 has k + 3 columns and k + 4 rows.
    static std::optional<BoardSize> SizeOfEntry(int index);
    // The entry of a board size; none for a size the list does not offer.
    static std::optional<int> EntryOfSize(int col, int row);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show(eng::TexturePtr picture, CropAction onCrop, const CropSettings& settings);
    bool IsOpen() const;
    void ChangeColRow(int index);

    // The pointer on the selection (screen pixels): dragging the frame moves it, dragging the handle resizes it.
    void DragSelection(eng::Vec2 screenDelta);
    void DragCorner(eng::Vec2 screenDelta);
    // Wheel steps: each one away from the player grows the selection by a tenth.
    void Wheel(float steps);

    void Confirm();
    void Cancel();
    // Hides the screen; the choice returns to its first entry, 3 x 3.
    void Close();

    const CropSelection& Selection() const { return selection; }
    const eng::TexturePtr& Picture() const { return picture; }

private:
    void Finish(bool result);
    // Picture pixels per screen pixel of the picture as shown.
    float PicturePerScreen() const;
    // Canvas units per picture pixel, and the picture's shown size.
    float CanvasPerPicture() const;
    void Layout();

    eng::TexturePtr picture;
    CropAction onCrop;
    CropSettings settings;
    CropSelection selection;
    int showCount = 0;
};

// The part of the selection frame that the pointer drags: the frame itself moves the selection, its handle
// resizes it.
class CropDragArea : public eng::Component {
public:
    bool isCorner = false;
    void OnDrag(const eng::PointerEvent& event) override;
};
