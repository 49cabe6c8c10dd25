// VideoLibrary.cpp: opening the video module and checking its entry; the clip that stands in when it is missing.
#include "desktop/VideoLibrary.h"

#include <dlfcn.h>

#include <filesystem>

#include "desktop/DesktopPaths.h"
#include "engine/Log.h"

namespace desktop {

namespace {

// Plays clips through a video module loaded as a shared object at first need.
// ModuleVideoDecoder::Open asks VideoLibrary::Module for the module's table until it holds a
// decoder, and Module tries the file once, keeping either the table or the reason it failed.
// Without a decoder, Open hands back a clip that gives no frames and carries that reason in Error.
class UnavailableClip : public VideoClip {
public:
    explicit UnavailableClip(std::string why) : why(std::move(why)) {}
    eng::TexturePtr FrameAt(double) override { return nullptr; }
    std::string Error() const override { return why; }
    void SetMuted(bool) override {}

private:
    std::string why;
};

}  // namespace

std::string VideoLibrary::BesideProgram() {
    // A program folder of /opt/game/bin gives /opt/game/lib/slidewood/slidewood-video.so.
    return (std::filesystem::path(DesktopPaths::ProgramFolder()).parent_path() / "lib" / "slidewood" /
            "slidewood-video.so")
        .string();
}

bool VideoLibrary::IsThere() const {
    std::error_code code;
    // With the error code passed in, a path that cannot be examined answers false instead of
    // throwing.
    return std::filesystem::is_regular_file(path, code);
}

const VideoModule* VideoLibrary::Module() {
    // A failed try counts as the one call too, so a module put in place later is not noticed by
    // this object. Threads that arrive during the load wait here for its result.
    std::call_once(opened, [this] {
        const VideoModule* found = nullptr;
        std::string why;
        // Local: the codecs' symbols stay out of the program's; never closed, as clips' threads run its code.
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            auto entry = reinterpret_cast<VideoModuleEntry>(dlsym(handle, kVideoModuleEntry));
            found = entry ? entry() : nullptr;
            if (!found) {
                why = path + " has no video entry";
            } else if (found->version != kVideoModuleVersion || found->size != sizeof(VideoModule) ||
                       !found->makeDecoder || !found->writeClip) {
                why = path + " is another version of the video module";
                found = nullptr;
            }
        } else {
            const char* text = dlerror();
            why = text ? text : "cannot open " + path;
        }
        // Error does not pass through the once flag, so the lock is what orders it against this
        // write. The slow loading above runs on locals, outside the lock.
        std::lock_guard<std::mutex> lock(mutex);
        module = found;
        error = why;
    });
    std::lock_guard<std::mutex> lock(mutex);
    return module;
}

std::string VideoLibrary::Error() {
    std::lock_guard<std::mutex> lock(mutex);
    return error;
}

std::unique_ptr<VideoClip> ModuleVideoDecoder::Open(const std::string& path, bool isMuted) {
    if (!decoder) {
        if (const VideoModule* module = library.Module()) decoder = module->makeDecoder(openSound);
    }
    if (decoder) return decoder->Open(path, isMuted);
    // The reason exists only after Module has run, which the missing decoder ensures here.
    const std::string why = "cannot be played: there is no video (" + library.Error() + ")";
    if (!isWarned) eng::Log::Warning("Video: the game plays without video: " + library.Error());
    isWarned = true;
    return std::make_unique<UnavailableClip>(why);
}

}  // namespace desktop
