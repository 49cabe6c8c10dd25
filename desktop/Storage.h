// Storage.h: the data folder on this computer and the store of progress in it.
#pragma once

#include <memory>
#include <string>

#include "engine/KeyValueStore.h"

namespace desktop {

// The folder of the usual store file (see SqliteStore::DefaultPath), or `chosen` when given;
// created if needed. Empty, with `error` set, when there is no usable folder.
std::string ResolveDataFolder(const std::string& chosen, std::string& error);

// The store file of a data folder.
std::string StorePath(const std::string& folder);

// Opens the folder's store. A file that is not a store, or is damaged, is set aside beside it
// (renamed with ".damaged-" and the time) rather than overwritten, so that what it holds can still
// be recovered, and play goes on with a fresh store. When no file can be opened at all, play goes
// on with a store in memory, with an error line: progress of that run is then not kept.
std::unique_ptr<eng::KeyValueStore> OpenStore(const std::string& folder);

}  // namespace desktop
