// OwnPromoMedia.h: the media of the promoted apps in the settings bundled with the game, made by the game itself
// (banner and icon pictures, and short clips) into a folder of the data folder, so that the cross-promotion works
// without a network.
#pragma once

#include <string>
#include <vector>

namespace desktop {

struct VideoModule;

// The text the bundled settings write in place of the folder's file address.
inline constexpr const char* kOwnMediaPlaceholder = "{ownMedia}";

// Makes the pictures that are not there yet (small ones, quick to make, and made in the same order at every first
// start); answers the folder as a file address. What could not be made is named in `errors`.
std::string MakeOwnPromoMedia(const std::string& folder, std::vector<std::string>& errors);
// The clips, each written when it is first fetched (OwnPromoClips.cpp and OwnClipRequests.h: only where videos
// play): whether `name` is one of them, and writing it into `folder` unless it is there. False with `error`.
bool IsOwnPromoClip(const std::string& name);
bool MakeOwnPromoClip(const VideoModule& video, const std::string& folder, const std::string& name, std::string& error);

// A folder as a file address ending in '/', every character but letters, digits and "/._-~" escaped.
std::string FileAddress(const std::string& absolutePath);

}  // namespace desktop
