/*
 * Passes the arguments, without the program name, to the command-line runner.
 */
#include <iostream>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return swissdraw::cli::run(args, std::cout, std::cerr);
}
