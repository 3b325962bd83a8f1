#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "AdPages.h"
#include "AdRoutes.h"
#include "services/AdPageRules.h"

namespace zen::test {
namespace {

std::vector<std::string> links(const std::string& page) {
  static const std::regex href(R"re(href="([^"]*)")re");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

// The built-in pages, read as the game's slots read them: every link a tap can follow is
// handed to the browser by the page rules (none stays in the slot, none is dropped), leads to
// the leaderboard page in the slot's language, and the page's words are that language's.
TEST(HousePages, EveryLinkLeadsOutOfTheGameInThePagesLanguage) {
  const AdPageRules rules("app_ad/Zenfall");
  const std::string server = "http://127.0.0.1:8135";
  struct Case {
    const char* language;
    const char* served;  // the language the pages come in
    const char* words;   // a phrase of the banner in that language
  } cases[] = {
      {"ja", "ja", "週間ランキング開催中"},
      {"en", "en", "Weekly leaderboard"},
      {"zh-TW", "zh-TW", "每週排行進行中"},
      {"zh-CN", "zh-CN", "每周排行进行中"},
      {"ko", "ko", "주간 랭킹 진행 중"},
      {"es", "es", "Ranking semanal"},
      {"id", "id", "Peringkat mingguan"},
      // A language the game lacks, and none at all, read in English, as the game plays.
      {"fr", "en", "Weekly leaderboard"},
      {"", "en", "Weekly leaderboard"},
  };
  for (const Case& c : cases) {
    for (const char* kind : {"32050", "300250", "icon"}) {
      const std::string page = server::adPage("", "android", kind, c.language);
      const std::string where = std::string(kind) + " " + c.language;
      EXPECT_NE(page, server::kEmptyAdPage) << where;
      EXPECT_NE(page.find(std::string("lang=\"") + c.served + "\""), std::string::npos) << where;
      const auto found = links(page);
      EXPECT_FALSE(found.empty()) << where;
      for (const std::string& l : found) {
        EXPECT_EQ(l.rfind(std::string("/app_ad/house/leaderboard.html?l=") + c.served, 0), 0u) << where << " " << l;
        EXPECT_EQ(rules.afterMove(server + l).action, AdPageRules::Action::OpenWindow) << where << " " << l;
      }
    }
    EXPECT_NE(server::houseAdPage("32050", c.language).find(c.words), std::string::npos) << c.language;
    const std::string board = server::houseLeaderboardPage(std::string(c.language));
    EXPECT_NE(board.find(std::string("lang=\"") + c.served + "\""), std::string::npos) << c.language;
    EXPECT_NE(board.find("id=\"hard\""), std::string::npos) << c.language;  // where the hard icon leads
    EXPECT_TRUE(links(board).empty()) << c.language;
  }
  // Registration is offered when a game ends, never on the title screen.
  for (const char* kind : {"32050", "300250", "icon"})
    EXPECT_EQ(server::houseAdPage(kind, "en").find("title screen"), std::string::npos) << kind;
  EXPECT_NE(server::houseLeaderboardPage(std::string("en")).find("results screen"), std::string::npos);
  EXPECT_EQ(server::houseLeaderboardPage(true), server::houseLeaderboardPage(std::string("ja")));
}

}  // namespace
}  // namespace zen::test
