// The statistics screen: its counts, the best-run block and its panels, and the share
// buttons by language.
#include <gtest/gtest.h>

#include "core/AppLaunch.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "title/PlayerInfo.h"
#include "toolkit/BlButton.h"

using namespace zen;

namespace {

TEST(PlayerInfoCount, EqualAtMostAtLeastAndPrefix) {
  // The mode hsyu picks the comparison with h: 0 is equal, -1 at most, 1 at least, and other
  // values match nothing. For h = 1 that gives 3, 4 and 5 here. A positive imax looks only at that
  // many leading entries, so 4 sees 0, 1, 2, 1 and finds two ones. Zero, negative or too large an
  // imax takes the whole list.
  const std::vector<int32_t> v = {0, 1, 2, 1, 3, 1};
  struct Case {
    int32_t h, hsyu, imax, want;
  } cases[] = {
      {1, 0, 0, 3},  {1, -1, 0, 4}, {1, 1, 0, 5},  {2, 1, 0, 2},  {1, 0, 4, 2},  {1, 0, 6, 3},
      {1, 0, 99, 3}, {1, 0, -3, 3}, {1, 2, 0, 0},  {1, -2, 0, 0}, {9, 0, 0, 0},  {0, -1, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerInfo::count(v, c.h, c.hsyu, c.imax), c.want) << c.h << " " << c.hsyu << " " << c.imax;
  EXPECT_EQ(PlayerInfo::count({}, 1, 0, 0), 0);
}

// BEST LV and the best run's block wait for the first finished run.
TEST(PlayerInfoRules, BestLevelOnceARunIsFinished) {
  struct Case {
    int32_t gameovercount, highlv;
    bool shown;
    int32_t bestLv;
  } cases[] = {
      {0, 0, false, 0},           // a new save
      {0, 48213, false, 0},       // a best level kept without a finished run still reads 0
      {1, 48213, true, 48213},    // the first finished run
      {12, 250000, true, 250000}, // many runs
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::make_pair(PlayerInfo::bestRunShown(c.gameovercount), PlayerInfo::bestLv(c.gameovercount, c.highlv)),
              std::make_pair(c.shown, c.bestLv))
        << c.gameovercount << " " << c.highlv;
}

// The tests below set the record or the language first and call open() last, so the screen is
// built from the values under test.
class PlayerInfoTest : public test::AppLaunch {
 protected:
  GameSaveData& rec() { return *game()->gamesavedata; }
  std::shared_ptr<PlayerInfo> open() {
    // The game holds the screen as its child, and the returned pointer lets a test read it or
    // remove it again.
    auto p = make<PlayerInfo>(game());
    game()->addChild(p);
    return p;
  }
};

TEST_F(PlayerInfoTest, BeforeTheFirstFinishedRunOnlyLabelsShow) {
  facts.languageCode = "en";
  launchToTitle();
  rec().Highlv = 500;  // a best level written before any run was counted does not show
  rec().HighCombo = 4;
  // Ids 0 and 0 stand in the weapon and armour places, yet the panels must stay unnamed, because
  // the count of finished runs is still zero.
  rec().HighItemEquip = {0, 0, 0, -1, -2, -2, -2, -2, -2, -2};
  rec().shp = "10";
  auto p = open();
  EXPECT_EQ(p->fieldText("bestlv"), "BEST LV : 0LV");
  // The combo is not held back like the best level: it shows 4 although no run has finished.
  EXPECT_EQ(p->fieldText("combo"), "BEST COMBO : 4Combo");
  EXPECT_EQ(p->fieldText("damage"), "BEST DAMAGE : 0");
  EXPECT_EQ(p->fieldText("played"), "TIMES PLAYED : 0");
  EXPECT_EQ(p->fieldText("st1"), "");
  EXPECT_EQ(p->fieldText("he1.nametxt"), "");
  EXPECT_EQ(p->fieldText("he3"), "");
  EXPECT_EQ(p->fieldText("he1.t10"), "  A  T  K");
  EXPECT_EQ(p->fieldText("he2.t20"), "  D  E  F   x ");
  EXPECT_EQ(p->fieldText("stlabel2"), "ATK");
}

TEST_F(PlayerInfoTest, FinishedRunFillsCountsStatusAndEquipment) {
  facts.languageCode = "en";
  launchToTitle();
  const Item& weapon = game()->ItemuBUKI.at(5);
  const Item& armour = game()->ItemuBOUGU.at(3);
  const Item& acc = game()->ItemuAKUSE.at(7);
  // Any count above zero opens the best-run block. Without it the level, status and equipment
  // checks below would find zero or empty text.
  rec().gameovercount = 3;
  rec().Highlv = 123456;
  rec().kyarakutalv = 2;
  rec().HighDamage = 987654;
  rec().shp = "5000";
  rec().sluk = "77";
  // Weapon and armour, then slots 1..6: an accessory, empty, locked, one the catalogue lacks,
  // an id below -2, and empty again.
  rec().HighItemEquip = {weapon.listnum, armour.listnum, acc.listnum, -1, -2, 9999, -7, -1, 5, 5};
  // Sized by hand so that the indexes written next, up to 68, lie inside the list.
  rec().HakkenmapV.assign(69, 0);
  for (int m : {1, 5, 68}) rec().HakkenmapV[size_t(m)] = 1;
  rec().HakkenmapV[6] = 2;  // only entries equal to 1 count
  rec().HakkenbossV.assign(200, 0);
  // Indexes 0 and 31 sit on the two ends of the counted range and 32 lies just past it, so five
  // entries set to 1 must read as 2.
  for (int b : {0, 31, 32, 40, 90}) rec().HakkenbossV[size_t(b)] = 1;
  rec().gameItemBUKIKazu.assign(game()->ItemuBUKI.size(), 0);
  rec().gameItemBUKIKazu[0] = 1;
  // Weapons count when at least one was found, so 1 and 7 both add one. Maps differ: there an
  // entry of 2 is left out.
  rec().gameItemBUKIKazu[3] = 7;
  auto p = open();

  EXPECT_EQ(p->fieldText("maps"), "MAPS : 3");
  EXPECT_EQ(p->fieldText("bosses"), "BOSSES : 2") << "bosses of 32 and above are not counted";
  EXPECT_EQ(p->fieldText("weapons"), "WEAPONS : 2 / " + std::to_string(game()->ItemuBUKI.size()));
  EXPECT_EQ(p->fieldText("base"), "BASE ABILITIES : 2LV");
  EXPECT_EQ(p->fieldText("bestlv"), "BEST LV : 123456LV");
  EXPECT_EQ(p->fieldText("damage"), "BEST DAMAGE : 987654");
  EXPECT_EQ(p->fieldText("st1"), "5000");
  EXPECT_EQ(p->fieldText("st5"), "77");
  EXPECT_EQ(p->fieldText("st2"), "") << "a status the record never held stays empty";

  EXPECT_EQ(p->fieldText("he1.nametxt"), weapon.name);
  EXPECT_EQ(p->fieldText("he1.t1"), std::to_string(weapon.t1));
  // t2 is a bonus in percent, shown as a factor by adding 100, so a bonus of 0 reads 100%.
  EXPECT_EQ(p->fieldText("he1.t2"), std::to_string(weapon.t2 + 100) + "%");
  EXPECT_EQ(p->fieldText("he2.nametxt"), armour.name);
  // In the record -1 is an empty slot and -2 a locked one. An unknown id leaves its line blank
  // without shifting the later ones, so slot 6 keeps its number. The two closing 5s lie beyond the
  // six slots and show nowhere.
  const std::string slots[6] = {"1 : " + acc.name, "2 : E M P T Y", "3 : L O C K E D", "", "", "6 : E M P T Y"};
  // Panels he1 and he2 are the weapon and armour, so slot 1 starts at he3.
  for (int s = 0; s < 6; ++s) EXPECT_EQ(p->fieldText("he" + std::to_string(s + 3)), slots[s]) << s;
}

TEST_F(PlayerInfoTest, FactorOfAZeroPercentItemAndAMissingWeaponRow) {
  launchToTitle();
  rec().gameovercount = 1;
  const Item* plain = nullptr;
  for (const Item& it : game()->ItemuBOUGU)
    if (it.t2 == 0) plain = &it;
  // The search needs a catalogue armour with no bonus. Stopping here keeps the null pointer from
  // being read below.
  ASSERT_TRUE(plain);
  // 4242 must stay an id that no weapon has. The armour beside it is valid, which shows that one
  // failed lookup does not stop the other panels.
  rec().HighItemEquip = {4242, plain->listnum, -1, -1, -1, -1, -1, -1, -1, -1};
  auto p = open();
  EXPECT_EQ(p->fieldText("he1.nametxt"), "") << "no catalogue row: only this panel stays unfilled";
  EXPECT_EQ(p->fieldText("he2.t2"), "100%");
  EXPECT_EQ(p->fieldText("he2.t10"), "防御力");
  EXPECT_EQ(p->fieldText("he3"), "1 : 装備していません");
}

TEST_F(PlayerInfoTest, LineButtonOnlyInJapanese) {
  launchToTitle();
  for (int32_t lnum = 0; lnum < 7; ++lnum) {
    // The language changes after the launch, so a fresh screen is opened on every pass to pick it
    // up.
    L::LNum = lnum;
    auto p = open();
    EXPECT_EQ(p->tweettxt, "Zenfall");
    EXPECT_TRUE(p->tweetBl->visible());
    EXPECT_EQ(p->lineButton->visible(), lnum == 0) << lnum;
    EXPECT_TRUE(p->tweetBl->mouseEnabled());
    // Taken off again so that the screens of earlier languages do not pile up on the game.
    game()->removeChild(p);
  }
}

}  // namespace
