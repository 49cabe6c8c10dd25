// SimMain.h: the headless host's command line: options, the store, the script and the exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs slidewood-sim with the arguments that follow the program name. The script comes from the file
// named, or from `in` when none is named or it is "-"; answers go to `out`, failures to `errors`.
int SimMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& errors);
