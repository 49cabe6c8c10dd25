// main.cpp: the slidewood-sim program, the headless host that runs scripts against the game.
#include <iostream>
#include <string>
#include <vector>

#include "sim/SimMain.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return SimMain(args, std::cin, std::cout, std::cerr);
}
