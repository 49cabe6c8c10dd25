// PlayArea.cpp: the board camera, the board and its frame, the tile template, materials, colours, the hint
// overlay and the game-over panel with its mask.
#include "scenes/PlayArea.h"

#include <memory>
#include <optional>
#include <string>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/SelectObject3D.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/InfoScaleLevels.h"
#include "scenes/WoodUi.h"
#include "screens/ResizeCamJigsaw.h"

namespace {

constexpr int kLargestPictureRow = 12;  // the tallest rectangular board, 11 x 12
constexpr float kFaceSize = 0.6f;       // a tile at rest (scale 1.625) almost fills its one-unit cell
const eng::Color kNumberBase{0.32f, 0.18f, 0.07f, 1};
const eng::Color kNumberHalo{1, 0.96f, 0.88f, 0.8f};  // a light halo round the numbers of picture tiles
const eng::Color kNumberOk{0.16f, 0.52f, 0.14f, 1};
const eng::Color kNumberOk2{1, 0.97f, 0.86f, 1};

std::shared_ptr<eng::Material> MakeMaterial(const char* name, eng::Color color) {
    auto material = std::make_shared<eng::Material>();
    material->name = name;
    material->color = color;
    return material;
}

eng::TextMesh& MakeNumber(eng::World& world, const char* name, eng::Node& tile) {
    eng::Node& node = world.CreateNode(name, &tile);
    node.localPosition = {0, 0, -0.01f};
    auto& text = node.AddComponent<eng::TextMesh>();
    text.color = kNumberBase;
    return text;
}

// One tile: face, controller, pointer relay, both number texts, edge highlight and the collider.
void BuildTile(eng::Node& tile) {
    eng::World& world = tile.GetWorld();
    tile.localScale = eng::Vec3::One(GameCtrll::kScaleCube);
    auto& face = tile.AddComponent<eng::MeshRenderer>();
    face.size = {kFaceSize, kFaceSize};
    auto& cube = tile.AddComponent<CubeCtrll>();
    cube.meshR_Cube = &face;
    cube.selectObject3D = &tile.AddComponent<SelectObject3D>();
    tile.AddComponent<eng::BoxCollider>().size = {kFaceSize, kFaceSize};
    cube.textNumClassic = &MakeNumber(world, "NumClassic", tile);
    cube.textNumPicture = &MakeNumber(world, "NumPicture", tile);
    cube.textNumPicture->outline = kNumberHalo;  // the small numbers stand on any colour of a picture
    cube.textNumPicture->SetEnabled(false);
    eng::Node& edge = world.CreateNode("Canh", &tile);
    auto& sprite = edge.AddComponent<eng::SpriteRenderer>();
    sprite.sprite = "tile_edge";
    sprite.size = {kFaceSize, kFaceSize};
    sprite.color = {1, 1, 1, 0};
    sprite.sortingOrder = 3;  // the win wave flashes over the full picture
    cube.sprR_CanhWin = &sprite;
}

// The full picture of a solved board: one quad over all its cells. The square one covers three cells at the
// scale 1.64 and is scaled to the board; each rectangular one covers its own row - 1 columns and row rows.
eng::Template FullPicture(const std::string& name, eng::Vec2 size) {
    return eng::Template(name, [size](eng::Node& node) {
        node.localPosition = {0, 0, -0.12f};  // in front of the tiles, which rest at -0.08
        auto& mesh = node.AddComponent<eng::MeshRenderer>();
        mesh.size = size;
        mesh.sortingOrder = 2;
    });
}

}  // namespace

