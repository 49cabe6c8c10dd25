// RegularFile.h: the player's files read and written with care: regular files only (never a pipe or a device),
// reads with a bound, writes whole or not at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// Each answers in `error` what went wrong, in words that follow the file's name ("it is not a regular file").

// The bytes of `path` when it is a regular file of at most `limit` bytes. Nothing, with `error`, when it is
// absent, not a regular file (a named pipe, a device such as /dev/zero, a folder), larger or unreadable. Never
// waits for a writer at the other end of a pipe.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit, std::string& error);

// Writes `bytes` to `path` through a temporary file beside it that is renamed over it once written (and, when
// `durable`, synced to the disk), so that `path` never holds a part of them. False, with `error`, when any step
// fails; the temporary file is then gone.
bool WriteWholeFile(const std::string& path, std::string_view bytes, bool durable, std::string& error);

// Opens `path` with `flags` (open(2)'s) when it is a regular file, or makes it when `flags` hold O_CREAT and it is
// absent; closed on exec. Never waits for the other end of a pipe. -1, with `error`, for anything else.
int OpenRegularFile(const std::string& path, int flags, std::string& error);

}  // namespace desktop
