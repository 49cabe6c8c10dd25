// DesktopPhotos.h: photo puzzles on a computer: the camera and the gallery the game is given, the gallery's in-game
// grid of the pictures folder's thumbnails, and files dropped on the window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/DesktopPickers.h"
#include "desktop/ThumbnailLoader.h"
#include "engine/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace desktop {

// On a node of its own that survives scene changes, as long as the game holds its camera and gallery.
class DesktopPhotos : public eng::Component {
public:
    DesktopCamera camera;
    DesktopGallery gallery;

    // The grid shows this many files at most (the first by name), each's thumbnail this many pixels across.
    static constexpr int kListShown = 60;
    static constexpr int kThumbnailSize = 256;

    void Awake() override;
    // A file dropped on the window answers the gallery's list, or starts a photo puzzle.
    void OnFileDropped(const std::string& path);
    // Thumbnails asked for whose pictures have not come yet.
    int PendingThumbnails() const { return thumbnails ? thumbnails->Pending() : 0; }

private:
    void ShowList(const std::vector<std::filesystem::path>& files);
    void CloseList();

    eng::Node* list = nullptr;
    long listGeneration = 0;  // a thumbnail for a grid that has closed finds another number here
    // Made with the first grid: its thread decodes the thumbnails off the frame.
    std::unique_ptr<ThumbnailLoader> thumbnails;
};

}  // namespace desktop
