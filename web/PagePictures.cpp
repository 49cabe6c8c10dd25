// PagePictures.cpp: the file input, the copy of the chosen file and the answers between frames.
#include "web/PagePictures.h"

#include <emscripten.h>

#include <cstdio>

#include "backends/PictureFile.h"
#include "engine/Log.h"

namespace {

web::PagePictures* pictures = nullptr;  // the page's one set, for the page's answers

// A hidden input of its own for each pick, opened at once: the browser allows it within a moment of the
// player's tap, which is when the game asks. Its file is written to `path` before the answer; a file over
// `maxBytes` is refused unread, as the desktop refuses it.
// clang-format off
EM_JS(void, slidewood_choose_picture, (int request, int camera, int front, double maxBytes, const char* path), {
    const target = UTF8ToString(path);
    const input = document.createElement("input");
    input.type = "file";
    input.accept = "image/png,image/jpeg";
    if (camera) input.setAttribute("capture", front ? "user" : "environment");
    input.style.display = "none";
    let answered = false;
    const answer = outcome => {
        if (answered) return;
        answered = true;
        input.remove();
        _slidewood_picture_chosen(request, outcome);
    };
    input.addEventListener("cancel", () => answer(0));
    input.addEventListener("change", () => {
        const file = input.files && input.files[0];
        if (!file) return answer(0);
        if (file.size > maxBytes) return answer(-1);
        file.arrayBuffer().then(bytes => {
            FS.writeFile(target, new Uint8Array(bytes));
            answer(1);
        }, () => answer(0));
    });
    document.body.appendChild(input);
    input.click();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void slidewood_picture_chosen(int request, int outcome) {
    if (pictures) pictures->OnChosen(request, outcome);
}

namespace web {

PagePictures::PagePictures(eng::MainThreadQueue& queue) : mainThread(queue) { pictures = this; }

PagePictures::~PagePictures() {
    if (pictures == this) pictures = nullptr;
}

std::string PagePictures::PathOf(int request) { return "/tmp/picked-" + std::to_string(request); }

int PagePictures::Ask(PathResult onResult, bool camera, bool frontFacing) {
    // A pick the player left without the page hearing of it (an older browser tells no cancel) ends here.
    for (auto& [request, result] : open)
        if (result) result(std::nullopt);
    open.clear();
    cameraRequest = 0;
    const int request = nextRequest++;
    open[request] = std::move(onResult);
    slidewood_choose_picture(request, camera, frontFacing, double(desktop::PictureFileLimits{}.maxFileBytes),
                             PathOf(request).c_str());
    return request;
}

void PagePictures::OnChosen(int request, int outcome) {
    mainThread.Post(life.Guard([this, request, outcome] { Answer(request, outcome); }));
}

void PagePictures::Answer(int request, int outcome) {
    auto it = open.find(request);
    if (it == open.end()) return;  // answered already, when a later pick began
    PathResult result = std::move(it->second);
    open.erase(it);
    if (request == cameraRequest) cameraRequest = 0;
    std::optional<std::string> path;
    if (outcome == 1) {
        if (kept) std::remove(PathOf(kept).c_str());
        kept = request;
        path = PathOf(request);
    } else if (outcome < 0) {
        eng::Log::Warning("Picture file: the chosen file is larger than " +
                          std::to_string(desktop::PictureFileLimits{}.maxFileBytes >> 20) + " MB");
    }
    if (result) result(path);
}

PickerPermission PagePictures::PageCamera::TakePicture(PathResult onResult, int, Format, Facing facing) {
    owner.cameraRequest = owner.Ask(std::move(onResult), true, facing == Facing::Front);
    return PickerPermission::Granted;
}

PickerPermission PagePictures::PageGallery::PickPicture(PathResult onResult, const std::string&, const std::string&) {
    owner.Ask(std::move(onResult), false, false);
    return PickerPermission::Granted;
}

}  // namespace web
