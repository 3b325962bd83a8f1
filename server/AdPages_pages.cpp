/*
 * Builds the built-in pages as HTML strings, so they need no files on disk. houseAdPage picks text
 * and sizes by slot kind and wraps them through page(); its link carries the language on to
 * houseLeaderboardPage, which makes a plain document with its own inline style.
 */
#include "AdPages.h"

#include "AdRoutes.h"

namespace zen::server {

namespace {

// Night sky to grass, gold lettering: the title screen's look. Sizes follow the viewport, so
// the page fills whatever slot shows it.
constexpr const char* kStyle =
    "html,body{margin:0;width:100%;height:100%;overflow:hidden}"
    "body{background:linear-gradient(#10183a,#2a5a78 70%,#5c906f);font-family:'Noto Sans CJK JP',sans-serif}"
    "a{display:flex;flex-direction:column;justify-content:center;align-items:center;width:100%;height:100%;"
    "text-decoration:none;color:#fff;box-sizing:border-box;border:0.6vh solid #f4d27a}"
    ".t{color:#ffe9a8;font-weight:bold;text-shadow:0 0 1.2vh #ffb84a}";

// The per-page style comes after kStyle, so a rule there wins over a shared one of equal weight.
// Nothing is escaped: title, style and body go into the markup as they are, so pass only fixed
// text.
std::string page(const char* title, const std::string& style, const std::string& body) {
  return std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title +
         "</title><style>" + kStyle + style + "</style></head><body>" + body + "</body></html>";
}

}  // namespace

std::string houseAdPage(const std::string& kind, bool ja) {
  // The query is added for Japanese alone; without it the leaderboard route answers in English.
  const std::string link = std::string("/app_ad/house/leaderboard.html") + (ja ? "?l=ja" : "");
  // Sizes are in vh, so they scale with the slot's height: in a viewport 100 pixels high the
  // heading is 34 pixels and the line below it 20.
  if (kind == "32050")
    return page("Zenfall", ".t{font-size:34vh}.s{font-size:20vh}",
                "<a href=\"" + link + "\"><div class=\"t\">" + (ja ? "週間ランキング開催中" : "Weekly leaderboard") +
                    "</div><div class=\"s\">" +
                    (ja ? "何レベルまで行ける？ 記録を登録しよう" : "How high can one run go? Put your best on the board") +
                    "</div></a>");
  if (kind == "300250")
    return page("Zenfall", ".t{font-size:9vh}.s{font-size:4.6vh;margin-top:3vh;text-align:center;line-height:1.5}",
                "<a href=\"" + link + "\"><div class=\"t\">Zenfall</div><div class=\"t\">" +
                    (ja ? "ランキング" : "Leaderboard") + "</div><div class=\"s\">" +
                    (ja ? "今週の最高レベルと<br>歴代の記録に挑戦！<br>タイトル画面から登録できます"
                        : "This week's best level<br>and the all-time board.<br>Register from the title screen") +
                    "</div></a>");
  // Any other kind, the icon strip included, ends here.
  return kEmptyAdPage;
}

std::string houseLeaderboardPage(bool ja) {
  return std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Zenfall ") +
         (ja ? "ランキング" : "leaderboard") +
         "</title></head><body style=\"font-family:sans-serif;max-width:40em;margin:2em auto;line-height:1.6\"><h1>" +
         (ja ? "Zenfall ランキング" : "Zenfall leaderboard") + "</h1><p>" +
         (ja ? "ランキングは週間と歴代の二つ、ノーマルとハードそれぞれにあります。ゲームのタイトル画面から"
               "ランキングを開き、名前を登録すると最高レベルが載ります。"
             : "There are two boards, this week's and all time, for normal and for hard runs. Open the "
               "leaderboard from the game's title screen and register a name: your best level goes on the board.") +
         "</p></body></html>";
}

}  // namespace zen::server
