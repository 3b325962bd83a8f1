/*
 * Checks the shared Services access point: the defaults it builds from LaunchOptions, the stores
 * it opens on disk, and the doubles a test installs in their place. Services and LaunchOptions are
 * both global state, so the fixture resets the one and restores the other around each test. Tests
 * set the launch options first and only then ask for a service or a store.
 */
#include "platform/Services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/LaunchOptions.h"
#include "platform/base/Trace.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sound/SilentSoundService.h"
#include "platform/store/MemoryStore.h"
#include "platform/web/DesktopWebView.h"
#include "platform/web/FakeWebView.h"

namespace zen {
namespace {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = LaunchOptions::current();
    Services::reset();
  }
  // Runs after a failed ASSERT too, so options changed by one test do not leak into the next one
  // in the same process.
  void TearDown() override {
    Services::reset();
    LaunchOptions::current() = saved;
  }
  LaunchOptions saved;
};

TEST_F(ServicesTest, HeadlessDefaultsAreTheDesktopServicesWithSilentSound) {
  LaunchOptions::current().headless = true;
  LaunchOptions::current().lang = "ko";
  LaunchOptions::current().screenWidth = 720;
  LaunchOptions::current().screenHeight = 1280;
  EXPECT_NE(dynamic_cast<SilentSoundService*>(&Services::sound()), nullptr);
  EXPECT_EQ(&Services::sound(), &Services::sound());  // made once
  EXPECT_EQ(Services::device().languageCode(), "ko");
  EXPECT_EQ(Services::device().screenBounds(), (ScreenRect{0, 0, 720, 1280}));
  EXPECT_EQ(Services::device().platform(), PlatformKind::DesktopLinux);
  EXPECT_FALSE(Services::ads().isSupported());
  EXPECT_EQ(Services::extensions().open("com.Morvane.ane.InfoOSData"), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DesktopWebView>(Services::createWebView()), nullptr);
}

TEST_F(ServicesTest, StoresLiveInTheDataDirectoryGiven) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's directory;
  // remove_all clears what an earlier process with the same id may have left.
  fs::path dir = fs::temp_directory_path() / ("zen-services-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  LaunchOptions::current().dataDir = dir.string();
  auto s = Services::openStore("sodata");
  ASSERT_TRUE(s);
  s->set("ok", int32_t(1));
  EXPECT_TRUE(s->flush());
  EXPECT_TRUE(fs::exists(dir / "sodata.sqlite"));
  EXPECT_EQ(Services::openStore("../sodata"), nullptr);
  s.reset();
  fs::remove_all(dir);
}

TEST_F(ServicesTest, AStoreOpenedAheadIsTheOneOpenedLaterInTheDirectoryThen) {
  namespace fs = std::filesystem;
  const fs::path first = fs::temp_directory_path() / ("zen-services-a-" + std::to_string(::getpid()));
  const fs::path second = fs::temp_directory_path() / ("zen-services-b-" + std::to_string(::getpid()));
  fs::remove_all(first);
  fs::remove_all(second);
  LaunchOptions::current().dataDir = first.string();
  {
    auto s = Services::openStore("sodata");
    ASSERT_TRUE(s);
    // Flushed to the first directory, so the 7 read back below shows that the store opened ahead
    // loaded this file and did not start empty.
    s->set("ok", int32_t(7));
    ASSERT_TRUE(s->flush());
  }
  std::vector<std::string> trace;
  Trace::setSink([&](const std::string& line) { trace.push_back(line); });

  Services::openStoreAhead("sodata");
  Services::openStoreAhead("so data");  // refused, with a trace line
  auto s = Services::openStore("sodata");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getNumber("ok").value_or(0), 7);
  // "so data" has already been refused by now, but opening a different store must not deliver its
  // trace line.
  EXPECT_TRUE(trace.empty());
  // The refusal written on the worker reaches the trace as the store is asked for, here.
  EXPECT_EQ(Services::openStore("so data"), nullptr);
  // The name was refused twice, once ahead and once just now, yet one line in total is expected.
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_NE(trace[0].find("refused store name"), std::string::npos);

  // Asked for after the directory changed: opened again in the new one.
  Services::openStoreAhead("sodataBackUp");
  LaunchOptions::current().dataDir = second.string();
  auto b = Services::openStore("sodataBackUp");
  ASSERT_TRUE(b);
  b->set("ok", int32_t(1));
  EXPECT_TRUE(b->flush());
  EXPECT_TRUE(fs::exists(second / "sodataBackUp.sqlite"));

  // The sink refers to the local trace vector, so it is taken out before that vector goes away.
  Trace::setSink({});
  s.reset();
  b.reset();
  // TearDown resets as well, but only after the directories below are deleted, so the stores are
  // let go here first.
  Services::reset();
  fs::remove_all(first);
  fs::remove_all(second);
}

TEST_F(ServicesTest, TestsInstallDoubles) {
  auto http = std::make_shared<FakeHttpClient>();
  Services::setHttp(http);
  EXPECT_EQ(&Services::http(), http.get());

  int resolved = 0;
  Services::setSoundResolver([&](const std::string&) {
    ++resolved;
    auto c = std::make_shared<SoundClip>();
    c->samples.assign(100, 0);
    return std::shared_ptr<const SoundClip>(c);
  });
  auto sound = std::make_shared<SilentSoundService>();
  Services::setSound(sound);  // the resolver goes to a service installed later too
  EXPECT_NE(Services::sound().play("ok_se", 0.6), 0);
  EXPECT_EQ(resolved, 1);

  std::vector<std::shared_ptr<FakeWebView>> made;
  Services::setWebViewFactory([&] {
    made.push_back(std::make_shared<FakeWebView>());
    return made.back();
  });
  // The pointer returned here is a temporary; the copy kept in made lets the recorded load be read
  // afterwards.
  Services::createWebView()->loadURL("http://x/");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->loads.size(), 1u);

  auto mem = std::make_shared<MemoryStore>("sodata");
  Services::setStoreOpener([&](const std::string& name) -> std::shared_ptr<KeyValueStore> {
    return name == "sodata" ? mem : nullptr;
  });
  EXPECT_EQ(Services::openStore("sodata"), mem);
}

}  // namespace
}  // namespace zen
