// FakePicturePickers.h: a camera and a gallery for tests: they answer when the test says, with the path it says,
// and load the pictures the test put under their paths.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/PicturePickers.h"

// The pictures a fake picker can load, by path; any other path cannot be loaded.
class FakePictureFiles : public PictureLoader {
public:
    std::map<std::string, eng::TexturePtr> files;
    int loadCount = 0;
    int lastMaxSize = 0;

    eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions&) override {
        ++loadCount;
        lastMaxSize = maxSize;
        auto found = files.find(path);
        return found == files.end() ? nullptr : found->second;
    }
};

// A request stays pending until Answer; the camera is busy meanwhile.
template <class Base>
class FakePicker : public Base {
public:
    FakePictureFiles pictures;
    PickerPermission permission = PickerPermission::Granted;
    int requestCount = 0;
    std::string failureReason = "it is damaged";  // what a picture that cannot be loaded is said to be

    bool IsPending() const { return static_cast<bool>(pending); }
    void Answer(std::optional<std::string> path) {
        PathResult result = std::move(pending);
        pending = nullptr;
        if (result) result(std::move(path));
    }
    eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions& options) override {
        eng::TexturePtr picture = pictures.LoadPicture(path, maxSize, options);
        if (!picture) this->lastError = failureReason;
        return picture;
    }

protected:
    PickerPermission Ask(PathResult onResult) {
        ++requestCount;
        pending = std::move(onResult);
        return permission;
    }

private:
    PathResult pending;
};

class FakeCamera : public FakePicker<CameraPicker> {
public:
    bool hasCamera = true;
    bool IsBusy() const override { return IsPending(); }
    bool HasCamera() const override { return hasCamera; }
    PickerPermission TakePicture(PathResult onResult, int, Format, Facing) override { return Ask(std::move(onResult)); }
};

class FakeGallery : public FakePicker<GalleryPicker> {
public:
    std::string lastMimeType;
    PickerPermission PickPicture(PathResult onResult, const std::string&, const std::string& mimeType) override {
        lastMimeType = mimeType;
        return Ask(std::move(onResult));
    }
};
