// DesktopPhotos.h: photo puzzles on a computer: the camera and the gallery the game is given, the gallery's in-game
// list of the pictures folder, and files dropped on the window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backends/DesktopPickers.h"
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

    void Awake() override;
    // A file dropped on the window answers the gallery's list, or starts a photo puzzle.
    void OnFileDropped(const std::string& path);

private:
    void ShowList(const std::vector<std::filesystem::path>& files);
    void CloseList();

    eng::Node* list = nullptr;
};

}  // namespace desktop
