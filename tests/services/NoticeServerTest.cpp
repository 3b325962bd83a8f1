// A notice the operator puts in a real server's table shows on the next title of the game and
// is counted in the save, across launches.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/AppLaunch.h"
#include "core/Sys.h"
#include "platform/net/CurlHttpClient.h"
#include "support/TestServer.h"
#include "toolkit/Select2YNDialog.h"

namespace zen {
namespace {

class NoticeServerTest : public test::AppLaunch {
 protected:
  void SetUp() override {
    AppLaunch::SetUp();
    ASSERT_TRUE(server.running()) << server.log();
    oldHost = Sys::serverHost();
    Sys::setServerHost(server.host());
  }
  void TearDown() override {
    Sys::setServerHost(oldHost);
    AppLaunch::TearDown();
  }
  // Launches (or relaunches) with the game's real HTTP client, up to the title.
  void launchWithServer(bool again) {
    if (again) relaunch();
    else launch();
    Services::setHttp(std::make_shared<CurlHttpClient>());
    toTitle();
  }
  // Frames (with the server's time to answer) until the notice shows or the server logged the
  // title's request and its answer was handled.
  std::shared_ptr<Select2YNDialog> noticeAfterTitle() {
    for (int i = 0; i < 600; ++i) {
      for (int32_t k = game()->numChildren() - 1; k >= 0; --k)
        if (auto d = std::dynamic_pointer_cast<Select2YNDialog>(game()->getChildAt(k)); d && !d->closed()) return d;
      if (Services::http().pendingCount() == 0 && server.log().find("Info.php 200") != std::string::npos && i > 20)
        return nullptr;
      tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return nullptr;
  }
  std::optional<StoreValue> saved(const std::string& key) {
    auto& s = *device.store("sodata");
    auto it = s.flushed.find(key);
    if (it == s.flushed.end()) return std::nullopt;
    return it->second;
  }

  test::TestServer server;
  std::string oldHost;
};

TEST_F(NoticeServerTest, ANoticeInTheTableShowsOnTheNextTitleAndIsCounted) {
  ASSERT_EQ(server.command({"notice", "add", "--id", "winter-1", "--url", "https://zenfall.example/news", "--content",
                            "New maps are out!", "--times", "1", "--bl1", "Open", "--bl2", "Later"})
                .exitCode,
            0);
  launchWithServer(false);
  auto d = noticeAfterTitle();
  ASSERT_TRUE(d) << server.log();
  EXPECT_EQ(saved("NetInfowinter-1"), StoreValue(int32_t(0)));
  const Point p = centreOf(*d->noButton());
  stage->pointerDown(p.x, p.y);
  stage->pointerUp(p.x, p.y);
  EXPECT_TRUE(d->closed());

  // Shown once per device: the next launch counts the reception and shows nothing.
  launchWithServer(true);
  EXPECT_FALSE(noticeAfterTitle());
  EXPECT_EQ(saved("NetInfowinter-1"), StoreValue(int32_t(1)));
  Services::setHttp(http);
}

}  // namespace
}  // namespace zen
