/*
 * Checks two extension hosts: the desktop one opens neither id asked of it and traces a line for
 * each, while the fake one opens an id that was added with a script, passes calls to that script
 * and records them. Status events travel the other way, from the host to the context's onStatus,
 * until the context is disposed of or dropped.
 */
#include "platform/ext/ExtensionHost.h"

#include <gtest/gtest.h>

#include "platform/base/Trace.h"

namespace zen {
namespace {

TEST(DesktopExtensionHost, NoExtensionOpens) {
  std::vector<std::string> trace;
  Trace::setSink([&](const std::string& l) { trace.push_back(l); });
  DesktopExtensionHost host;
  EXPECT_EQ(host.open("com.Morvane.ane.InfoOSData"), nullptr);
  EXPECT_EQ(host.open("com.Morvane.ane.GameFeatAndroid"), nullptr);
  EXPECT_EQ(trace.size(), 2u);
  // The sink holds a reference to the local vector, so it must be removed before the vector goes
  // away.
  Trace::setSink(nullptr);
}

TEST(FakeExtensionHost, CallsReachTheScriptedExtension) {
  FakeExtensionHost host;
  host.add("com.Morvane.ane.InfoOSData", [](const std::string& fn, const std::vector<ExtValue>&) -> ExtValue {
    if (fn == "get") return std::string("density:2.0,");
    return {};
  });
  EXPECT_EQ(host.open("com.Morvane.ane.GameFeatAndroid"), nullptr);
  auto ctx = host.open("com.Morvane.ane.InfoOSData");
  ASSERT_TRUE(ctx);
  EXPECT_EQ(ctx->call("get"), ExtValue(std::string("density:2.0,")));
  EXPECT_EQ(ctx->call("other", {true, 1.0, std::string("")}), ExtValue());
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[1].args.size(), 3u);

  std::vector<std::string> codes;
  ctx->onStatus = [&](const ExtStatusEvent& e) { codes.push_back(e.code + "/" + e.level); };
  host.emitStatus("com.Morvane.ane.InfoOSData", {"init", "ok"});
  host.emitStatus("com.Morvane.ane.GameFeatAndroid", {"x", "y"});
  EXPECT_EQ(codes, (std::vector<std::string>{"init/ok"}));
  ctx->dispose();
  host.emitStatus("com.Morvane.ane.InfoOSData", {"late", "ok"});
  // Before dispose the same call returned the density string; now the script's answer no longer
  // comes through.
  EXPECT_EQ(ctx->call("get"), ExtValue());
  EXPECT_EQ(codes.size(), 1u);
  ctx.reset();
  host.emitStatus("com.Morvane.ane.InfoOSData", {"gone", "ok"});  // a dropped context is skipped
}

}  // namespace
}  // namespace zen
