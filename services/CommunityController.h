// CommunityController.h: the external pages of the maker: this game's store page, a promoted app's, the
// developer's page, the video channel and the social pages, opened in the browser or the store.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"

class AddressOpener;

class CommunityController : public eng::Component {
public:
    static inline CommunityController* instance = nullptr;  // the first stays, across scene changes

    // Settings of the installation; an empty one opens nothing.
    std::string RatingURLAndroid;  // an app's store page, "{0}" standing for its identifier
    std::string urlFacebook;
    std::string urlInstagram;
    std::string urlMoregames;
    std::string urlYoutube;
    std::string appId;                       // this game's identifier in the store
    AddressOpener* addressOpener = nullptr;  // the host's
    // The app of the cross-promotion's video slot: none before the cross-promotion is set up.
    std::function<std::optional<std::string>()> currentCrossAppByVideo;
    // Wired by the scene: runs as a page is handed to the opener, which takes the player out of the game.
    std::function<void()> onLeaving;

    std::string url;   // this game's store page, made at start
    std::string urls;  // the store page of the promoted app last opened

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenFacebook();
    void OpenInstagram();
    // This game's store page; without one, the warning "Unable to open URL, invalid OS".
    void RateGame();
    // The store page of the app promoted in the video slot.
    void InstallGame();
    void MoreGame();
    // A computer has no share sheet: the store page goes where the opener shares (its clipboard).
    void ShareGame();
    void OpenYoutube();

    // The store page pattern with each "{0}" replaced by `id`: empty when either is empty, or when `id` is not a
    // plain package name (letters, digits, '.' and '_'), which alone may go into an address.
    static std::string StorePage(const std::string& pattern, const std::string& id);
    static bool IsPlainPackageName(const std::string& id);

private:
    void Open(const std::string& address, const char* what);
};
