// QaTool.cpp: the QA tool's strip of fields along the bottom of the screen and its browser of pictures.
#include "scenes/QaTool.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GridLayout.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/ScrollView.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "platform/PicturePickers.h"
#include "scenes/GameApp.h"
#include "scenes/PlayLayout.h"
#include "scenes/WoodUi.h"
#include "screens/QC.h"

namespace {

constexpr int kCanvasOrder = 4;  // with the panels, made after them: above them, below the cropper
// Used twice: as the panel's height and, in screen pixels, as the foot the play layout keeps free.
// Changing it moves the play buttons as well.
constexpr float kStripHeight = 120;
constexpr float kFieldHeight = 88;
constexpr float kFontSize = 32;
const eng::Color kPlaceholder{0.30f, 0.17f, 0.07f, 0.45f};

// Makes a cream panel with an input field on it, and two captions of equal size for the typed text
// and the placeholder. The caller still has to set the panel's pivot to its left edge, as
// BuildStrip does, before `x` means the left edge.
eng::InputField& Field(eng::World& world, const char* name, eng::Node& strip, float x, float width,
                       const char* placeholder, const char* allowed) {
    eng::UiImage& back = wood::Panel(world, name, strip, {0, 0.5f}, {width, kFieldHeight}, {x, 0}, wood::kCream);
    auto& field = back.GetNode().AddComponent<eng::InputField>();
    field.allowedCharacters = allowed;
    field.characterLimit = 600;  // a 24 x 24 layout with its hyphens
    // Twenty units narrower than the panel and centred on it, which leaves 10 free at each end.
    field.textComponent = &wood::Caption(world, "Text", back.GetNode(), {0.5f, 0.5f}, {width - 20, kFieldHeight},
                                         {0, 0}, kFontSize, "", wood::kInk);
    field.textComponent->alignment = eng::TextAnchor::MiddleLeft;
    field.placeholder = &wood::Caption(world, "Placeholder", back.GetNode(), {0.5f, 0.5f}, {width - 20, kFieldHeight},
                                       {0, 0}, kFontSize, placeholder, kPlaceholder);
    field.placeholder->alignment = eng::TextAnchor::MiddleLeft;
    return field;
}

// Unlike Field, it sets the left-edge pivot itself, so `x` is the button's left edge on return.
void StripButton(eng::World& world, const char* name, eng::Node& strip, float x, float width, const char* label,
                 std::function<void()> onClick) {
    eng::Button& button = wood::WoodButton(world, name, strip, {0, 0.5f}, {width, kFieldHeight}, {x, 0}, label,
                                           kFontSize, std::move(onClick), wood::kButtonColor);
    button.GetNode().GetComponent<eng::RectTransform>()->pivot = {0, 0.5f};
}

// The strip stands on a banner at the foot of the screen, which would otherwise cover its fields.
class StripOverBanner : public eng::Component {
public:
    eng::RectTransform* strip = nullptr;
    const eng::Canvas* canvas = nullptr;
    void Update() override {
        // Set anew every frame, since a banner can come or go during play. The height is taken in
        // the units of the strip's own canvas, whose scale may differ from the play screen's.
        if (strip && canvas) strip->anchoredPosition.y = PlayLayout::BannerReserve(*canvas);
    }
};

// The fields and their buttons, left to right: level and layout, Go; layout, Fix; the hint's step time; Pictures.
void BuildStrip(eng::World& world, eng::Canvas& canvas, QC& qc) {
    eng::Node& strip =
        wood::Panel(world, "QaPanel", canvas.GetNode(), {0.5f, 0}, {1080, kStripHeight}, {0, 0}, wood::kPanelDark)
            .GetNode();
    auto& lift = strip.AddComponent<StripOverBanner>();
    lift.strip = strip.GetComponent<eng::RectTransform>();
    lift.canvas = &canvas;
    float x = 14;
    // Hands out the left edge of the next control and moves on by its width and a gap of 12. Call
    // it once for each control, in order from left to right: the edges come to 14, 296, 398, 650,
    // 752 and 884. The last control ends at 1054, within the strip's 1080.
    auto next = [&x](float width) {
        const float at = x;
        x += width + 12;
        return at;
    };
    qc.inputLevel = &Field(world, "QaInputLevel", strip, next(270), 270, "level-layout", "0123456789-");
    // The handlers hold `qc` by reference, so the tool must live as long as these buttons.
    StripButton(world, "QaButtonGoToLevel", strip, next(90), 90, "Go", [&qc] { qc.GoToLevel(); });
    qc.inputShuffleMap = &Field(world, "QaInputShuffleMap", strip, next(240), 240, "layout", "0123456789-");
    StripButton(world, "QaButtonShuffleMap", strip, next(90), 90, "Fix", [&qc] { qc.ShuffleMap(); });
    // The point is allowed but not the hyphen, so a negative time can't be typed. The 0.068 is a
    // placeholder, not a value in the field.
    qc.inputTimeStepHint = &Field(world, "QaInputTimeStepHint", strip, next(120), 120, "0.068", "0123456789.");
    StripButton(world, "QaButtonPictures", strip, next(170), 170, "Pictures", [&qc] { qc.LoadAllImgFromAssets(); });
    // Moves the fields' pivots to their left edges, to match the buttons and the positions handed
    // out by `next`.
    for (eng::InputField* field : {qc.inputLevel, qc.inputShuffleMap, qc.inputTimeStepHint})
        field->GetNode().GetComponent<eng::RectTransform>()->pivot = {0, 0.5f};
}

// A panel over the board with a scrolling grid of picture cells, three to a row, and a close button.
void BuildBrowser(eng::World& world, eng::Node& canvas, QC& qc) {
    // The root of the whole browser: the panel, the grid and the close button hang under it, so
    // switching this one node shows or hides them together.
    eng::UiImage& shade = wood::Fill(world, "QaScrollViewImg", canvas, wood::kShade);
    eng::Node& root = shade.GetNode();
    qc.objScrollViewImg = &root;
    eng::Node& panel =
        wood::Panel(world, "Panel", root, {0.5f, 0.5f}, {980, 1400}, {0, 60}, wood::kPanelColor).GetNode();
    wood::Caption(world, "Title", panel, {0.5f, 1}, {900, 120}, {0, -20}, 70, "Pictures", wood::kInk);
    eng::Node& view = wood::Rect(world, "View", panel, {0.5f, 0.5f}, {920, 1050}, {0, 10});
    view.AddComponent<eng::UiImage>().color = wood::kPanelDark;
    view.AddComponent<eng::Mask>();
    auto& scroll = view.AddComponent<eng::ScrollView>();
    scroll.horizontal = false;
    eng::Node& content = wood::Rect(world, "GridImg", view, {0.5f, 1}, {920, 1050}, {0, 0});
    auto* contentRect = content.GetComponent<eng::RectTransform>();
    // Pivoted at its top edge, the content grows downwards as rows are added and the first row
    // stays in place.
    contentRect->pivot = {0.5f, 1};
    scroll.content = &content;
    auto& grid = content.AddComponent<eng::GridLayout>();
    grid.cellSize = {280, 280};
    grid.spacing = {20, 20};
    // Three cells of 280 with two gaps of 20 take 880. With the left padding of 20 they reach 900
    // of the view's 920, leaving the same 20 at the right.
    grid.constraintCount = 3;
    grid.paddingLeft = grid.paddingTop = 20;
    qc.gridImg = &grid;
    qc.rectGridImg = contentRect;
    QC* tool = &qc;
    // The template captures the pointer by value because it can run after this function has
    // returned.
    qc.preCellImg = eng::Template("QaCellImg", [tool](eng::Node& cell) {
        eng::World& w = cell.GetWorld();
        cell.AddComponent<eng::RectTransform>();
        auto& frame = cell.AddComponent<eng::UiImage>();
        frame.color = wood::kButtonColor;
        frame.sprite = wood::kButton;
        auto& button = cell.AddComponent<eng::Button>();
        button.SetTargetImage(&frame);
        // Each cell passes itself to the tool, which is how a click tells which picture was
        // chosen.
        button.onClick.AddListener([tool, &cell] { tool->SelectImg(&cell); });
        eng::UiImage& picture = wood::Fill(w, QC::kCellPicture, cell, {1, 1, 1, 1});
        picture.GetNode().GetComponent<eng::RectTransform>()->sizeDelta = {-24, -24};
        picture.preserveAspect = true;
        // Lets a click on the picture reach the button of the cell beneath it.
        picture.raycastTarget = false;
    });
    eng::Node& first = qc.preCellImg.Instantiate(content);
    first.name = qc.preCellImg.Name() + "1";
    // The picture is found by the name the template gave it, so both places must use the same
    // constant. This first cell's picture becomes an entry of the tool's list at once.
    qc.listImgs.push_back(first.Find(QC::kCellPicture)->GetComponent<eng::UiImage>());
    // Closing only hides the browser; its cells stay for the next opening.
    wood::WoodButton(
        world, "QaButtonCloseImg", panel, {0.5f, 0}, {420, 140}, {0, 40}, "Close", 56,
        [&root] { root.SetActive(false); }, wood::kPanelDark)
        .isBack = true;
    root.SetActive(false);
}

}  // namespace

