// DesktopPickers.h: the camera and gallery of a computer: there is no camera; the gallery takes the picture given
// on the command line or dropped on the window, or lets the player choose one of the pictures folder's files.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PicturePickers.h"

namespace desktop {

// Loads picked files through LoadPictureFile, logging why one cannot be loaded.
class DesktopPictureFiles : public PictureLoader {
public:
    eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions& options) override;
};

class DesktopCamera : public CameraPicker {
public:
    bool IsBusy() const override { return false; }
    bool HasCamera() const override { return false; }
    // Answers at once with no path.
    PickerPermission TakePicture(PathResult onResult, int maxSize, Format format, Facing facing) override;
    eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions& options) override {
        eng::TexturePtr picture = files.LoadPicture(path, maxSize, options);
        lastError = files.lastError;
        return picture;
    }

private:
    DesktopPictureFiles files;
};

// The PNG and JPEG files directly in `folder`, by name; hidden files and anything but plain files are left out.
std::vector<std::filesystem::path> ListPictureFiles(const std::filesystem::path& folder);

class DesktopGallery : public GalleryPicker {
public:
    // Shows the files for the player to choose from: the host's in-game list, which calls Choose.
    std::function<void(const std::vector<std::filesystem::path>& files)> showList;
    std::filesystem::path folder;  // the player's pictures, from the host's paths; empty lists none

    // A path given with --photo, or a file dropped while no pick was asked for: the next pick takes it.
    void SetNextPath(std::string path) { nextPath = std::move(path); }
    // A file dropped on the window: it answers a pick that waits, or waits for the next one.
    void OnFileDropped(const std::string& path);
    bool IsPending() const { return static_cast<bool>(pending); }
    // The player's choice in the list; none when cancelled.
    void Choose(std::optional<std::string> path);

    PickerPermission PickPicture(PathResult onResult, const std::string& title, const std::string& mimeType) override;
    eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions& options) override {
        eng::TexturePtr picture = files.LoadPicture(path, maxSize, options);
        lastError = files.lastError;
        return picture;
    }

private:
    DesktopPictureFiles files;
    PathResult pending;
    std::optional<std::string> nextPath;
};

}  // namespace desktop
