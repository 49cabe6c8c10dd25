// CrossPromotionManager.h: the cross-promotion on the screens: the video at the start of the game and at the end
// of a level, each in a panel of its own, and the banner of the settings panel, as the catalogue's switches say.
#pragma once

#include "engine/Component.h"
#include "engine/LifeToken.h"

class CrossPromotionCatalog;
class VideoPlayer;
namespace eng {
class Node;
class UiImage;
}  // namespace eng

class CrossPromotionManager : public eng::Component {
public:
    static inline CrossPromotionManager* instance = nullptr;  // a later one goes with its whole node

    // Supplied by the scene: each player's node stands in the panel that shows and hides it (its parent).
    eng::UiImage* sprBannerSetting = nullptr;
    VideoPlayer* videoPlayer = nullptr;         // the start of the game
    VideoPlayer* videoPlayerEndGame = nullptr;  // the end of a level

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void _ShowBannerInSettings();
    // Shows the end-of-level video, unless its panel already shows.
    void _ShowVideoEndGame();
    void ShowIcon(eng::UiImage* image);
    void _PressedCloseVideoMain();
    void _PressedCloseVideoEndGame();

    static eng::Node* PanelOf(const VideoPlayer* player);

private:
    void StartVideoRule();
    void ShowVideo(VideoPlayer& player);
    static void Hide(eng::Node* node);
    static CrossPromotionCatalog* Catalog();

    eng::LifeToken life;
};
