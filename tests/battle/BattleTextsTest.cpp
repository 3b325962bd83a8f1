// The battle's own messages that no table of texts fixes: each language has its own wording.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/BattleTexts.h"
#include "core/L.h"

using namespace zen;

namespace {

class BattleTextsTest : public ::testing::Test {
 protected:
  void TearDown() override { L::LNum = saved_; }

 private:
  int32_t saved_ = L::LNum;
};

// A saved battle that cannot be resumed is told in every language, not in English for five of
// them, and ends on that language's own way back to the map.
TEST_F(BattleTextsTest, ASavedBattleLostIsToldInEveryLanguage) {
  std::set<std::string> heads;
  for (int32_t lang = 0; lang < 7; ++lang) {
    L::LNum = lang;
    const std::string text = battletxt::savedBattleLost(), back = battletxt::lossTouchLine(true);
    ASSERT_GT(text.size(), back.size()) << lang;
    EXPECT_EQ(text.substr(text.size() - back.size()), back) << lang;
    heads.insert(text.substr(0, text.size() - back.size()));
  }
  EXPECT_EQ(heads.size(), 7u);
}

}  // namespace