PlayArea BuildPlayArea(eng::World& world) {
    PlayArea area;
    eng::Node& cameraNode = world.CreateNode("Main Camera");
    cameraNode.tag = "MainCamera";
    cameraNode.localPosition = {0, 0, -10};
    auto& camera = cameraNode.AddComponent<eng::Camera>();
    camera.orthographicSize = 8;
    // Made before the tutorial's controls over its tiles, so that they follow the camera of the same frame.
    auto& fit = cameraNode.AddComponent<ResizeCamJigsaw>();
    fit.camJigsaw = &camera;
    area.cameraFit = &fit;

    eng::Node& gamePlay = world.CreateNode("GamePlay");
    area.objGamePlay = &gamePlay;
    auto& game = gamePlay.AddComponent<GameCtrll>();
    area.game = &game;
    eng::Node& root = world.CreateNode("PlayArea", &gamePlay);
    game.trsfGamePlay = &root;
    eng::Node& frame = world.CreateNode("Khung", &root);
    frame.localPosition = {0, 0, 0.1f};
    auto& frameSprite = frame.AddComponent<eng::SpriteRenderer>();
    frameSprite.sprite = "board_frame";
    frameSprite.sortingOrder = -1;
    game.sprR_Parent = &frameSprite;
    game.trsfParentCube = &world.CreateNode("Board", &root);
    game.trsfParentDonePicture = &world.CreateNode("DonePicture", &root);

    game.infoScaleLevels = GameInfoScaleLevels();
    fit.boardBounds = []() -> std::optional<eng::Rect> {
        const GameCtrll* board = GameCtrll::instance;
        if (!board || board->currentInfoScaleLevel.col == 0) return std::nullopt;
        return BoardBounds(board->currentInfoScaleLevel);
    };
    game.isChangeWood = true;
    game.materialWood = MakeMaterial("wood", {0.87f, 0.68f, 0.45f, 1});
    game.materialWoodTrue = MakeMaterial("wood_true", {0.62f, 0.42f, 0.22f, 1});
    game.materialPicture = MakeMaterial("picture", {1, 1, 1, 1});
    game.colorNumBase = kNumberBase;
    game.colorNumOk = kNumberOk;
    game.colorNumOk2 = kNumberOk2;
    game.preMeshCube = eng::Template("Cube", BuildTile);
    game.preMeshCubePictureVuong = FullPicture("DonePictureVuong", {3 / 1.64f, 3 / 1.64f});
    for (int row = 4; row <= kLargestPictureRow; ++row)
        game.preMeshCubePictureChuNhat.push_back(FullPicture("DonePictureChuNhat" + std::to_string(row),
                                                             {static_cast<float>(row - 1), static_cast<float>(row)}));

    // The play UI: the hint overlay, the mask over the board and the game-over panel above it.
    eng::Node& canvas = wood::ScreenCanvas(world, "CanvasGamePlay", 1).GetNode();
    area.canvas = &canvas;
    eng::UiImage& boxHint = wood::Fill(world, "BoxHint", canvas, {0, 0, 0, 0});
    boxHint.GetNode().SetActive(false);
    game.objBoxHint = &boxHint.GetNode();
    eng::UiImage& mask = wood::Fill(world, "MaskGamePlay", canvas, {0, 0, 0, 0});
    mask.GetNode().SetActive(false);
    game.objMaskGamePlay = &mask.GetNode();
    eng::UiImage& panel = wood::Fill(world, "PanelGameOver", canvas, {0, 0, 0, 0.00393f});
    game.imgPanelGameOver = &panel;
    // A wooden board behind the title and the buttons, on the darkened play screen.
    wood::Panel(world, "BoardGameOver", panel.GetNode(), {0.5f, 0.5f}, {720, 820}, {0, 110}, wood::kPanelColor);
    wood::Caption(world, "TitleGameOver", panel.GetNode(), {0.5f, 0.5f}, {660, 160}, {0, 400}, 90, "Time is up",
                  wood::kInk);
    const eng::Vec2 buttonSize{480, 150};
    wood::WoodButton(
        world, "ButtonContinue", panel.GetNode(), {0.5f, 0.5f}, buttonSize, {0, 150}, "+30 s", 56,
        [&game] { game._click_ContinueWithADS(); }, wood::kAccentColor);
    wood::WoodButton(world, "ButtonReplay", panel.GetNode(), {0.5f, 0.5f}, buttonSize, {0, -20}, "Replay", 56,
                     [&game] { game._click_Replay(); });
    wood::WoodButton(
        world, "ButtonBackToMenu", panel.GetNode(), {0.5f, 0.5f}, buttonSize, {0, -190}, "Menu", 56,
        [&game] { game._click_BackToMenu(); }, wood::kPanelDark)
        .isBack = true;
    panel.GetNode().SetActive(false);
    return area;
}
