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

// What each store's open found, as the disk store reports it.
enum class Found { Save, Nothing, Damaged, LeftAlone };

struct LostCase {
  Found main, backup;
  const char* lang;
  bool told;          // the dialog of a lost save comes up
  const char* words;  // in it, in the player's language
};

std::string nameOf(const LostCase& c) {
  const char* n[] = {"Save", "Nothing", "Damaged", "LeftAlone"};
  return std::string("Main") + n[int(c.main)] + "Backup" + n[int(c.backup)] + "_" + c.lang;
}

class SaveLostTest : public test::AppLaunch, public ::testing::WithParamInterface<LostCase> {};

// Both stores damaged: before the new save is played, the player is told, and the dialog
// names the files moved aside. A copy that still holds the save, or a store left alone
// (whose file still holds it), is no lost save.
TEST_P(SaveLostTest, BothCopiesDamagedAreToldWithTheFilesKept) {
  const LostCase& c = GetParam();
  facts.languageCode = c.lang;
  auto prepare = [&](const std::string& name, Found f) {
    auto s = device.store(name);
    if (f == Found::Save) {
      s->set("ok", int32_t{1});
      s->set("playerid", 1234567.0);
      s->set("Highlv", int32_t{60});
    }
    if (f == Found::Damaged) s->setAside = "/data/" + name + ".sqlite.broken-20270104-221500";
    s->isUnavailable = f == Found::LeftAlone;
  };
  prepare("sodata", c.main);
  prepare("sodataBackUp", c.backup);
  launchToTitle();
  tick(10);
  ASSERT_TRUE(game() && game()->title);
  std::string shown;
  for (const auto& ch : game()->children())
    if (std::dynamic_pointer_cast<Select1Dialog>(ch)) {
      std::function<void(const DisplayObject&)> scan = [&](const DisplayObject& o) {
        if (auto* t = dynamic_cast<const TextField*>(&o)) shown += t->text();
        if (auto* k = dynamic_cast<const DisplayObjectContainer*>(&o))
          for (const auto& g : k->children()) scan(*g);
      };
      scan(*ch);
    }
  EXPECT_EQ(shown.find(c.words) != std::string::npos, c.told) << shown;
  if (c.told) {
    for (const char* f : {"sodata.sqlite.broken-20270104-221500", "sodataBackUp.sqlite.broken-20270104-221500"})
      if ((std::string(f).starts_with("sodataB") ? c.backup : c.main) == Found::Damaged) {
        EXPECT_NE(shown.find(f), std::string::npos) << f;
      }
    if (const char* out = std::getenv("ZEN_SAVE_LOST_PNG"); out && std::string(c.lang) == "en")
      Renderer::writePng(Renderer().renderToImage(*stage), out);
  }
  // The save, where one survived, is the one played.
  EXPECT_EQ(game()->gamesavedata->Highlv, c.main == Found::Save || c.backup == Found::Save ? 60 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveLostTest,
    ::testing::Values(
        // Both damaged: told, in the player's language.
        LostCase{Found::Damaged, Found::Damaged, "en", true, "damaged and could not be read"},
        LostCase{Found::Damaged, Found::Damaged, "ja", true, "壊れていた"},
        // The main store damaged and no backup yet (damaged before its first copy).
        LostCase{Found::Damaged, Found::Nothing, "en", true, "damaged and could not be read"},
        // The backup brings the save back: nothing lost.
        LostCase{Found::Damaged, Found::Save, "en", false, "damaged and could not be read"},
        LostCase{Found::Save, Found::Damaged, "en", false, "damaged and could not be read"},
        // A store left alone still holds the save on the disk: not lost, only not writable.
        LostCase{Found::LeftAlone, Found::Damaged, "en", false, "damaged and could not be read"},
        // A first start: nothing to lose.
        LostCase{Found::Nothing, Found::Nothing, "en", false, "damaged and could not be read"}),
    [](const ::testing::TestParamInfo<LostCase>& i) { return nameOf(i.param); });

}  // namespace
}  // namespace zen
