// engine_probe: the command line of the probe (src/probe/probe_command.h).

#include "probe/probe_command.h"

#include <iostream>

int main(int argc, char** argv) { return probe::run(argc, argv, std::cin, std::cout, std::cerr); }
