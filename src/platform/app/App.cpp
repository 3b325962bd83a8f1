#include "platform/app/App.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/app/LaunchOptions.h"
#include "platform/Services.h"
#include "platform/app/Session.h"
#include "platform/app/StopSignal.h"
#include "platform/app/WindowRunner.h"
#include "platform/base/Trace.h"
#include "platform/store/DataDir.h"
#include "platform/web/WebEngineModule.h"

namespace zen {

namespace {

bool traceAsked(const LaunchOptions& o) {
  const char* env = std::getenv("ZENFALL_TRACE");
  return o.verbose || (env && std::strcmp(env, "1") == 0);
}

// A refusal the player sees: on standard error, and in a box when there is a window to be had.
void refuse(const LaunchOptions& o, const std::string& message) {
  std::fprintf(stderr, "zenfall: %s\n", message.c_str());
  if (!o.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zenfall", message.c_str(), nullptr);
}

}  // namespace

int App::run(int argc, char** argv, GameRootFactory factory) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return run(args, std::move(factory));
}

int App::run(const std::vector<std::string>& args, GameRootFactory factory) {
  const StopSignal stop;
  // However the run ends, the services go with it (after the game, which uses them): the
  // threads they own (the background workers, the sound device's, the save's) are joined
  // before the program's statics are torn down.
  struct EndServices {
    ~EndServices() { Services::reset(); }
  } endServices;
  LaunchParse p = parseLaunchOptions(args);
  if (!p.out.empty()) std::fputs(p.out.c_str(), stdout);
  if (!p.err.empty()) std::fputs(p.err.c_str(), stderr);
  if (!p.run) return p.exitCode;
  Trace::setEcho(traceAsked(p.options));
  WebEngineModule::prepareEnvironment(traceAsked(p.options));
  LaunchOptions::current() = p.options;
  // A directory the player named must work; the default one may fail, and the game then keeps
  // the save in memory and says so on screen. A window always claims its directory before it
  // opens, so a second copy is refused before it shows anything; a headless run claims it when
  // the save is first opened.
  if (!p.options.dataDir.empty() || !p.options.headless) {
    std::string message;
    const DataDir::State s = DataDir::claim(message);
    if (s == DataDir::State::OtherCopy || (s != DataDir::State::Ready && !p.options.dataDir.empty())) {
      refuse(p.options, message);
      return 1;
    }
  }
  if (p.options.headless) return runHeadless(p.options, std::move(factory));
  return WindowRunner(p.options, std::move(factory)).run();
}

bool App::otherCopyStopped(const LaunchOptions& options) {
  if (DataDir::state() != DataDir::State::OtherCopy) return false;
  std::string message;
  DataDir::claim(message);
  refuse(options, message);
  return true;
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
    if (StopSignal::raised()) {
      // Ended from outside: saved as a closed window saves.
      session.driver().deactivate();
      break;
    }
    if (!session.runTick(error)) {
      std::fprintf(stderr, "zenfall: %s\n", error.c_str());
      status = 1;
    }
    if (otherCopyStopped(options)) return 1;
  }
  return status;
}

}  // namespace zen
