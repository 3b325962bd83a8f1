#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace zen::server {

// The command line of zenfall-server: serving, the operator's notice commands, --help and
// --version. Returns the exit status.
int runServerCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "HOST:PORT" ("[::1]:8135" for IPv6); false for anything else or a port above 65535.
bool parseListen(const std::string& text, std::string& host, int& port);

}  // namespace zen::server
