// OwnPromoMedia.h: the media of the promoted apps in the settings bundled with the game, made by the game itself
// (banner and icon pictures, and short clips) into a folder of the data folder, so that the cross-promotion works
// without a network.
#pragma once

#include <string>
#include <vector>

#include "engine/Render.h"

namespace desktop {

struct VideoModule;

// The text the bundled settings write in place of the folder's file address.
inline constexpr const char* kOwnMediaPlaceholder = "{ownMedia}";

// The pictures (small ones, quick to make), and painting one by its name (none for another name).
std::vector<std::string> OwnPromoPictures();
eng::Texture PaintOwnPromoPicture(const std::string& name);
// The clips, each written when it is first fetched (OwnPromoClips.cpp: only where videos play): whether `name` is
// one of them, and writing it into `folder` unless it is there. False with `error`.
bool IsOwnPromoClip(const std::string& name);
bool MakeOwnPromoClip(const VideoModule& video, const std::string& folder, const std::string& name, std::string& error);

// A folder as a file address ending in '/', every character but letters, digits and "/._-~" escaped.
std::string FileAddress(const std::string& absolutePath);
// The same for a folder named relative to the working folder or not.
std::string FolderAddress(const std::string& folder);

}  // namespace desktop
