#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/Trace.h"
#include "platform/web/WebEngineModule.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

TEST(WebEngineModule, LooksBesideTheProgramThenWhereTheInstallPutsIt) {
  const auto c = WebEngineModule::candidates("/opt/zf/bin/zenfall");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "/opt/zf/bin/zenfall-web.so");
  // The install's place is fixed relative to the program, so a moved prefix still finds it.
  const fs::path installed(c[1]);
  EXPECT_EQ(installed.filename(), "zenfall-web.so");
  EXPECT_EQ(installed.parent_path().filename(), "zenfall");
  EXPECT_EQ(WebEngineModule::candidates("/elsewhere/bin/zenfall")[1],
            "/elsewhere" + c[1].substr(std::string("/opt/zf").size()));
  // The engine's host program sits where the module does.
  const auto host = WebEngineModule::candidates("/opt/zf/bin/zenfall", WebEngineModule::kHostFileName);
  EXPECT_EQ(host[0], "/opt/zf/bin/zenfall-web-host");
  EXPECT_EQ(fs::path(host[1]).parent_path(), installed.parent_path());
}

TEST(WebEngineModule, LoadsOnlyTheGamesOwnModule) {
  std::vector<std::string> trace;
  Trace::setSink([&](const std::string& l) { trace.push_back(l); });
  const fs::path dir = fs::temp_directory_path() / ("zen_web_module_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream(dir / "zenfall-web.so") << "not a library";
  }
  EXPECT_EQ(WebEngineModule::load((dir / "missing.so").string()), nullptr);
  EXPECT_TRUE(trace.empty()) << "a missing module is a build without the engine, not an error";
  EXPECT_EQ(WebEngineModule::load((dir / "zenfall-web.so").string()), nullptr);
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].rfind("web engine: ", 0), 0u) << trace[0];
  fs::remove_all(dir);

  const fs::path built = fs::path(ZEN_BINARY_DIR) / WebEngineModule::kFileName;
  if (!fs::exists(built)) {
    Trace::setSink(nullptr);
    GTEST_SKIP() << "built without the web engine";
  }
  Trace::setSink(nullptr);
  // The game never loads it (its host does), and a toolkit once loaded stays: the check runs
  // in a process of its own, which ends without the exit's leak check of what it loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto loadHere = [&] {
    const ZenWebEngineApi* api = WebEngineModule::load(built.string());
    int code = api && api->version == ZEN_WEB_ENGINE_API_VERSION ? 0 : 1;
    if (api)
      for (const void* f : {(const void*)api->start, (const void*)api->pump, (const void*)api->create,
                            (const void*)api->destroy, (const void*)api->resize, (const void*)api->loadUri,
                            (const void*)api->loadHtml, (const void*)api->stop, (const void*)api->damages,
                            (const void*)api->copy, (const void*)api->pointer})
        if (!f) code |= 2;
    std::_Exit(code);
  };
  EXPECT_EXIT(loadHere(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zen
