#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdsExtension.h"
#include "platform/base/WorkerPool.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ext/ExtensionHost.h"
#include "platform/net/HttpClient.h"
#include "platform/sound/SoundService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/web/UrlOpener.h"
#include "platform/web/WebView.h"

namespace zen {

// The current implementation of each platform service. Game code asks here; tests install
// doubles with the setters. Each service is made on first use from the launch options: the
// desktop implementations, with the silent sound backend when headless (--headless or
// ZEN_HEADLESS) or when no audio device opens.
class Services {
 public:
  using StoreOpener = std::function<std::shared_ptr<KeyValueStore>(const std::string& name)>;

  static SoundService& sound();
  static HttpClient& http();
  static UrlOpener& urlOpener();
  static DeviceInfo& device();
  static ExtensionHost& extensions();
  static AdsExtension& ads();
  static std::shared_ptr<WebView> createWebView();
  // The game's background workers (work made ahead of the frame that needs it), made once on
  // first use; reset() stops them and joins their threads before any other service goes.
  static WorkerPool& workers();
  // A save store by name ("sodata"): its file in the data directory (--data-dir, else
  // $XDG_DATA_HOME/zenfall). nullptr for a name that is not [A-Za-z0-9_-].
  static std::shared_ptr<KeyValueStore> openStore(const std::string& name);
  // Starts opening that store on a background worker, long before the frame that opens it: a
  // new save file is made with the disk syncs of its first writes, which no frame should wait
  // for. openStore() takes it (waiting if need be). Nothing when tests installed an opener.
  static void openStoreAhead(const std::string& name);

  static void setSound(std::shared_ptr<SoundService> s);
  // Where sounds come from (the asset registry); kept for every sound service made later too.
  static void setSoundResolver(SoundResolver resolver);
  // Makes a sound ahead of its first play, off the frame thread (the asset registry's
  // worker); nothing where no preparer is set.
  static void setSoundPreparer(std::function<void(const std::string& asset)> prepare);
  static void prepareSound(const std::string& asset);
  static void setHttp(std::shared_ptr<HttpClient> h);
  static void setUrlOpener(std::shared_ptr<UrlOpener> o);
  static void setDevice(std::shared_ptr<DeviceInfo> d);
  static void setExtensions(std::shared_ptr<ExtensionHost> e);
  static void setAds(std::shared_ptr<AdsExtension> a);
  static void setWebViewFactory(WebViewFactory f);
  static void setStoreOpener(StoreOpener o);

  // Forgets every service and setter: the next use makes the defaults again. The program's
  // run ends with it, so that every thread a service owns is joined before the program's
  // statics are torn down.
  static void reset();
  // Whether sound defaults to the silent backend.
  static bool headless();
};

}  // namespace zen
