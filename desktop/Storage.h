// Storage.h: the store of progress in the data folder.
#pragma once

#include <memory>
#include <string>

#include "backends/GuardedStore.h"

namespace desktop {

// The store file of a data folder.
std::string StorePath(const std::string& folder);

// Opens the folder's store. A file that is not a store of this game (damaged, or another program's) is set
// aside beside it with its journal files, all of them or none, renamed with ".damaged-" or ".foreign-" and the
// time, so that what it holds can still be recovered; play goes on with a fresh store. A file that only cannot
// be used now (another program holds it, it is read-only, the disk is full) is never moved: play goes on with
// what it holds, and the changes are written once it can take them. A file that cannot even be read is left
// as it is and this run's progress is not kept. Each of these is said in the log and in the store's message.
std::unique_ptr<GuardedStore> OpenStore(const std::string& folder);

}  // namespace desktop
