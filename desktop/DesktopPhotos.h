// DesktopPhotos.h: picture levels and photo puzzles on a computer: the camera and the gallery handed to the play
// controller, the gallery's in-game list of the pictures folder, files dropped on the window, and the picture
// level or photo asked for on the command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backends/DesktopPickers.h"
#include "engine/Component.h"
#include "screens/SourcePictures.h"

namespace eng {
class Node;
}  // namespace eng

namespace desktop {

class DesktopPhotos : public eng::Component {
public:
    DesktopCamera camera;
    DesktopGallery gallery;
    // Set before the first frame: a picture level of this size (0: none), or a photo file to crop.
    int startCol = 0, startRow = 0;
    std::string startPhoto;

    void Start() override;
    void OnDestroy() override;
    // A file dropped on the window answers the gallery's list, or starts a photo puzzle.
    void OnFileDropped(const std::string& path);

private:
    void StartPicture();
    void ShowList(const std::vector<std::filesystem::path>& files);
    void CloseList();

    std::vector<SourcePictures> tabs;
    eng::Node* list = nullptr;
};

}  // namespace desktop
