// CubeCtrll.cpp: a tile's activation set-up and its in-place colouring.
#include "board/CubeCtrll.h"

#include <charconv>
#include <cmath>

#include "board/GameCtrll.h"
#include "board/SelectObject3D.h"
#include "board/TouchCtrll.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "engine/UiTweens.h"

namespace {

// Keeps one tile's number, face and edge in step with where its node stands among its siblings:
// the tile is on its goal when its sibling index equals its own index. Activation picks the number
// text for the current mode, and the colour methods then compare that text's colour with the game
// controller's, so the colour doubles as the record of what was last painted. Fades, the win flash
// and the shake run as tweens; the shake also keeps its progress and rest position here.
bool IsClassic() { return TouchCtrll::instance && TouchCtrll::instance->isClassicMode; }

}  // namespace

void CubeCtrll::OnEnable() {
    if (isLastJigsaw) {
        if (meshR_Cube) meshR_Cube->material->color.a = 0;
        return;
    }
    SetUpNumber();
}

void CubeCtrll::SetUpNumber() {
    eng::TextMesh* chosen = IsClassic() ? textNumClassic : textNumPicture;
    eng::TextMesh* other = chosen == textNumClassic ? textNumPicture : textNumClassic;
    if (!chosen) return;
    // Activating again with the same text must not start another fade, so only a switch of text
    // counts.
    const bool isChanged = textNum != chosen;
    textNum = chosen;
    chosen->SetEnabled(true);
    if (other) other->SetEnabled(false);
    if (isChanged) eng::FadeTo(*chosen, 1, 0.01);
    // The whole name must be a number: "7" gives index 7, shown as 8, while "7a" leaves -1, shown
    // as 0.
    if (index == -1) {
        const std::string& name = GetNode().name;
        int parsed = -1;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
        if (error == std::errc() && end == name.data() + name.size()) index = parsed;
    }
    chosen->text = std::to_string(index + 1);
    if (GameCtrll::instance) SetNumberColor(GameCtrll::instance->colorNumBase);
}

void CubeCtrll::SetNumberColor(eng::Color color) { textNum->color = color; }

bool CubeCtrll::IsInPlace() const { return GetNode().GetSiblingIndex() == index; }

bool CubeCtrll::IsWoodChange() const { return IsClassic() && GameCtrll::instance && GameCtrll::instance->isChangeWood; }

bool CubeCtrll::isOK() {
    // The colour tests below need a chosen text, which a tile not yet activated lacks.
    if (!textNum) SetUpNumber();
    GameCtrll* game = GameCtrll::instance;
    if (!textNum || !game) return IsInPlace();
    if (IsInPlace()) {
        if (IsWoodChange()) {
            // A tile already in the goal colour is left alone, so repeated calls don't assign the
            // material again.
            if (!(textNum->color == game->colorNumOk2)) {
                SetNumberColor(game->colorNumOk2);
                if (meshR_Cube) meshR_Cube->material = game->materialWoodTrue;
            }
        } else if (!(textNum->color == game->colorNumOk)) {
            SetNumberColor(game->colorNumOk);
        }
        return true;
    }
    if (textNum->color == game->colorNumBase) return false;
    if (IsWoodChange() && meshR_Cube) meshR_Cube->material = game->materialWood;
    SetNumberColor(game->colorNumBase);
    return false;
}

void CubeCtrll::CheckColor() {
    if (!IsInPlace())
        SetColorBase();
    else
        isOK();
}

void CubeCtrll::SetColorBase() {
    GameCtrll* game = GameCtrll::instance;
    if (!textNum || !game) return;
    // Unlike isOK, this puts the wood material back even when the number already has its base
    // colour.
    if (!(textNum->color == game->colorNumBase)) SetNumberColor(game->colorNumBase);
    if (IsWoodChange() && meshR_Cube) meshR_Cube->material = game->materialWood;
}

void CubeCtrll::SetFontSize(float size) {
    if (textNumClassic) textNumClassic->fontSize = size;
    if (textNumPicture) textNumPicture->fontSize = size;
}

void CubeCtrll::SetTextPicture(bool isCorner) {
    if (!textNumPicture) return;
    eng::Node& node = textNumPicture->GetNode();
    // For a face 1 wide, half is 0.5 and a corner number sits at (-0.45, 0.45).
    const float half = meshR_Cube ? meshR_Cube->size.x / 2 : 0.5f;
    textNumPicture->anchor = isCorner ? eng::TextAnchor::UpperLeft : eng::TextAnchor::UpperCenter;
    node.localPosition = {isCorner ? -half * 0.9f : 0, half * 0.9f, node.localPosition.z};
}

void CubeCtrll::ClickJigsaw() {
    if (!selectObject3D) selectObject3D = GetNode().GetComponent<SelectObject3D>();
    if (selectObject3D) selectObject3D->onMouseDown.Invoke();
}

void CubeCtrll::Shake() {
    // Three swings that die away, a tenth of a cell at most: it reads as "not this one", not as a move.
    constexpr float kSwing = 0.1f;
    constexpr float kTurns = 3;
    eng::World& world = GetWorld();
    // During a shake the node is off its cell, so a second press keeps the first rest position;
    // reading x again would let the tile drift.
    if (shake < 0) shakeRestX = GetNode().localPosition.x;
    world.tweens.Kill(&shake);
    shake = 0;
    eng::Node* node = &GetNode();
    world.tweens
        .FloatTo(
            &shake, node, [this] { return shake; },
            [this, node](float t) {
                shake = t;
                // The swing shrinks as t grows: at t = 1/12 the sine peaks and the offset is about
                // 0.092, at t = 1 it is 0.
                node->localPosition.x = shakeRestX + kSwing * std::sin(t * kTurns * 2 * 3.14159265f) * (1 - t);
            },
            1, kShakeSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this, node] {
            node->localPosition.x = shakeRestX;
            shake = -1;
        });
}

void CubeCtrll::StopShake() {
    // Without a shake shakeRestX may be out of date, and writing it back would move the tile to an
    // old place.
    if (shake < 0) return;
    GetWorld().tweens.Kill(&shake);
    GetNode().localPosition.x = shakeRestX;
    shake = -1;
}

void CubeCtrll::SetActiveTextPicture(bool isActive) {
    if (textNumPicture && textNumPicture->IsEnabled() != isActive) textNumPicture->SetEnabled(isActive);
}

void CubeCtrll::Fade(float fadeValue, double time, double delay) {
    if (textNum) eng::FadeTo(*textNum, fadeValue, time).SetDelay(delay);
}

void CubeCtrll::WinPicture(double time, double delay) {
    if (!sprR_CanhWin) return;
    eng::SpriteRenderer* edge = sprR_CanhWin;
    // With time 0.4 and delay 0.1 the edge starts to brighten after 0.2 s, and the fade back to 0
    // waits another 0.1 s once it has peaked.
    eng::FadeTo(*edge, 0.8f, time).SetEase(eng::Ease::InOutSine).SetDelay(time * 0.25 + delay).OnComplete([edge, time] {
        eng::FadeTo(*edge, 0, time).SetEase(eng::Ease::InOutSine).SetDelay(time * 0.25);
    });
}
