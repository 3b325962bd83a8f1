#include <gtest/gtest.h>

#include "AppLaunch.h"
#include "platform/render/Renderer.h"
#include "toolkit/Select1Dialog.h"

namespace zen {
namespace {

std::shared_ptr<Select1Dialog> dialogOver(Game& ga) {
  for (const auto& c : ga.children())
    if (auto d = std::dynamic_pointer_cast<Select1Dialog>(c)) return d;
  return nullptr;
}

struct Case {
  bool fail;
  const char* lang;
  const char* words;
};

class SaveWarningTest : public test::AppLaunch, public ::testing::WithParamInterface<Case> {};

// A save that cannot be written brings up a one-button dialog over the title, in the player's
// language; its button closes it and the title goes on. A save that is written shows nothing.
TEST_P(SaveWarningTest, AnUnwritableSaveIsToldOverTheTitle) {
  const Case& c = GetParam();
  {
    facts.languageCode = c.lang;
    device.store("sodata")->failFlush = c.fail;
    launchToTitle();
    tick(10);
    ASSERT_TRUE(game());
    ASSERT_TRUE(game()->title);
    auto d = dialogOver(*game());
    if (!c.fail) {
      EXPECT_FALSE(d);
      return;
    }
    ASSERT_TRUE(d);
    bool found = false;
    std::function<void(const DisplayObject&)> scan = [&](const DisplayObject& o) {
      if (auto* t = dynamic_cast<const TextField*>(&o)) found = found || t->text().find(c.words) != std::string::npos;
      if (auto* k = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& ch : k->children()) scan(*ch);
    };
    scan(*d);
    EXPECT_TRUE(found);
    if (const char* out = std::getenv("ZEN_SAVE_WARNING_PNG"); out && std::string(c.lang) == "en")
      Renderer::writePng(Renderer().renderToImage(*stage), out);
    const Point p = centreOf(*d->button());
    driver->pointerDown(p.x, p.y);
    tick();
    driver->pointerUp(p.x, p.y);
    tick(3);
    EXPECT_FALSE(dialogOver(*game()));
    EXPECT_TRUE(game()->title);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveWarningTest,
                         ::testing::Values(Case{true, "en", "cannot be saved"}, Case{true, "ja", "保存できません"},
                                           Case{false, "en", ""}),
                         [](const auto& info) {
                           return std::string(info.param.fail ? "unwritable_" : "writable_") + info.param.lang;
                         });

}  // namespace
}  // namespace zen
