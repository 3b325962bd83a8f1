#include "platform/app/App.h"

#include <cstdio>

#include "platform/app/LaunchOptions.h"
#include "platform/app/Session.h"
#include "platform/app/WindowRunner.h"

namespace zen {

int App::run(int argc, char** argv, GameRootFactory factory) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return run(args, std::move(factory));
}

int App::run(const std::vector<std::string>& args, GameRootFactory factory) {
  LaunchParse p = parseLaunchOptions(args);
  if (!p.out.empty()) std::fputs(p.out.c_str(), stdout);
  if (!p.err.empty()) std::fputs(p.err.c_str(), stderr);
  if (!p.run) return p.exitCode;
  LaunchOptions::current() = p.options;
  if (p.options.headless) return runHeadless(p.options, std::move(factory));
  return WindowRunner(p.options, std::move(factory)).run();
}

int App::runHeadless(const LaunchOptions& options, GameRootFactory factory) {
  Session session(options, std::move(factory));
  std::string error;
  if (!session.start(error)) {
    std::fprintf(stderr, "zenfall: %s\n", error.c_str());
    return 1;
  }
  int status = 0;
  while (!session.finished()) {
    if (!session.runTick(error)) {
      std::fprintf(stderr, "zenfall: %s\n", error.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace zen
