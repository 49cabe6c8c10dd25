// ThreadedPictureDecoder.cpp: a decode job and its answer.
#include "backends/ThreadedPictureDecoder.h"

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "backends/PictureFile.h"

namespace desktop {

// SDL keeps a thread's error text in memory of its own, freed only for threads that SDL made.
ThreadedPictureDecoder::ThreadedPictureDecoder(eng::MainThreadQueue& queue)
    : mainThread(queue), worker(SDL_TLSCleanup) {}

void ThreadedPictureDecoder::Decode(std::string bytes, int maxSize, Done done) {
    worker.Post([this, bytes = std::move(bytes), maxSize, done = std::move(done)] {
        std::string error;
        eng::TexturePtr picture =
            DecodePicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), maxSize, error);
        mainThread.Post([done, picture, error] { done(picture, error); });
    });
}

}  // namespace desktop
