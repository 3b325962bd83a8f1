/*
 * Finds the engine's shared module and its host program, and loads the module through the dynamic
 * linker. Both lookups share one search that starts from the running program's own link in /proc;
 * the module's lookup can be replaced by an environment variable. A lookup that finds nothing
 * gives an empty string, and a load that fails gives nullptr.
 */
#include "platform/web/WebEngineModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/Trace.h"

#ifndef ZEN_WEB_MODULE_FROM_BIN
#define ZEN_WEB_MODULE_FROM_BIN "../lib/zenfall"
#endif

namespace zen {

namespace fs = std::filesystem;

// For /opt/z/bin/game this gives /opt/z/bin/zenfall-web.so, then
// /opt/z/lib/zenfall/zenfall-web.so. The ".." is folded in the text alone, without touching the
// disk.
std::vector<std::string> WebEngineModule::candidates(const std::string& exePath, const char* fileName) {
  const fs::path dir = fs::path(exePath).parent_path();
  return {(dir / fileName).string(), (dir / ZEN_WEB_MODULE_FROM_BIN / fileName).lexically_normal().string()};
}

const ZenWebEngineApi* WebEngineModule::load(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return nullptr;
  // Never closed: a toolkit once started cannot be unloaded.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    Trace::line(std::string("web engine: ") + (why ? why : "cannot load " + path));
    return nullptr;
  }
  auto entry = reinterpret_cast<ZenWebEngineEntry>(dlsym(handle, ZEN_WEB_ENGINE_ENTRY));
  const ZenWebEngineApi* api = entry ? entry() : nullptr;
  // A library without the entry function leaves api null, so it is refused here like one of
  // another version.
  if (!api || api->version != ZEN_WEB_ENGINE_API_VERSION) {
    Trace::line("web engine: " + path + " is not this game's web engine module");
    return nullptr;
  }
  return api;
}

void WebEngineModule::prepareEnvironment(bool trace) {
  // An empty bus address: the page processes start without connecting to any.
  if (!trace) setenv("WEBKIT_A11Y_BUS_ADDRESS", "", 0);
}

namespace {

std::string firstBesideTheProgram(const char* fileName) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const auto& path : WebEngineModule::candidates(exe.string(), fileName))
    if (fs::exists(path, ec)) return path;
  return {};
}

}  // namespace

std::string WebEngineModule::path() {
  if (const char* named = std::getenv("ZENFALL_WEB_MODULE"); named && *named) {
    std::error_code ec;
    // A named file that does not exist gives empty, with no fallback to the search; an empty
    // variable counts as unset.
    return fs::exists(named, ec) ? named : "";
  }
  return firstBesideTheProgram(kFileName);
}

std::string WebEngineModule::hostPath() { return firstBesideTheProgram(kHostFileName); }

}  // namespace zen
