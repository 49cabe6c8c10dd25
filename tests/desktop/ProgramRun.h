// ProgramRun.h: the `slidewood` program run as a player's shell would, with what it said on standard error.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace desktoptest {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit (a signal ended it)
    std::string errors;
};

// `arguments` are given to the shell as they stand (quote paths); `environment` goes before the program.
inline ProgramRun RunSlidewood(const std::string& arguments, const std::string& environment = "") {
    char errorsFile[] = "/tmp/slidewood-errors-XXXXXX";
    const int fd = mkstemp(errorsFile);
    if (fd >= 0) close(fd);
    const std::string command =
        environment + " '" + SLIDEWOOD_PROGRAM + "' " + arguments + " >/dev/null 2>'" + errorsFile + "'";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errorsFile);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    unlink(errorsFile);
    return run;
}

}  // namespace desktoptest
