#include <gtest/gtest.h>

#include "AppLaunch.h"
#include "title/TitleScreen.h"
#include "platform/render/Renderer.h"
#include "toolkit/Select1Dialog.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "core/ScoreCheck.h"
#include "core/SaveWarning.h"
#include "title/Title.h"
#include "field/StageMap.h"
#include "platform/store/SqliteStore.h"
#include "support/FullDisk.h"

#include <filesystem>
#include <unistd.h>

namespace zen {
namespace {

// Looks at direct children of the game only, and returns null when no dialog is up.
std::shared_ptr<Select1Dialog> dialogOver(Game& ga) {
  for (const auto& c : ga.children())
    if (auto d = std::dynamic_pointer_cast<Select1Dialog>(c)) return d;
  return nullptr;
}

std::string textOf(const DisplayObject& o) {
  std::string all;
  if (auto* t = dynamic_cast<const TextField*>(&o)) all += t->text();
  if (auto* k = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (const auto& c : k->children()) all += textOf(*c);
  return all;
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
    // A successful save ends the test here, so the words of that case are never searched for.
    if (!c.fail) {
      EXPECT_FALSE(d);
      return;
    }
    ASSERT_TRUE(d);
    bool found = false;
    // The walk is recursive because the text may sit at any depth in the dialog; a std::function
    // can call itself by name.
    std::function<void(const DisplayObject&)> scan = [&](const DisplayObject& o) {
      if (auto* t = dynamic_cast<const TextField*>(&o)) found = found || t->text().find(c.words) != std::string::npos;
      if (auto* k = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& ch : k->children()) scan(*ch);
    };
    scan(*d);
    EXPECT_TRUE(found);
    // With the variable set, the English case also saves a picture of the stage while the dialog
    // is still open.
    if (const char* out = std::getenv("ZEN_SAVE_WARNING_PNG"); out && std::string(c.lang) == "en")
      Renderer::writePng(Renderer().renderToImage(*stage), out);
    const Point p = centreOf(*d->button());
    driver->pointerDown(p.x, p.y);
    // A tick separates press and release, so the two arrive in different frames.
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

// A disk with no room at launch is not a damaged save: the game plays on in memory and says
// so, nothing is moved aside or replaced, and the next launch, with room again, goes on from
// the save as it was, with nothing to tell.
class FullDiskLaunchTest : public test::AppLaunch {};

TEST_F(FullDiskLaunchTest, ADiskWithNoRoomKeepsTheSaveForTheNextLaunch) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zen_full_disk_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* name : {"sodata", "sodataBackUp"}) {
    auto s = SqliteStore::open(name, dir.string());
    s->set("ok", int32_t{1});
    s->set("playerid", 1234567.0);
    s->set("Highlv", int32_t{60});
    s->set("gameovercount", int32_t{3});
    s->set("gameon", true);
    s->set("lv", int32_t{60});
    s->set("lvC2", ScoreCheck::shadowLevel(60));
    s->set("g", int32_t{2940});
    ASSERT_TRUE(s->flush());
  }
  storeOpener = [d = dir.string()](const std::string& name) -> std::shared_ptr<KeyValueStore> {
    return SqliteStore::open(name, d);
  };
  facts.languageCode = "en";
  auto broken = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().string().find(".broken-") != std::string::npos;
    return n;
  };
  {
    test::FullDisk disk;
    launchToTitle();
    tick(10);
    ASSERT_TRUE(game() && game()->title);
    auto d = dialogOver(*game());
    ASSERT_TRUE(d);
    EXPECT_EQ(broken(), 0);
    // Played on in memory from the save, which is read without writing anything.
    EXPECT_EQ(game()->gamesavedata->Highlv, 60);
    EXPECT_EQ(game()->gdata->g, 2940);
  }
  relaunchToTitle();
  tick(10);
  ASSERT_TRUE(game() && game()->title);
  EXPECT_FALSE(dialogOver(*game()));
  EXPECT_EQ(broken(), 0);
  EXPECT_EQ(game()->gamesavedata->Highlv, 60);
  EXPECT_EQ(game()->gamesavedata->gameovercount, 3);
  EXPECT_TRUE(game()->gdata->gameon);
  EXPECT_EQ(game()->gdata->lv, 60);
  EXPECT_EQ(game()->gdata->g, 2940);
  fs::remove_all(dir);
}

using Moment = SaveWarning::Moment;

struct TellCase {
  const char* name;
  bool failed, told;
  Moment where;
  bool dialog, finger;
  bool tell;
};

class SaveFailureTellTest : public ::testing::TestWithParam<TellCase> {};

// When a write that failed during play is told.
TEST_P(SaveFailureTellTest, OnceAStreakAtACalmMoment) {
  const TellCase& c = GetParam();
  EXPECT_EQ(SaveWarning::tellNow(c.failed, c.told, c.where, c.dialog, c.finger), c.tell);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveFailureTellTest,
    ::testing::Values(
        // The hero walking with the finger up: the first calm moment of the field.
        TellCase{"FailedOnTheFieldWalking", true, false, Moment::FieldWalking, false, false, true},
        // The title's top menu: a run ended (or was left) with the failure still untold.
        TellCase{"FailedOnTheTitle", true, false, Moment::TitleTop, false, false, true},
        // A battle, its pause, the results' count-up, a menu or a load: wait.
        TellCase{"FailedElsewhere", true, false, Moment::Elsewhere, false, false, false},
        // Another dialog is up: not over it (its close resumes the field, which is calm again).
        TellCase{"FailedUnderAnotherDialog", true, false, Moment::FieldWalking, true, false, false},
        // A finger held to walk would lift onto the new button.
        TellCase{"FailedWhileTheFingerIsDown", true, false, Moment::FieldWalking, false, true, false},
        // Told already for this streak: the writes that keep failing say nothing more.
        TellCase{"FailedAgainTold", true, true, Moment::FieldWalking, false, false, false},
        TellCase{"FailedAgainToldOnTheTitle", true, true, Moment::TitleTop, false, false, false},
        // The last write reached the device: nothing to tell, even with a streak told before.
        TellCase{"WrittenNothingTold", false, false, Moment::FieldWalking, false, false, false},
        TellCase{"WrittenAfterAToldStreak", false, true, Moment::TitleTop, false, false, false}),
    [](const ::testing::TestParamInfo<TellCase>& i) { return std::string(i.param.name); });

// A write that fails on the title waits for the dialog already up there to be closed, and
// then comes over the title's menu.
class SaveFailureTitleTest : public test::AppLaunch {};

TEST_F(SaveFailureTitleTest, AFailureOnTheTitleWaitsForTheDialogOverIt) {
  facts.languageCode = "en";
  launchToTitle();
  tick(10);
  ASSERT_FALSE(dialogOver(*game()));
  game()->addChild(make<Select1Dialog>("another", nullptr, "OK"));
  device.store("sodata")->failFlush = true;
  game()->gamesavedata->sodataFunc(1);
  tick(3);
  int dialogs = 0;
  for (const auto& c : game()->children()) dialogs += std::dynamic_pointer_cast<Select1Dialog>(c) != nullptr;
  EXPECT_EQ(dialogs, 1) << "not over another dialog";
  auto tapOk = [&] {
    auto d = dialogOver(*game());
    ASSERT_TRUE(d);
    const Point p = centreOf(*d->button());
    driver->pointerDown(p.x, p.y);
    tick();
    driver->pointerUp(p.x, p.y);
    tick(2);
  };
  tapOk();
  ASSERT_TRUE(dialogOver(*game()));
  EXPECT_NE(textOf(*dialogOver(*game())).find("cannot be saved"), std::string::npos);
  tapOk();
  EXPECT_FALSE(dialogOver(*game()));
  EXPECT_EQ(game()->title->screen(), Title::Screen::Top);
}

// The disk fills while the hero walks: the next calm frame of the field says so, once; room
// comes back and a write reaches the disk, which ends the streak; it fills again and the
// player is told again. The next launch, with room, goes on from the last save that reached
// the disk, with nothing set aside and nothing to tell.
class FullDiskPlayTest : public test::TitleScreen {
 protected:
  std::string dialogText() {
    auto d = dialogOver(*game());
    return d ? textOf(*d) : "";
  }
  bool walking() {
    auto& f = *game()->stagemap;
    return !f.loading() && f.hasListener(Event::ENTER_FRAME, &f, &StageMap::MapEEF);
  }
  void closeDialog() {
    auto d = dialogOver(*game());
    ASSERT_TRUE(d);
    tap(*d->button());
    tick(2);
    EXPECT_FALSE(dialogOver(*game()));
  }
};

TEST_F(FullDiskPlayTest, ADiskThatFillsDuringPlayIsToldOnTheFieldAndTheSaveKept) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zen_full_play_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  storeOpener = [d = dir.string()](const std::string& name) -> std::shared_ptr<KeyValueStore> {
    return SqliteStore::open(name, d);
  };
  facts.languageCode = "en";
  int32_t written = 0;
  {
    test::FullDisk disk(false);
    launchToTitle();
    tick(10);
    ASSERT_FALSE(dialogOver(*game()));
    tap(*title().startButton);
    tap(*title().tHerosButton[9]);
    untilOnField();
    tick(5);
    // A first run opens with a tutorial page.
    for (int i = 0; i < 5 && dialogOver(*game()); ++i) closeDialog();
    ASSERT_TRUE(walking());

    disk.fill();
    gd().g = 1111;
    gd().sodataFunc_Status(1);
    ASSERT_TRUE(game()->sodata->writeFailed);
    EXPECT_FALSE(dialogOver(*game())) << "told by a frame of the field, not inside the write";
    tick();
    EXPECT_NE(dialogText().find("cannot be saved"), std::string::npos) << dialogText();
    EXPECT_FALSE(walking()) << "the hero stands while it is up";
    if (const char* out = std::getenv("ZEN_SAVE_FULL_FIELD_PNG"))
      Renderer::writePng(Renderer().renderToImage(*stage), out);
    closeDialog();
    EXPECT_TRUE(walking());
    // The position saves of the walk keep failing: the same streak, nothing more to tell.
    tick(200);
    EXPECT_TRUE(game()->sodata->writeFailed);
    EXPECT_FALSE(dialogOver(*game()));

    // Room again: the next position save writes everything held, and ends the streak.
    disk.makeRoom();
    tick(100);
    EXPECT_FALSE(game()->sodata->writeFailed);
    EXPECT_FALSE(dialogOver(*game()));
    written = gd().g;
    ASSERT_EQ(written, 1111);

    // Full again: a new streak, told again.
    disk.fill();
    gd().g = 2222;
    gd().sodataFunc_Status(1);
    tick();
    EXPECT_NE(dialogText().find("cannot be saved"), std::string::npos);
    closeDialog();
    // The app is closed with the disk still full.
    driver.reset();
    root.reset();
    stage.reset();
  }
  relaunchToTitle();
  tick(10);
  ASSERT_TRUE(game() && game()->title);
  EXPECT_FALSE(dialogOver(*game()));
  int broken = 0;
  for (const auto& e : fs::directory_iterator(dir)) broken += e.path().string().find(".broken-") != std::string::npos;
  EXPECT_EQ(broken, 0);
  EXPECT_TRUE(gd().gameon);
  EXPECT_EQ(gd().heronum, 9);
  EXPECT_EQ(gd().g, written);
  fs::remove_all(dir);
}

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
