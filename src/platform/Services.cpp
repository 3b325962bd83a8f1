#include "platform/Services.h"

#include <cstdlib>
#include <map>

#include "platform/app/LaunchOptions.h"
#include "platform/base/Ahead.h"
#include "platform/base/Trace.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/sound/SdlSoundService.h"
#include "platform/sound/SilentSoundService.h"
#include "platform/store/DataDir.h"
#include "platform/store/SqliteStore.h"
#include "platform/web/DesktopWebView.h"
#include "platform/web/EngineWebView.h"

namespace zen {
namespace {

// As many as the jobs that are under way at once when the field first loads (the fonts, the
// pictures and music asked for ahead, the title's fog, the block's pictures), so that none
// waits for a worker: a job no worker has begun when its frame comes is done on that frame.
constexpr int kBackgroundWorkers = 4;

// A store opened on a worker, with the trace lines its opening wrote there.
struct OpenedStore {
  std::string dir;
  std::shared_ptr<KeyValueStore> store;
  std::vector<std::string> trace;
};

struct Registry {
  std::unique_ptr<WorkerPool> workers;
  std::map<std::string, std::unique_ptr<Ahead<OpenedStore>>> storesAhead;
  std::shared_ptr<SoundService> sound;
  SoundResolver soundResolver;
  std::function<void(const std::string&)> soundPreparer;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<UrlOpener> urlOpener;
  std::shared_ptr<DeviceInfo> device;
  std::shared_ptr<ExtensionHost> extensions;
  std::shared_ptr<AdsExtension> ads;
  WebViewFactory webViews;
  Services::StoreOpener stores;
};

// A function-local static is built at the first call, so services can be asked for during static
// initialisation too.
Registry& reg() {
  static Registry r;
  return r;
}

}  // namespace

bool Services::headless() {
  const char* env = std::getenv("ZEN_HEADLESS");
  // Unset, empty and "0" count as off; any other value turns headless on, even "false".
  return LaunchOptions::current().headless || (env && env[0] && std::string(env) != "0");
}

SoundService& Services::sound() {
  auto& r = reg();
  if (!r.sound) {
    std::shared_ptr<SoundService> s;
    if (!headless()) s = SdlSoundService::create();
    if (!s) s = std::make_shared<SilentSoundService>();
    // The resolver is handed over before the service is stored, so a caller never gets a default
    // service that lacks a resolver already set.
    if (r.soundResolver) s->setResolver(r.soundResolver);
    r.sound = std::move(s);
  }
  return *r.sound;
}

HttpClient& Services::http() {
  auto& r = reg();
  if (!r.http) r.http = std::make_shared<CurlHttpClient>();
  return *r.http;
}

UrlOpener& Services::urlOpener() {
  auto& r = reg();
  if (!r.urlOpener) r.urlOpener = std::make_shared<DesktopUrlOpener>();
  return *r.urlOpener;
}

DeviceInfo& Services::device() {
  auto& r = reg();
  if (!r.device) {
    const auto& o = LaunchOptions::current();
    r.device = std::make_shared<DeviceInfo>(DesktopDevice::probe(o.lang, o.screenWidth, o.screenHeight));
  }
  return *r.device;
}

ExtensionHost& Services::extensions() {
  auto& r = reg();
  if (!r.extensions) r.extensions = std::make_shared<DesktopExtensionHost>();
  return *r.extensions;
}

AdsExtension& Services::ads() {
  auto& r = reg();
  if (!r.ads) r.ads = std::make_shared<DesktopAds>();
  return *r.ads;
}

std::shared_ptr<WebView> Services::createWebView() {
  auto& r = reg();
  // An installed factory has the last word: its result is returned even when null, with no fall
  // back to the defaults below.
  if (r.webViews) return r.webViews();
  // Headless runs keep the null view, so they are the same with or without a display.
  if (!headless())
    if (auto engine = EngineWebView::create()) return engine;
  return DesktopWebView::create();
}

WorkerPool& Services::workers() {
  auto& r = reg();
  if (!r.workers) r.workers = std::make_unique<WorkerPool>(kBackgroundWorkers);
  return *r.workers;
}

namespace {
OpenedStore openedStore(const std::string& name, const std::string& dir) {
  Trace::Hold hold;
  std::shared_ptr<KeyValueStore> store = SqliteStore::open(name, dir);
  return {dir, std::move(store), hold.take()};
}
}  // namespace

void Services::openStoreAhead(const std::string& name) {
  auto& r = reg();
  if (r.stores || r.storesAhead.count(name)) return;
  // The directory is claimed here, on this thread; the worker only opens the file in it.
  const std::string dir = DataDir::path();
  auto ahead = std::make_unique<Ahead<OpenedStore>>();
  ahead->start([name, dir] { return openedStore(name, dir); });
  r.storesAhead.emplace(name, std::move(ahead));
}

std::shared_ptr<KeyValueStore> Services::openStore(const std::string& name) {
  auto& r = reg();
  if (r.stores) return r.stores(name);
  const std::string dir = DataDir::path();
  if (auto it = r.storesAhead.find(name); it != r.storesAhead.end()) {
    const std::unique_ptr<Ahead<OpenedStore>> ahead = std::move(it->second);
    r.storesAhead.erase(it);
    OpenedStore opened = ahead->take([&] { return openedStore(name, dir); });
    for (const auto& line : opened.trace) Trace::line(line);
    // Opened for another directory (one set since): closed again, and this one opened.
    if (opened.dir == dir) return std::move(opened.store);
  }
  return SqliteStore::open(name, dir);
}

// Null drops the current service, and the next sound() builds the default again. A stored resolver
// replaces the one the new service came with; with none stored, the service keeps its own.
void Services::setSound(std::shared_ptr<SoundService> s) {
  if (s && reg().soundResolver) s->setResolver(reg().soundResolver);
  reg().sound = std::move(s);
}
void Services::setSoundResolver(SoundResolver resolver) {
  // Copied here because the next line moves the resolver into the live service, while the registry
  // needs its own for later ones.
  reg().soundResolver = resolver;
  if (reg().sound) reg().sound->setResolver(std::move(resolver));
}
void Services::setSoundPreparer(std::function<void(const std::string&)> prepare) {
  reg().soundPreparer = std::move(prepare);
}
void Services::prepareSound(const std::string& asset) {
  if (reg().soundPreparer) reg().soundPreparer(asset);
}
void Services::setHttp(std::shared_ptr<HttpClient> h) { reg().http = std::move(h); }
void Services::setUrlOpener(std::shared_ptr<UrlOpener> o) { reg().urlOpener = std::move(o); }
void Services::setDevice(std::shared_ptr<DeviceInfo> d) { reg().device = std::move(d); }
void Services::setExtensions(std::shared_ptr<ExtensionHost> e) { reg().extensions = std::move(e); }
void Services::setAds(std::shared_ptr<AdsExtension> a) { reg().ads = std::move(a); }
void Services::setWebViewFactory(WebViewFactory f) { reg().webViews = std::move(f); }
void Services::setStoreOpener(StoreOpener o) { reg().stores = std::move(o); }

void Services::reset() {
  auto& r = reg();
  // The jobs first: they may use any other service.
  if (r.workers) r.workers->stop();
  r = Registry{};
}

}  // namespace zen
