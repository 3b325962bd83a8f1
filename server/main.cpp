/*
 * Hands the whole argument vector, program name included, to runServerCli and exits with its
 * status.
 */
#include <iostream>

#include "ServerCli.h"

int main(int argc, char** argv) {
  return zen::server::runServerCli(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr);
}
