// InstallationId.h: the identifier of this installation of the game, which analytics knows its player by.
#pragma once

#include <string>

namespace eng {
class KeyValueStore;
}

// 32 lower-case hexadecimal digits, made at random on first use and kept in the store under "InstallationId";
// never taken from the machine's hardware or network. A stored value of another shape is replaced.
std::string InstallationId(eng::KeyValueStore& store);
