// DesktopPickers.cpp: answering the photo puzzles' camera and gallery requests on a computer.
#include "backends/DesktopPickers.h"

#include <algorithm>
#include <cctype>

#include "backends/PictureFile.h"
#include "engine/Log.h"

namespace desktop {

// Answers picture requests on a computer from files on disk. A gallery request takes a file
// dropped earlier, or waits in pending until Choose delivers a path or nothing; a camera request
// ends at once with nothing. A picture that fails to load comes back null, with the reason logged
// and a message kept in lastError.
eng::TexturePtr DesktopPictureFiles::LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions&) {
    std::string error;
    eng::TexturePtr picture = LoadPictureFile(path, maxSize, error);
    if (!picture) {
        eng::Log::Warning("Picture file: " + error);
        lastError = NamedByFile(error, path);
    }
    return picture;
}

PickerPermission DesktopCamera::TakePicture(PathResult onResult, int, Format, Facing) {
    eng::Log::Info("Camera: this computer has no camera to take a photo with");
    if (onResult) onResult(std::nullopt);
    return PickerPermission::Denied;
}

std::vector<std::filesystem::path> ListPictureFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code code;
    // The error code keeps iteration from throwing: a missing or unreadable folder gives an empty
    // list.
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().string();
        // is_regular_file follows links, so links need their own test.
        if (name.empty() || name[0] == '.' || !it->is_regular_file(code) || it->is_symlink(code)) continue;
        std::string extension = path.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") found.push_back(path);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// With no request waiting, the path is kept for the next one; a later drop replaces it.
void DesktopGallery::OnFileDropped(const std::string& path) {
    if (pending)
        Choose(path);
    else
        nextPath = path;
}

void DesktopGallery::Choose(std::optional<std::string> path) {
    // Pending is emptied before the call, so a callback that asks for another picture does not
    // have its new request wiped.
    PathResult result = std::move(pending);
    pending = nullptr;
    if (result) result(std::move(path));
}

PickerPermission DesktopGallery::PickPicture(PathResult onResult, const std::string&, const std::string&) {
    if (nextPath) {
        std::optional<std::string> path = std::move(nextPath);
        // A moved-from optional still holds a value, so without the reset the next request would
        // be answered again.
        nextPath.reset();
        if (onResult) onResult(std::move(path));
        return PickerPermission::Granted;
    }
    // A newer request replaces one the player never answered.
    pending = std::move(onResult);
    const std::vector<std::filesystem::path> listed = ListPictureFiles(folder);
    if (listed.empty()) eng::Log::Info("Gallery: no PNG or JPEG pictures in " + folder.string());
    // Pending is already set, so showList may lead to Choose straight away.
    if (showList)
        showList(listed);
    else
        Choose(std::nullopt);
    return PickerPermission::Granted;
}

}  // namespace desktop
