// The catalogue as the hub loads it: look-ups and the hard-mode checks over the real rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/ItemData.h"
#include "core/GameVar.h"
#include "core/L.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {

class ItemDataHub : public ::testing::Test {
 protected:
  void SetUp() override { saved = L::LNum; }
  void TearDown() override {
    L::LNum = saved;
    Trace::setSink({});
  }
  int32_t saved = 0;
  GameVar ga;
  ItemData data{&ga};
};

TEST_F(ItemDataHub, LooksUpByIdNotByPlace) {
  L::LNum = 1;
  ga.ItemListLoad([&] { data.itemload(); });
  EXPECT_EQ(ga.ItemuBUKI[3].listnum, 75);
  const Item w = ga.ItemDataGet(0, 75);
  EXPECT_EQ(w.name, "Kuhkuri Knife+1");
  EXPECT_EQ(w.t1, 3000);
  EXPECT_EQ(ga.ItemDataGet(1, 33).kakaku, 14000000);
  EXPECT_EQ(ga.ItemDataGet(2, 69).name, "Hero Gem+2");

  std::vector<std::string> trace;
  Trace::setSink([&](const std::string& l) { trace.push_back(l); });
  EXPECT_TRUE(ga.ItemDataGet(0, 79).name.empty());
  EXPECT_TRUE(ga.ItemDataGet(3, 0).name.empty());
  EXPECT_EQ(trace, (std::vector<std::string>{"エラー:ItemGet,0,79", "エラー:ItemGet,3,0"}));
}

// The equipment screen walks each chain in runs of three and skips runs with a hard-mode member.
TEST_F(ItemDataHub, ChainRunsWithAHardModeMemberAreFlagged) {
  ga.ItemListLoad([&] { data.itemload(1); });
  EXPECT_FALSE(ga.zyoiHardCheck(0, 1, 2));
  EXPECT_FALSE(ga.zyoiHardCheck(3, 39, 46));
  EXPECT_TRUE(ga.zyoiHardCheck(39, 46, 59));
  EXPECT_FALSE(ga.zyoiHardCheck(44, 45, 51));
  EXPECT_TRUE(ga.zyoiHardCheck(27, 56, 57));
  int hardRuns = 0;
  for (const auto& c : ga.ItemuAKUSEZyoui)
    for (std::size_t i = 0; i + 2 < c.size(); ++i) hardRuns += ga.zyoiHardCheck(c[i], c[i + 1], c[i + 2]);
  // The gem chains' last run (with +6) and the critical-ring chain.
  EXPECT_EQ(hardRuns, 5 + 1);
}

TEST_F(ItemDataHub, LanguageChangeRebuildsNamesAndIcons) {
  L::LNum = 0;
  ga.ItemListLoad([&] { data.itemload(); });
  const auto oldIcon = ga.ItemuBUKI[0].BitD;
  EXPECT_EQ(ga.ItemDataGet(0, 0).name, "ダガー");
  L::LNum = 5;
  ga.ItemListLoad([&] { data.itemload(); });
  EXPECT_EQ(ga.ItemuBUKI.size(), 79u);
  EXPECT_EQ(ga.ItemuAKUSEZyoui.size(), 9u);
  EXPECT_EQ(ga.ItemDataGet(0, 0).name, "Dagger");
  EXPECT_EQ(ga.ItemDataGet(2, 4).setumei, "Incremento de 200 ATK");
  // The lists hold the only other reference to the old icon: it is gone with them.
  EXPECT_EQ(oldIcon.use_count(), 1);
  EXPECT_NE(ga.ItemuBUKI[0].BitD, oldIcon);
}

}  // namespace
}  // namespace zen
