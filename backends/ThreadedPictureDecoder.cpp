// ThreadedPictureDecoder.cpp: a decode job and its answer.
#include "backends/ThreadedPictureDecoder.h"

#include "backends/PictureFile.h"

namespace desktop {

void ThreadedPictureDecoder::Decode(std::string bytes, int maxSize, Done done) {
    worker.Post([this, bytes = std::move(bytes), maxSize, done = std::move(done)] {
        std::string error;
        eng::TexturePtr picture =
            DecodePicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), maxSize, error);
        mainThread.Post([done, picture, error] { done(picture, error); });
    });
}

}  // namespace desktop
