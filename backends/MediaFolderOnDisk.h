// MediaFolderOnDisk.h: the folder of downloaded media on disk, written on a worker thread, each file to a
// temporary name of its own and renamed into place once whole.
#pragma once

#include <string>

#include "backends/WorkerThread.h"
#include "engine/MainThreadQueue.h"
#include "platform/MediaFolder.h"

namespace desktop {

class MediaFolderOnDisk : public MediaFolder {
public:
    // The folder is made when the first file is written.
    MediaFolderOnDisk(std::string folder, eng::MainThreadQueue& mainThread)
        : folder(std::move(folder)), mainThread(mainThread) {}

    std::string PathOf(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    void Write(const std::string& name, std::string bytes, Done done) override;

    const std::string& Folder() const { return folder; }
    // The temporary name a file is written under before it takes its own.
    static constexpr const char* kPartSuffix = ".part";

private:
    std::string folder;
    eng::MainThreadQueue& mainThread;
    WorkerThread worker;
};

}  // namespace desktop
