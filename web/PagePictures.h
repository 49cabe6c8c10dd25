// PagePictures.h: the camera and the gallery of a browser page: both are the page's file input (on a phone it
// offers the camera and the gallery; the camera's asks for the camera first). The chosen file is copied into
// the page's memory and its path handed back between frames; pictures load from there with the desktop's checks.
#pragma once

#include <map>
#include <string>

#include "backends/DesktopPickers.h"
#include "engine/LifeToken.h"
#include "engine/MainThreadQueue.h"
#include "platform/PicturePickers.h"

namespace web {

class PagePictures {
public:
    explicit PagePictures(eng::MainThreadQueue& mainThread);
    ~PagePictures();
    PagePictures(const PagePictures&) = delete;
    PagePictures& operator=(const PagePictures&) = delete;

    CameraPicker& Camera() { return camera; }
    GalleryPicker& Gallery() { return gallery; }

    // The page's word on a pick: 1 its file is at the pick's path, 0 cancelled, -1 refused as too large. The
    // game hears it at the start of the next frame.
    void OnChosen(int request, int outcome);

private:
    class PageCamera : public CameraPicker {
    public:
        explicit PageCamera(PagePictures& owner) : owner(owner) {}
        bool IsBusy() const override { return owner.cameraRequest != 0; }
        PickerPermission TakePicture(PathResult onResult, int maxSize, Format format, Facing facing) override;
        eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions& options) override {
            return owner.files.LoadPicture(path, maxSize, options);
        }

    private:
        PagePictures& owner;
    };

    class PageGallery : public GalleryPicker {
    public:
        explicit PageGallery(PagePictures& owner) : owner(owner) {}
        PickerPermission PickPicture(PathResult onResult, const std::string& title,
                                     const std::string& mimeType) override;
        eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions& options) override {
            return owner.files.LoadPicture(path, maxSize, options);
        }

    private:
        PagePictures& owner;
    };

    // Opens the file input for a new pick; one still open is answered with nothing first. Answers its number.
    int Ask(PathResult onResult, bool camera, bool frontFacing);
    static std::string PathOf(int request);
    void Answer(int request, int outcome);

    eng::MainThreadQueue& mainThread;
    PageCamera camera{*this};
    PageGallery gallery{*this};
    desktop::DesktopPictureFiles files;
    std::map<int, PathResult> open;  // picks waiting for the player
    int cameraRequest = 0;           // the camera's pick while it is open
    int nextRequest = 1;
    int kept = 0;  // the request whose file is kept for the game to load; older files are let go
    eng::LifeToken life;
};

}  // namespace web
