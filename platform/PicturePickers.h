// PicturePickers.h: the camera and the gallery as the photo puzzles ask for them: a picture file is chosen or
// taken, its path handed back, and the picture at a path loaded no larger than a given size.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Render.h"

enum class PickerPermission { Denied, Granted, ShouldAsk };
const char* PermissionName(PickerPermission permission);

// The path of the picture, or none when the player cancelled or there is nothing to take it with.
using PathResult = std::function<void(std::optional<std::string> path)>;

// How a loaded picture is kept: the game never reads its pixels back, wants it smooth when shrunk, and in the
// usual colour space. A host without such choices ignores them.
struct PictureLoadOptions {
    bool markNonReadable = true;
    bool generateMipmaps = true;
    bool linearColorSpace = false;
};

// Loads the picture at a path so that neither side exceeds maxSize (a larger one is scaled down); none, with
// a log line saying why, when the file is missing, is not a picture, is damaged or is too large to decode.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual eng::TexturePtr LoadPicture(const std::string& path, int maxSize, const PictureLoadOptions& options) = 0;
    // Why the last load failed, in words for the player ("photo.png is not a PNG or JPEG picture"); empty when
    // the loader does not say.
    std::string lastError;
};

class CameraPicker : public PictureLoader {
public:
    enum class Format { Jpeg, Png };
    enum class Facing { Default, Front, Rear };
    // While a picture is being taken no other can be asked for.
    virtual bool IsBusy() const = 0;
    // False on a device without a camera (a computer): taking a picture gives nothing.
    virtual bool HasCamera() const { return true; }
    virtual PickerPermission TakePicture(PathResult onResult, int maxSize, Format format, Facing facing) = 0;
};

class GalleryPicker : public PictureLoader {
public:
    virtual PickerPermission PickPicture(PathResult onResult, const std::string& title,
                                         const std::string& mimeType) = 0;
};
