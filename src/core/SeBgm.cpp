#include "core/SeBgm.h"

#include <algorithm>

#include "core/GameVar.h"
#include "core/SoData.h"
#include "platform/Services.h"
#include "platform/base/Random.h"
#include "platform/store/KeyValueStore.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/SelectInputDialog.h"

namespace zen {

SeBgm::SeBgm(GameVar* ga) : ga_(ga) {
  auto ok = [this] { okstart(); };
  Select1Dialog::OkSeFunc = ok;
  Select2YNDialog::OkSeFunc = ok;
  SelectDialog::OkSeFunc = ok;
  SelectInputDialog::OkSeFunc = ok;
  Services::sound().setAmbientMode(true);
  sodataFunc(0);
  sebgmFunc();
}

SeBgm::~SeBgm() {
  Select1Dialog::OkSeFunc = nullptr;
  Select2YNDialog::OkSeFunc = nullptr;
  SelectDialog::OkSeFunc = nullptr;
  SelectInputDialog::OkSeFunc = nullptr;
}

void SeBgm::effect(const std::string& asset) { Services::sound().play(asset, SeTransform, 1); }

void SeBgm::okstart() { effect("ok_se"); }
void SeBgm::ok2start() { effect("ok2_se"); }
void SeBgm::lvupstart() { effect("lvup_se"); }

void SeBgm::myef(int32_t syu) {
  if (syu <= 3) eneef(syu);
  else if (syu == 4) effect("kaihuku_se");
  else effect("ef4_se");
}

void SeBgm::eneef(int32_t) {
  static const char* const hits[] = {"ef1_se", "ef2_se", "ef3_se"};
  int k = std::clamp(int(Random::next() * 3), 0, 2);
  effect(hits[k]);
}

std::string SeBgm::musicFor(int32_t syu, int32_t syu2) {
  switch (syu) {
    case 0: return "title_bgm";
    case 3: {
      const int b = syu2;
      if (b == 7 || b == 8 || (b >= 15 && b <= 55) || b == 59) return "map1_bgm";
      if (b == 13 || b == 14 || b == 58) return "map2_bgm";
      if (b == 1 || b == 4 || b == 5 || b == 60) return "map3_bgm";
      if (b == 9 || b == 11 || b == 12) return "map4_bgm";
      if (b == 2 || b == 10 || (b >= 61 && b <= 68)) return "map5_bgm";
      if (b == 3) return "map6_bgm";
      if (b == 6 || b == 56 || b == 57) return "map7_bgm";
      return "";
    }
    case 5: {
      if (syu2 == -1 || syu2 == 40 || syu2 == 41 || syu2 == 42) {
        static const char* const battles[] = {"battle1_bgm", "battle2_bgm", "battle3_bgm"};
        return battles[std::clamp(int(Random::next() * 3), 0, 2)];
      }
      if (syu2 == 61 || syu2 == 67) return "";
      return "boss1_bgm";
    }
    case 7: return "win1_bgm";
    case 15: return "gameover_bgm";
    default: return "";
  }
}

std::vector<std::string> SeBgm::musicAfter(int32_t syu) {
  static const std::vector<std::string> run = {"battle1_bgm", "battle2_bgm", "battle3_bgm", "boss1_bgm",
                                               "win1_bgm", "gameover_bgm"};
  switch (syu) {
    case -1: {
      // The title's piece, then the first block's (a new run starts in block 1, and its
      // piece is wanted a second after the field opens, before any battle's).
      std::vector<std::string> all{"title_bgm", musicFor(3, 1)};
      all.insert(all.end(), run.begin(), run.end());
      return all;
    }
    case 3: return run;
    case 5: return {"win1_bgm", "gameover_bgm"};
    case 15: return {"title_bgm"};
    default: return {};
  }
}

void SeBgm::prepareAfter(int32_t syu) {
  for (const auto& m : musicAfter(syu)) Services::prepareSound(m);
}

void SeBgm::prepare(int32_t syu, int32_t syu2) {
  // Battle music draws its piece at random: only kinds without a draw are known ahead.
  if (syu == 5) return;
  const std::string m = musicFor(syu, syu2);
  if (!m.empty()) Services::prepareSound(m);
}

void SeBgm::bgmstartf(int32_t syu, int32_t syu2) {
  bgmstopf(0.2);
  const std::string m = musicFor(syu, syu2);
  prepareAfter(syu);
  if (m.empty()) return;
  music_ = std::make_shared<SoundWrapper>(m, ga_);
  music_->setVolume(0);
  music_->loop(0);
  music_->fade(BgmTransform * 100, 1);
}

void SeBgm::bgmstopf(double sec) {
  prune();
  if (!music_) return;
  music_->fade(0, sec, true);
  // A music that was not playing cannot fade: release it at once rather than leak it.
  if (!music_->fading()) music_->stopDel();
  else fading_.push_back(music_);
  music_.reset();
}

void SeBgm::bgmstop() {
  prune();
  if (!music_) return;
  music_->stopDel();
  music_.reset();
}

void SeBgm::prune() {
  fading_.erase(std::remove_if(fading_.begin(), fading_.end(),
                               [](const auto& w) { return w->released() || !w->fading(); }),
                fading_.end());
}

std::size_t SeBgm::fadingCount() {
  prune();
  return fading_.size();
}

void SeBgm::sebgmFunc() {
  SeTransform = se ? 0.6 : 0;
  BgmTransform = bgm ? 0.5 : 0;
  if (music_) music_->setVolume(BgmTransform * 100);
  sodataFunc(1);
}

void SeBgm::appOff() {
  SeTransform = 0;
  BgmTransform = 0;
  if (music_) music_->setVolume(0);
  // A replaced music still fading out would go on sounding in the background: it was on its
  // way to silence anyway, so it ends now.
  for (auto& w : fading_) w->stopDel();
  prune();
}

void SeBgm::sodataFunc(int32_t mode) {
  auto& so = *ga_->sodata->so;
  if (mode == 0) {
    if (!so.has("bgm")) {
      so.set("bgm", true);
      so.set("se", true);
      bgm = se = true;
      ga_->sodata->flush();
    }
    bgm = so.getBool("bgm").value_or(true);
    // Only a missing music key sets both on; sound effects missing alone stay off.
    se = so.getBool("se").value_or(false);
  } else {
    so.set("bgm", bgm);
    so.set("se", se);
    ga_->sodata->flush();
  }
}

}  // namespace zen
