#pragma once
#include <memory>
#include <string>

#include "core/AppLaunch.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "platform/text/TextField.h"
#include "services/Ranking.h"
#include "services/RankingAndroid.h"
#include "services/RankingAndroidRead.h"
#include "services/RankingWin.h"

namespace zen::test {

// The whole app launched to its title with the fake HTTP client, and the leaderboard reached
// the way the screens reach it.
class RankingTest : public AppLaunch {
 protected:
  void SetUp() override {
    AppLaunch::SetUp();
    setScreen(640, screenHeight());
    launchToTitle();
    ga = game();
    ASSERT_TRUE(ga && ga->ranking);
    ga->gamesavedata->playerid = 4242;
    ga->gamesavedata->playername = "me";
    http->sent.clear();
  }

  virtual int32_t screenHeight() const { return 960; }

  template <class T>
  std::shared_ptr<T> top() const {
    if (ga->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<T>(ga->getChildAt(ga->numChildren() - 1));
  }
  template <class T>
  int count() const {
    int n = 0;
    for (const auto& c : ga->children())
      if (std::dynamic_pointer_cast<T>(c)) ++n;
    return n;
  }
  void tap(const DisplayObject& o) {
    Point p = centreOf(o);
    driver->pointerDown(p.x, p.y);
    driver->pointerUp(p.x, p.y);
  }
  // One finger stroke up the list by `dy`, over a few frames, then let go.
  void drag(double dy) {
    driver->pointerDown(320, 700);
    tick();
    for (int i = 1; i <= 4; ++i) {
      driver->pointerMove(320, 700 - dy * i / 4);
      tick();
    }
    tick(6);
    driver->pointerUp(320, 700 - dy);
  }
  // Drags the list up until the window starts loading a further page (true), finger lifted
  // in the frame the loading began; at most `strokes` strokes of 600.
  bool dragUntilLoading(const RankingWin& win, int strokes = 30) {
    for (int s = 0; s < strokes; ++s) {
      driver->pointerDown(320, 800);
      tick();
      for (int i = 1; i <= 12; ++i) {
        driver->pointerMove(320, 800 - 50 * i);
        tick();
        if (win.loading()) {
          driver->pointerUp(320, 800 - 50 * i);
          return true;
        }
      }
      driver->pointerUp(320, 200);
    }
    return false;
  }
  // Whether a text field under `o` shows exactly `text`.
  static bool showsText(const DisplayObject& o, const std::string& text) {
    if (auto* tf = dynamic_cast<const TextField*>(&o); tf && tf->text() == text) return true;
    if (auto* c = o.asContainer())
      for (const auto& ch : c->children())
        if (showsText(*ch, text)) return true;
    return false;
  }
  // A page of n rows named "p<first+i>" with falling scores.
  static UrlVariables page(int32_t first, int32_t n) {
    UrlVariables v;
    v.append("counta", std::to_string(n));
    v.append("myscore", "777");
    v.append("myrank", "12");
    for (int32_t i = 0; i < n; ++i) {
      v.append("sname" + std::to_string(i), "p" + std::to_string(first + i));
      v.append("sscore" + std::to_string(i), std::to_string(100000 - first - i));
    }
    return v;
  }
  std::string sentScript(size_t i) const {
    const std::string& u = http->sent.at(i).request.url;
    return u.substr(u.rfind('/') + 1);
  }
  std::string sentField(size_t i, const std::string& name) const {
    return http->sent.at(i).request.fields.get(name).value_or("<none>");
  }
  // Ticks until the fake client has `n` requests, at most `limit` frames; the frames it took.
  int ticksUntilSent(size_t n, int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      tick();
      if (http->sent.size() >= n) return i;
    }
    return -1;
  }
  // Opens a board and answers its first page with `rows` rows.
  std::shared_ptr<RankingWin> openWithFirstPage(int32_t board, int32_t rows) {
    const size_t before = http->sent.size();
    ga->ranking->Open(nullptr, board);
    ticksUntilSent(before + 1);
    http->replyVariables(http->lastId(), page(0, rows));
    tick();
    return reader(board).win();
  }
  RankingAndroidRead& reader(int32_t board) { return ga->ranking->android().reader(board); }

  Game* ga = nullptr;
};

}  // namespace zen::test
