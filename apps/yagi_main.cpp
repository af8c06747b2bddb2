#include <unistd.h>

#include <iostream>

#include "tool/yagi_cli.h"

// Without the optimiser: the optimise verb runs in yagi-optimise beside this program.
int main(int argc, char** argv) {
  yagi::tool::prepareYagiProcess();
  return yagi::tool::runYagiCli(argc, argv, std::cout, std::cerr,
                                ::isatty(STDERR_FILENO) == 1, nullptr);
}
