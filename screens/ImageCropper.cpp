// ImageCropper.cpp: the crop screen's state, its board-size choice, the pointer on the selection and the crop.
#include "screens/ImageCropper.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "screens/ChoiceList.h"

namespace {

// Runs one crop request from Show to Finish: it takes a picture and a callback, keeps a selection
// in picture pixels and reports the cropped result. Pointer and wheel input is converted from
// screen to picture scale, changes the selection, and Layout then redraws the picture and frame
// from it. Choosing a board size changes the ratio the selection is locked to. Confirm and Cancel
// both end in Finish, which releases the request before calling back.
constexpr float kWheelStep = 1.1f;

}  // namespace

// Two entries share each column count. Index 5 gives k = 2 and is odd, so 5 columns and 6 rows;
// the last index, 16, gives 11 x 11.
std::optional<BoardSize> ImageCropper::SizeOfEntry(int index) {
    if (index < 0 || index >= kSizeCount) return std::nullopt;
    const int k = index / 2;
    return BoardSize{k + 3, index % 2 == 0 ? k + 3 : k + 4};
}

// Searches through SizeOfEntry instead of inverting the formula, so the two directions cannot
// disagree. 5 x 6 gives 5, while 4 x 3 gives none, as no entry has fewer rows than columns.
std::optional<int> ImageCropper::EntryOfSize(int col, int row) {
    for (int index = 0; index < kSizeCount; ++index)
        if (SizeOfEntry(index) == BoardSize{col, row}) return index;
    return std::nullopt;
}

void ImageCropper::Awake() {
    if (!instance) instance = this;
}

void ImageCropper::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ImageCropper::Close() {
    if (objScreen) objScreen->SetActive(false);
    col = row = 3;
    if (mDropDownColRow) mDropDownColRow->SetValueWithoutNotify(0);
    settings.selectionMinAspectRatio = settings.selectionMaxAspectRatio = 1;
}

bool ImageCropper::IsOpen() const { return picture && objScreen && objScreen->ActiveInHierarchy(); }

void ImageCropper::Show(eng::TexturePtr shown, CropAction action, const CropSettings& cropSettings) {
    // An unusable picture is refused before any state changes; the callback still runs, with
    // false, so the caller is not left waiting.
    if (!shown || shown->width <= 0 || shown->height <= 0 || !shown->pixels) {
        eng::Log::Error("ImageCropper: there is no picture to crop");
        if (action) action(false, shown, nullptr);
        return;
    }
    // Finish compares this count around the callback to notice that a new crop was opened from
    // inside it.
    ++showCount;
    picture = std::move(shown);
    onCrop = std::move(action);
    settings = cropSettings;
    // Only a locked ratio is asked for; a range keeps the selection at its lower end.
    const float ratio = settings.selectionMinAspectRatio > 0 ? settings.selectionMinAspectRatio : 1;
    selection.Reset(picture->width, picture->height, ratio);
    if (imgPicture) imgPicture->texture = picture;
    if (imgBackground) imgBackground->color = settings.imageBackground;
    if (objScreen) objScreen->SetActive(true);
    Layout();
}

void ImageCropper::ChangeColRow(int index) {
    // Beyond the last entry nothing changes; the view has no turn or flip to put back.
    const std::optional<BoardSize> size = SizeOfEntry(index);
    if (!size) return;
    col = size->col;
    row = size->row;
    const float ratio = static_cast<float>(col) / static_cast<float>(row);
    settings.selectionMinAspectRatio = settings.selectionMaxAspectRatio = ratio;
    if (picture) {
        selection.SetRatio(ratio);
        Layout();
    }
}

float ImageCropper::CanvasPerPicture() const {
    if (!rectView || !picture) return 1;
    const eng::Vec2 view = rectView->Size();
    // The smaller of the two scales fits the whole picture: 1000 x 2000 pixels in a 500 x 500 view
    // give min(0.5, 0.25) = 0.25, shown as 250 x 500.
    return std::min(view.x / picture->width, view.y / picture->height);
}

float ImageCropper::PicturePerScreen() const {
    const eng::Canvas* canvas = rectView ? rectView->GetCanvas() : nullptr;
    const float screenPerPicture = CanvasPerPicture() * (canvas ? canvas->ScaleFactor() : 1);
    // With 0.25 canvas units per pixel and a canvas scale of 2, one picture pixel covers 0.5
    // screen pixels, so a drag of 10 screen pixels is 20 in the picture. A view without size falls
    // back to 1 instead of dividing by zero.
    return screenPerPicture > 0 ? 1 / screenPerPicture : 1;
}

void ImageCropper::DragSelection(eng::Vec2 screenDelta) {
    if (!IsOpen()) return;
    const float k = PicturePerScreen();
    // Screen y runs up, picture rows run down.
    selection.Move({screenDelta.x * k, -screenDelta.y * k});
    Layout();
}

void ImageCropper::DragCorner(eng::Vec2 screenDelta) {
    if (!IsOpen()) return;
    const float k = PicturePerScreen();
    selection.DragCorner({screenDelta.x * k, -screenDelta.y * k});
    Layout();
}

void ImageCropper::Wheel(float steps) {
    if (!IsOpen() || steps == 0) return;
    // The power makes steps multiply: two give 1.21, and minus one gives about 0.91, the exact
    // inverse of plus one.
    selection.Zoom(std::pow(kWheelStep, steps));
    Layout();
}

void ImageCropper::Update() {
    const float steps = GetWorld().input.WheelDelta();
    if (steps != 0) Wheel(steps);
}

void ImageCropper::Layout() {
    if (!picture) return;
    const float s = CanvasPerPicture();
    if (imgPicture)
        if (auto* rect = imgPicture->GetNode().GetComponent<eng::RectTransform>())
            rect->sizeDelta = {picture->width * s, picture->height * s};
    if (rectSelection) {
        const CropRect& r = selection.Rect();
        rectSelection->anchoredPosition = {r.x * s, -r.y * s};
        rectSelection->sizeDelta = {r.width * s, r.height * s};
    }
}

void ImageCropper::Confirm() { Finish(true); }
void ImageCropper::Cancel() { Finish(false); }

void ImageCropper::Finish(bool result) {
    if (!picture) return;
    eng::TexturePtr original = std::move(picture);
    CropAction action = std::move(onCrop);
    // Both members are cleared explicitly because a moved-from std::function is left in an
    // unspecified state. With the picture gone, a second Confirm or Cancel returns at the top, and
    // the callback may call Show without its new request being wiped here.
    picture = nullptr;
    onCrop = nullptr;
    if (imgPicture) imgPicture->texture = nullptr;
    // Cropped before the callback runs, since a Show from inside it resets the selection.
    eng::TexturePtr cropped = result ? CropPicture(*original, selection.Pixels()) : nullptr;
    if (result && !cropped) {
        eng::Log::Error("ImageCropper: the selection could not be cropped");
        result = false;
    }
    // The action reads the chosen size, which closing the screen puts back to 3 x 3: close afterwards, unless
    // the action asked for another crop meanwhile.
    const int shownBefore = showCount;
    if (action) action(result, original, cropped);
    if (showCount == shownBefore) Close();
}

void CropDragArea::OnDrag(const eng::PointerEvent& event) {
    ImageCropper* cropper = ImageCropper::instance;
    if (!cropper) return;
    if (isCorner)
        cropper->DragCorner(event.delta);
    else
        cropper->DragSelection(event.delta);
}