// Call it after the play interface is built, since the controls are looked up by node name here
// and a renamed node would no longer be found.
void BuildQaTool(eng::World& world, const GameServices& services, PlayLayout& layout) {
    eng::Node& node = world.CreateNode("QC");
    auto& qc = node.AddComponent<QC>();
    qc.trsfButtonBackHome = world.FindNode("ButtonBackHomeInGame");
    qc.trsfButtonStage = world.FindNode("ButtonStage");
    qc.trsfButtonRefresh = world.FindNode("ButtonRefreshLevel");
    qc.trsfButtonSkip = world.FindNode("ButtonSkipLevel");
    qc.trsfInfoIngame = world.FindNode("KhungInfo");
    qc.cam = eng::Camera::Main(world);
    qc.pictureLoader = services.galleryPicker;
    qc.pictureFolder = services.qaPictureFolder;

    eng::Node& canvasNode = world.CreateNode("CanvasQA", &node);
    auto& canvas = canvasNode.AddComponent<eng::Canvas>();
    canvas.scaleMode = eng::Canvas::ScaleMode::Expand;  // the whole strip in view at every shape
    canvas.sortingOrder = kCanvasOrder;
    BuildStrip(world, canvas, qc);
    // Given in pixels because the two canvases may scale differently: at a scale of 0.5 here the
    // strip is 60 pixels, which a play canvas at 0.6 counts as 100 units. The banner's height is
    // left out, as the layout adds that itself. The canvas is held by reference and must outlive
    // the layout's updates.
    layout.footPixels = [&canvas] { return kStripHeight * canvas.ScaleFactor(); };
    BuildBrowser(world, canvasNode, qc);
}
