/*
 * Builds the house pages as complete HTML strings from one table of texts. The caller's language
 * picks a row, the kind picks a builder, and each builder passes its own style rules and body to
 * the shared frame. Pictures are inline SVG and styles inline CSS, so a page needs no further
 * request. The tables are constant and each call returns a new string, so calls share no changing
 * state.
 */
#include "AdPages.h"

#include <string_view>

namespace zen::server {

namespace {

// One language's texts. The words are the game's own: what its title screen, results screen
// and how-to-play call the leaderboard and a run.
struct HouseTexts {
  // Matched exactly, then written to the page's lang attribute and to the link's l.
  std::string_view code;
  std::string_view board;        // the leaderboard, as the title's button names it
  std::string_view bannerTitle;  // the banner's first line
  std::string_view bannerLine;   // and its second
  std::string_view rectLines;    // the rectangle's explanation, lines split by <br>
  std::string_view more;         // the rectangle's button
  std::string_view hard;         // the second icon's label: the hard board
  std::string_view pageTitle;    // the leaderboard page
  std::string_view pageBoards;
  // Goes into the paragraph with id "hard", where the second icon's link lands.
  std::string_view pageHard;
  std::string_view pageEnter;
  std::string_view pageSee;
};

// English has to stay the second row, because textsFor falls back to index 1. Rows are filled in
// field order and neighbouring literals join, so a lost comma merges two texts, shifts the later
// ones up and leaves pageSee empty, yet still compiles.
constexpr HouseTexts kTexts[] = {
    {"ja", "ランキング", "週間ランキング開催中", "30回の戦闘でどこまでレベルを上げられる？",
     "今週の記録と歴代の記録<br>ノーマルとハードの二つのランキング<br>ゲーム終了時に到達レベルを登録できます",
     "ランキングについて", "ハード", "Zenfall ランキング",
     "ランキングには今週の記録と歴代の記録があります。週は月曜日 0:00（協定世界時）に始まります。"
     "一人一行、その人の最高レベルが載ります。",
     "ノーマルとハード、難易度ごとに別のランキングです。", "ゲーム終了時、結果画面で到達レベルをランキングに登録できます。"
     "名前は10文字までです。",
     "ランキングはタイトル画面の「ランキング」から見られます。"},
    {"en", "LEADERBOARD", "Weekly leaderboard", "How high can 30 battles take you?",
     "This week's best and the all-time board<br>for normal and for hard games<br>Enter your level when a game ends",
     "How it works", "HARD", "Zenfall leaderboard",
     "There are two lists: this week's and all time. A week begins on Monday at 00:00 UTC. Each player has "
     "one row, their best level.",
     "Normal and hard games each have a board of their own.",
     "When a game ends, the results screen offers to enter the level you reached on the leaderboard, under a "
     "name of up to 10 characters.",
     "See the boards with LEADERBOARD on the title screen."},
    {"zh-TW", "排行", "每週排行進行中", "30次戰鬥能升到幾級？",
     "本週紀錄與歷代紀錄<br>普通與困難兩個排行<br>遊戲結束時可登錄達到的等級", "關於排行", "困難", "Zenfall 排行",
     "排行有本週紀錄與歷代紀錄兩種。每週從星期一 0:00（世界協調時間）開始。每位玩家一行，顯示其最高等級。",
     "普通與困難各有自己的排行。", "遊戲結束時，可在結果畫面將達到的等級登錄到排行。名字最多10個字。",
     "在標題畫面按「排行」即可查看。"},
    {"zh-CN", "排行", "每周排行进行中", "30次战斗能升到几级？",
     "本周记录与历代记录<br>普通与困难两个排行<br>游戏结束时可登记达到的等级", "关于排行", "困难", "Zenfall 排行",
     "排行有本周记录与历代记录两种。每周从星期一 0:00（协调世界时）开始。每位玩家一行，显示其最高等级。",
     "普通与困难各有自己的排行。", "游戏结束时，可在结果画面将达到的等级登记到排行。名字最多10个字。",
     "在标题画面点「排行」即可查看。"},
    {"ko", "랭킹", "주간 랭킹 진행 중", "30번의 전투로 레벨을 어디까지 올릴 수 있을까?",
     "이번 주 기록과 역대 기록<br>노멀과 하드 두 개의 랭킹<br>게임이 끝나면 도달한 레벨을 등록할 수 있습니다",
     "랭킹 안내", "하드", "Zenfall 랭킹",
     "랭킹에는 이번 주 기록과 역대 기록이 있습니다. 한 주는 월요일 0:00(협정 세계시)에 시작합니다. "
     "플레이어마다 한 줄, 최고 레벨이 실립니다.",
     "노멀과 하드는 각각 따로 랭킹이 있습니다.",
     "게임이 끝나면 결과 화면에서 도달한 레벨을 랭킹에 등록할 수 있습니다. 이름은 10자까지입니다.",
     "랭킹은 타이틀 화면의 「랭킹」에서 볼 수 있습니다."},
    {"es", "Ranking", "Ranking semanal", "¿Hasta qué nivel llegas en 30 combates?",
     "Lo mejor de la semana y de siempre<br>en partidas normales y difíciles<br>Registra tu nivel al terminar",
     "Cómo funciona", "DIFÍCIL", "Ranking de Zenfall",
     "Hay dos listas: la de esta semana y la de siempre. La semana empieza el lunes a las 00:00 UTC. Cada "
     "jugador ocupa una fila, con su mejor nivel.",
     "Las partidas normales y las difíciles tienen cada una su ranking.",
     "Al terminar una partida, la pantalla de resultados te ofrece registrar el nivel alcanzado, con un nombre "
     "de hasta 10 caracteres.",
     "Mira los rankings con «Ranking» en la pantalla de título."},
    {"id", "Peringkat", "Peringkat mingguan", "Setinggi apa level dalam 30 pertarungan?",
     "Rekor minggu ini dan sepanjang masa<br>untuk permainan normal dan sulit<br>Daftarkan levelmu di akhir permainan",
     "Cara kerjanya", "SULIT", "Peringkat Zenfall",
     "Ada dua daftar: minggu ini dan sepanjang masa. Minggu dimulai hari Senin pukul 00:00 UTC. Setiap pemain "
     "mendapat satu baris, level terbaiknya.",
     "Permainan normal dan sulit masing-masing punya peringkat sendiri.",
     "Saat permainan berakhir, layar hasil menawarkan untuk mendaftarkan level yang dicapai, dengan nama hingga "
     "10 karakter.",
     "Lihat peringkat lewat «Peringkat» di layar judul."},
};

// The match is exact: "zh-TW" finds its row, while "zh", "EN" and an empty string get English. The
// reference points into the constant table, so it stays valid.
const HouseTexts& textsFor(const std::string& language) {
  for (const HouseTexts& t : kTexts)
    if (t.code == language) return t;
  return kTexts[1];
}

// Makes the copy that + needs, since a string_view does not join a std::string with that operator.
std::string s(std::string_view v) { return std::string(v); }

// The title screen's look: night sky, gold lettering with a glow, the grey buttons with white
// rims. Sizes follow the viewport (vh, vw), so a page fills whatever slot shows it at any scale.
constexpr const char* kStyle =
    "html,body{margin:0;width:100%;height:100%;overflow:hidden}"
    "body{background:linear-gradient(#111a40,#24386e 60%,#35606a);color:#fff;"
    "font-family:'Noto Sans CJK JP','Noto Sans',sans-serif}"
    "a{color:inherit;text-decoration:none}"
    ".gold{color:#ffe39a;font-weight:bold;text-shadow:0 0 .08em #ffb84a,0 .05em 0 #5a3c08}"
    ".rim{box-sizing:border-box;border:solid #f4d27a}";

// A gold cup, and a flame for the hard board: the icons' pictures.
constexpr const char* kTrophy =
    "<svg viewBox=\"0 0 64 64\"><defs><linearGradient id=\"g\" x1=\"0\" x2=\"0\" y1=\"0\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#fff2b8\"/><stop offset=\"1\" stop-color=\"#d99a1e\"/></linearGradient></defs>"
    "<path d=\"M16 12H7v5c0 8 5 13 12 13M48 12h9v5c0 8-5 13-12 13\" fill=\"none\" stroke=\"url(#g)\" stroke-width=\"4\"/>"
    "<path d=\"M15 6h34v12c0 11-8 19-17 19S15 29 15 18z\" fill=\"url(#g)\"/>"
    "<rect x=\"28\" y=\"36\" width=\"8\" height=\"10\" fill=\"#d99a1e\"/>"
    "<rect x=\"18\" y=\"46\" width=\"28\" height=\"8\" rx=\"2\" fill=\"url(#g)\"/></svg>";
// The gradient id differs from the cup's "g" because the icon strip puts both pictures in one
// document, where ids are shared: with equal ids the flame would take the cup's colours.
constexpr const char* kFlame =
    "<svg viewBox=\"0 0 64 64\"><defs><linearGradient id=\"f\" x1=\"0\" x2=\"0\" y1=\"0\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#ffe08a\"/><stop offset=\".6\" stop-color=\"#ff7a2a\"/>"
    "<stop offset=\"1\" stop-color=\"#c2261e\"/></linearGradient></defs>"
    "<path d=\"M33 4c3 11 17 17 17 33a18 18 0 0 1-36 0c0-9 5-14 9-18 0 7 3 11 7 12-2-11 3-19 3-27z\" "
    "fill=\"url(#f)\"/></svg>";

// The page's own rules follow kStyle, so at equal specificity they win; the icon strip and the
// leaderboard page rely on this to replace the body's background. Title and body go in unescaped,
// so they must already be valid HTML: the table's texts may carry tags, but a bare ampersand or
// angle bracket would have to be written as an entity.
std::string page(std::string_view lang, std::string_view title, const std::string& style, const std::string& body) {
  return "<!DOCTYPE html><html lang=\"" + s(lang) + "\"><head><meta charset=\"utf-8\"><title>" + s(title) +
         "</title><style>" + kStyle + style + "</style></head><body>" + body + "</body></html>";
}

// The anchor comes last because a fragment ends a URL: the Spanish flame tile links to
// /app_ad/house/leaderboard.html?l=es#hard.
std::string boardLink(const HouseTexts& t, const char* anchor = "") {
  return "/app_ad/house/leaderboard.html?l=" + s(t.code) + anchor;
}

// In a viewport 100 pixels high the two lines take 38 x 1.2 + 21 x 1.3 = 72.9 pixels, beside a cup
// of 76. The text does not wrap, so a longer translation runs out of the slot and is cut off
// there.
std::string banner(const HouseTexts& t) {
  return page(t.code, "Zenfall",
              "a{display:flex;align-items:center;width:100%;height:100%;border-width:.6vh;padding:0 4vh}"
              "svg{height:76vh;width:76vh;flex:none;margin-right:4vh}"
              "div{flex:1;text-align:center;white-space:nowrap}"
              ".t{font-size:38vh;line-height:1.2}.l{font-size:21vh;line-height:1.3}",
              "<a class=\"rim\" href=\"" + boardLink(t) + "\">" + kTrophy + "<div><div class=\"t gold\">" +
                  s(t.bannerTitle) + "</div><div class=\"l\">" + s(t.bannerLine) + "</div></div></a>");
}

// The whole rectangle is one link; the button is only drawn. Letter spacing also adds a gap after
// the last letter of ZENFALL, and the equal left margin keeps the word centred. Each line of
// rectLines takes 4.6 x 1.6 = 7.36vh, so a fourth line would push the column towards the edges.
std::string rectangle(const HouseTexts& t) {
  return page(t.code, "Zenfall",
              "a{display:flex;flex-direction:column;align-items:center;justify-content:center;width:100%;height:100%;"
              "border-width:.8vh}"
              ".n{font-size:5vh;letter-spacing:.5em;margin-left:.5em;color:#cfd8ff}"
              "svg{height:24vh;width:24vh;margin:2vh 0 1vh}"
              ".t{font-size:10vh;line-height:1.2}"
              ".l{font-size:4.6vh;line-height:1.6;text-align:center;margin:2.5vh 0 4vh}"
              ".b{font-size:5.2vh;padding:1.6vh 6vh;border:.8vh solid #fff;border-radius:1.8vh;"
              "background:linear-gradient(#8c8c8c,#4c4c4c)}",
              "<a class=\"rim\" href=\"" + boardLink(t) + "\"><div class=\"n\">ZENFALL</div>" + kTrophy +
                  "<div class=\"t gold\">" + s(t.board) + "</div><div class=\"l\">" + s(t.rectLines) +
                  "</div><div class=\"b\">" + s(t.more) + "</div></a>");
}

// Square tiles of the viewport's height side by side: a one-icon strip shows the first, a
// two-icon strip both.
std::string icons(const HouseTexts& t) {
  auto tile = [&](const char* picture, std::string_view label, const char* anchor) {
    std::size_t letters = 0;  // code points: a long word gets the smaller size
    // Counts the bytes that do not continue a UTF-8 sequence. "DIFÍCIL" has 8 bytes but 7 letters
    // and keeps the large size; "Peringkat" has 9 letters and gets the small one. Counting bytes
    // would also shrink "ランキング", 5 letters in 15 bytes.
    for (unsigned char c : label) letters += (c & 0xC0) != 0x80;
    return "<a class=\"rim\" href=\"" + boardLink(t, anchor) + "\">" + picture + "<span class=\"gold" +
           (letters > 7 ? " long" : "") + "\">" + s(label) + "</span></a>";
  };
  // Tiles may not shrink (flex:none), so a square viewport shows exactly the first and one twice
  // as wide shows both. At 80 pixels high a label is 12 pixels, or 8.4 when long.
  return page(t.code, "Zenfall",
              "body{display:flex;background:#111a40}"
              "a{display:flex;flex-direction:column;align-items:center;justify-content:center;flex:none;"
              "width:100vh;height:100vh;border-width:3vh;border-radius:14vh;"
              "background:radial-gradient(circle at 50% 35%,#3a5aa8,#141c44 75%)}"
              "svg{width:58vh;height:58vh}"
              "span{font-size:15vh;line-height:1.1;white-space:nowrap}span.long{font-size:10.5vh}",
              tile(kTrophy, t.board, "") + tile(kFlame, t.hard, "#hard"));
}

}  // namespace

// A kind other than the two numbers gets the icon strip, so there is no failure to report.
std::string houseAdPage(const std::string& kind, const std::string& language) {
  const HouseTexts& t = textsFor(language);
  if (kind == "32050") return banner(t);
  if (kind == "300250") return rectangle(t);
  return icons(t);
}

// Unlike the slot pages, this one is for reading: its first rule undoes the fixed height and
// hidden overflow of kStyle so that long text scrolls, and sizes are in em rather than vh. The id
// "hard" must match the anchor that the flame tile passes to boardLink.
std::string houseLeaderboardPage(const std::string& language) {
  const HouseTexts& t = textsFor(language);
  return page(t.code, t.pageTitle,
              "html,body{height:auto;overflow:auto}"
              "body{min-height:100vh;background:linear-gradient(#111a40,#24386e 70%,#35606a) fixed}"
              "main{max-width:36em;margin:0 auto;padding:2em 1.2em;line-height:1.7;font-size:1.1em}"
              "header{display:flex;align-items:center;gap:.8em;margin-bottom:1em}"
              "svg{width:3.2em;height:3.2em;flex:none}"
              "h1{font-size:1.8em;margin:0}"
              "p{background:rgba(10,14,40,.55);border:2px solid #f4d27a;border-radius:.6em;padding:.8em 1em}",
              "<main><header>" + s(kTrophy) + "<h1 class=\"gold\">" + s(t.pageTitle) + "</h1></header><p>" +
                  s(t.pageBoards) + "</p><p id=\"hard\">" + s(t.pageHard) + "</p><p>" + s(t.pageEnter) + "</p><p>" +
                  s(t.pageSee) + "</p></main>");
}

}  // namespace zen::server
