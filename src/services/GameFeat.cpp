/*
 * Guards the offer-wall extension behind one nullable context. The constructor opens it only for
 * an active bridge on Android, and init and show answer false without calling out when it is
 * absent. The title screen shares a single lazily made bridge, which has already been through init
 * when titleBridge returns it.
 */
#include "services/GameFeat.h"

#include <cstdlib>

#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/base/Trace.h"
#include "services/InfoOSData.h"

namespace zen {

namespace {

bool asBool(const ExtValue& v) {
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  // Comparing the number with itself turns NaN into false.
  if (const auto* d = std::get_if<double>(&v)) return *d != 0 && *d == *d;
  // Any text that is not empty counts as true, even "false" or "0".
  if (const auto* s = std::get_if<std::string>(&v)) return !s->empty();
  return false;
}

}  // namespace

bool GameFeat::offerWallExists() { return InfoOSData::onAndroid(); }

namespace {
std::unique_ptr<GameFeat>& titleSlot() {
  static std::unique_ptr<GameFeat> bridge;
  return bridge;
}
std::string setting(const char* name) {
  // getenv gives null for an unset name, which must not reach a std::string.
  const char* v = std::getenv(name);
  return v ? v : "";
}
}  // namespace

GameFeat& GameFeat::titleBridge() {
  auto& b = titleSlot();
  // The bridge is kept even when init answers false, so a failed set-up is not tried again. The
  // language is read only at this point; a later change does not alter the bridge.
  if (!b) {
    b = std::make_unique<GameFeat>(Zenfall::language == "ja");
    const bool ok = b->init(setting("ZENFALL_GAMEFEAT_ID_IOS"), setting("ZENFALL_GAMEFEAT_ID_ANDROID"));
    Trace::line(std::string("GameFeat init: ") + (ok ? "true" : "false"));
  }
  return *b;
}

// References from titleBridge dangle after this.
void GameFeat::resetForTest() { titleSlot().reset(); }

GameFeat::GameFeat(bool on) : on_(on) {
  if (!on_) return;
  if (!InfoOSData::onAndroid()) {
    Trace::line("GameFeat: this system is not served");
    return;
  }
  _context = Services::extensions().open(kExtensionId);
  if (!_context) {
    Trace::line(std::string("GameFeat: cannot open ") + kExtensionId);
    return;
  }
  _context->onStatus = [](const ExtStatusEvent& e) { Trace::line("GameFeat status: " + e.code + " " + e.level); };
}

bool GameFeat::init(const std::string&, const std::string&, bool costamu, bool icon, bool wall) {
  if (!on_ || !InfoOSData::onAndroid() || !_context) return false;
  return asBool(_context->call("init", {costamu, icon, wall}));
}

bool GameFeat::show(int32_t mode, const std::string& url) {
  if (!on_ || !InfoOSData::onAndroid() || !_context) return false;
  return asBool(_context->call("show", {double(mode), url}));
}

// Dropping the context makes a second call harmless and later calls to init or show answer false.
void GameFeat::dispose() {
  if (!on_ || !_context) return;
  _context->dispose();
  _context.reset();
}

}  // namespace zen
