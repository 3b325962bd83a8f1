/*
 * Checks the generated pictures, sounds and clips through the one shared AssetRegistry: names,
 * sizes, loudness, repeatability, pixel sharing and looping. Tests reach it through registry() or
 * register the assets themselves, so each can run alone. Sounds are judged on their full sample
 * list, which samplesOf reads once per name and keeps for the whole run. That copy outlives
 * dropCache, so a test that needs a sound made afresh must ask the registry directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/AssetRegistry.h"
#include "assets/sounds/MusicPieces.h"
#include "assets/style/Sequencer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

using namespace zen;

namespace {

// The sheet numbers of heroes 0..15, as the hub loads them.
const int kHeroSheets[16] = {63, 30, 103, 11, 55, 7, 64, 19, 8, 33, 110, 61, 83, 69, 31, 4};
// These names and those in kMusic are spelled out rather than taken from names(), so that a sound
// missing from the registry fails a test instead of going unnoticed.
const char* kEffects[] = {"ok_se", "ok2_se", "ef1_se", "ef2_se", "ef3_se", "ef4_se", "ef5_se",
                          "kaihuku_se", "lvup_se"};
const char* kMusic[] = {"title_bgm", "map1_bgm", "map2_bgm", "map3_bgm", "map4_bgm", "map5_bgm",
                        "map6_bgm", "map7_bgm", "battle1_bgm", "battle2_bgm", "battle3_bgm",
                        "boss1_bgm", "win1_bgm", "gameover_bgm"};

// Builds the registry name from the hero's sheet number, not its index: hero 0, kind 5 gives
// "heropng63_5". The tests use kinds 0, 2 and 5.
std::string sheetName(int hero, int kind) {
  return "heropng" + std::to_string(kHeroSheets[hero]) + "_" + std::to_string(kind);
}

AssetRegistry& registry() {
  registerAllAssets();
  return AssetRegistry::instance();
}

// Counts only pixels of full alpha; half-transparent edges are left out, so the thresholds below
// measure solid figure.
int opaquePixels(const Image& img, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += (img.at(x, y) >> 24) == 255;
  return n;
}

// Compares two 32 by 32 cells on all four channels, so alpha differences count too. With mirror
// set, column 0 of a is held against column 31 of b, and 0 means an exact mirror image.
int differingPixels(const Image& a, int ax, int ay, const Image& b, int bx, int by, bool mirror = false) {
  int n = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) n += a.at(ax + x, ay + y) != b.at(bx + (mirror ? 31 - x : x), by + y);
  return n;
}

// Both values are fractions of full scale, from 0 to 1.
struct Level {
  double peak = 0, rms = 0;
};
// Every sample of a sound (music is played as a stream: read once and kept here, since
// several tests look at it).
const std::vector<int16_t>& samplesOf(const std::string& name) {
  // References into a std::map stay valid while other names are added, which lets the loop test
  // keep pointers to several pieces at once.
  static std::map<std::string, std::vector<int16_t>> read;
  auto it = read.find(name);
  if (it == read.end()) it = read.emplace(name, registry().sound(name)->allSamples()).first;
  return it->second;
}

// Takes the samples of both channels together, as one list.
Level measure(const std::vector<int16_t>& samples) {
  Level l;
  double sum = 0;
  for (int16_t s : samples) {
    // Dividing by 32768 makes the lowest sample, -32768, exactly 1.0; 16384 becomes 0.5.
    const double v = std::fabs(s / 32768.0);
    l.peak = std::max(l.peak, v);
    sum += v * v;
  }
  // An empty sound gives 0 here rather than the NaN of 0 / 0, so it fails the loudness limits
  // plainly.
  l.rms = samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
  return l;
}

}  // namespace

TEST(GameAssets, EveryNameTheGameAsksForIsRegistered) {
  AssetRegistry& r = registry();
  for (int hero = 0; hero < 16; ++hero)
    for (int kind : {0, 2, 5}) EXPECT_EQ(r.kind(sheetName(hero, kind)), AssetKind::Picture) << sheetName(hero, kind);
  for (const char* n : kEffects) EXPECT_EQ(r.kind(n), AssetKind::Sound) << n;
  for (const char* n : kMusic) EXPECT_EQ(r.kind(n), AssetKind::Sound) << n;
  auto hatena = r.sharedPicture("itemhatenapng");
  ASSERT_TRUE(hatena);
  EXPECT_EQ(hatena->width, 48);
  EXPECT_EQ(hatena->height, 48);
  EXPECT_GT(opaquePixels(*hatena, 0, 0, 48, 48), 600);
}

// Walks everything registered, so generators added later are held to the same rules.
TEST(GameAssets, EveryRegisteredAssetResolvesAndIsUsable) {
  AssetRegistry& r = registry();
  const auto names = r.names();
  // Sixteen heroes with three sheets each, nine effects and fourteen pieces of music: at least 71
  // names.
  ASSERT_GE(names.size(), 48u + 9u + 14u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    if (r.kind(name) == AssetKind::Picture) {
      auto img = r.sharedPicture(name);
      ASSERT_TRUE(img);
      EXPECT_GT(img->width, 0);
      EXPECT_GT(img->height, 0);
      EXPECT_EQ(img->pixels.size(), std::size_t(img->width) * img->height);
      EXPECT_GT(opaquePixels(*img, 0, 0, img->width, img->height), 0) << "blank picture";
    } else if (r.kind(name) == AssetKind::Clip) {
      EXPECT_TRUE(r.clip(name));
    } else {
      auto clip = r.sound(name);
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->sampleRate, 44100);
      EXPECT_EQ(clip->channels, 2);
      // The length test comes first because size() - 4 is unsigned: for a shorter name it would
      // wrap round and compare would throw.
      const bool music = name.size() > 4 && name.compare(name.size() - 4, 4, "_bgm") == 0;
      EXPECT_EQ(clip->streamed(), music) << "music streams, effects are held";
      if (music) {
        EXPECT_GE(clip->seconds(), 20.0);
        EXPECT_LE(clip->seconds(), 60.0);
      } else {
        EXPECT_GE(clip->seconds(), 0.03);
        EXPECT_LE(clip->seconds(), 2.0);
      }
      const Level l = measure(samplesOf(name));
      EXPECT_LT(l.peak, 0.95) << "too close to clipping";
      EXPECT_GT(l.peak, 0.3) << "too quiet";
      EXPECT_GT(l.rms, music ? 0.08 : 0.05) << "nearly silent";
    }
  }
}

TEST(GameAssets, HeroSheetsHoldTheFramesTheGameCuts) {
  AssetRegistry& r = registry();
  for (int hero = 0; hero < 16; ++hero) {
    SCOPED_TRACE(hero);
    auto s0 = r.sharedPicture(sheetName(hero, 0));
    auto s2 = r.sharedPicture(sheetName(hero, 2));
    auto s5 = r.sharedPicture(sheetName(hero, 5));
    ASSERT_TRUE(s0 && s2 && s5);
    for (const auto* s : {s0.get(), s2.get(), s5.get()}) {
      EXPECT_EQ(s->width, 96);
      EXPECT_EQ(s->height, 128);
    }
    // Walking rows: three frames each, every frame a figure, the strides unlike the stand.
    for (const auto* s : {s0.get(), s5.get()})
      for (int row = 0; row < 4; ++row) {
        // A cell has 1024 pixels, so a figure must fill about a seventh of it.
        for (int col = 0; col < 3; ++col) EXPECT_GT(opaquePixels(*s, col * 32, row * 32, 32, 32), 150) << row << "," << col;
        // Column 1 is the stand; the strides in columns 0 and 2 are each compared with it.
        EXPECT_GT(differingPixels(*s, 0, row * 32, *s, 32, row * 32), 10) << "row " << row;
        EXPECT_GT(differingPixels(*s, 32, row * 32, *s, 64, row * 32), 10) << "row " << row;
      }
    // Facing right is facing left turned over, on both sheets.
    for (int col = 0; col < 3; ++col) {
      // The same column is used on both sides, so the step matches as well as the figure. Sheet 0
      // pairs row 1 with row 2; sheet 5 pairs row 0 with row 2 and row 1 with row 3.
      EXPECT_EQ(differingPixels(*s0, col * 32, 32, *s0, col * 32, 64, true), 0);
      EXPECT_EQ(differingPixels(*s5, col * 32, 0, *s5, col * 32, 64, true), 0);
      EXPECT_EQ(differingPixels(*s5, col * 32, 32, *s5, col * 32, 96, true), 0);
    }
    // Victory row and the knocked-out cell.
    for (int col = 0; col < 3; ++col) EXPECT_GT(opaquePixels(*s2, col * 32, 0, 32, 32), 150);
    EXPECT_GT(differingPixels(*s2, 0, 0, *s2, 32, 0), 10);
    EXPECT_GT(opaquePixels(*s2, 0, 96, 32, 32), 150);
    // Knocked out means lying down: wider than tall.
    int top = 32, bottom = -1, left = 32, right = -1;
    // The bounds start inside out, so the first solid pixel sets all four. With none, both
    // differences below are -33 and the check still fails.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if ((s2->at(x, 96 + y) >> 24) == 255) top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    EXPECT_GT(right - left, bottom - top);
  }
}

// Compares only the top left cell of sheet 0, for each of the 120 pairs of heroes.
TEST(GameAssets, TheSixteenHeroesLookDifferent) {
  AssetRegistry& r = registry();
  std::vector<std::shared_ptr<const Image>> sheets;
  for (int hero = 0; hero < 16; ++hero) sheets.push_back(r.sharedPicture(sheetName(hero, 0)));
  for (int a = 0; a < 16; ++a)
    for (int b = a + 1; b < 16; ++b)
      EXPECT_GT(differingPixels(*sheets[std::size_t(a)], 0, 0, *sheets[std::size_t(b)], 0, 0), 120)
          << "heroes " << a << " and " << b << " stand alike";
}

TEST(GameAssets, GenerationIsDeterministic) {
  AssetRegistry& r = registry();
  std::vector<std::string> sample = {sheetName(0, 0), sheetName(15, 2), sheetName(7, 5), "ef4_se", "lvup_se", "map3_bgm"};
  // Holding the first pictures keeps their memory in use after dropCache, so a new picture can't
  // land at an old address and pass for the cached one.
  std::vector<std::shared_ptr<const Image>> pics;
  std::vector<std::shared_ptr<const SoundClip>> sounds;
  for (const auto& n : sample) {
    if (r.kind(n) == AssetKind::Picture) pics.push_back(r.sharedPicture(n));
    else sounds.push_back(r.sound(n));
  }
  r.dropCache();
  std::size_t p = 0, s = 0;
  for (const auto& n : sample) {
    SCOPED_TRACE(n);
    if (r.kind(n) == AssetKind::Picture) {
      auto again = r.sharedPicture(n);
      EXPECT_NE(again.get(), pics[p].get());
      // The index moves on only here, after both checks have used it; the second loop meets the
      // names in the same order as the first.
      EXPECT_EQ(again->pixels, pics[p++]->pixels);
    } else {
      auto again = r.sound(n);
      // Read from the clips themselves, since samplesOf would hand back its kept copy and prove
      // nothing.
      EXPECT_EQ(again->allSamples(), sounds[s++]->allSamples());
    }
  }
}

// What the registry plays is the piece as its whole loop renders, to the sample.
// The large screen backdrops are opaque, so the clips and screens built from them read the
// registry's pixels instead of holding copies; a clip drawn into takes its own copy.
TEST(GameAssets, ClipsOfTheLargeBackdropsShareTheRegistrysPixels) {
  registerAllAssets();
  auto& reg = AssetRegistry::instance();
  auto clip = reg.clip("backkuromozaikumc");
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->numChildren(), 1);
  auto bitmap = std::dynamic_pointer_cast<Bitmap>(clip->getChildAt(0));
  ASSERT_TRUE(bitmap && bitmap->bitmapData());
  auto& bd = *bitmap->bitmapData();
  const auto pic = reg.sharedPicture("backkuromozaikupng");
  EXPECT_TRUE(bd.sharesPixels());
  EXPECT_EQ(bd.toImage().pixels, pic->pixels);
  // Looked up before the fill, so both clips start from the same pixels.
  auto second = std::dynamic_pointer_cast<Bitmap>(reg.clip("backkuromozaikumc")->getChildAt(0));
  bd.fillRect({0, 0, 8, 8}, 0xFFFF0000u);
  EXPECT_EQ(second->bitmapData()->toImage().pixels, pic->pixels) << "one clip's change reached another";
  EXPECT_EQ(reg.sharedPicture("backkuromozaikupng")->pixels, second->bitmapData()->toImage().pixels);
  EXPECT_TRUE(BitmapData::sharing(reg.sharedPicture("titlebackpng"), false)->sharesPixels());
}

TEST(GameAssets, APieceStreamsAsItsWholeLoopRenders) {
  for (const MusicPiece& p : musicPieces()) {
    // The string_view makes this a comparison of text, not of pointers.
    if (std::string_view(p.name) != "win1_bgm") continue;
    const SoundClip whole = Sequencer::render(Composer::compose(p.mood, p.name));
    EXPECT_EQ(samplesOf(p.name), whole.samples);
    // Finding the piece ends the test, so the failure below is reached only when no piece has that
    // name.
    return;
  }
  FAIL() << "no piece named win1_bgm";
}

TEST(GameAssets, MusicLoopsWithoutASeamAndEachPieceIsItsOwn) {
  AssetRegistry& r = registry();
  std::vector<const std::vector<int16_t>*> clips;
  for (const char* n : kMusic) {
    SCOPED_TRACE(n);
    // Checked first because samplesOf uses the lookup's result without testing it.
    ASSERT_TRUE(r.sound(n));
    // Left and right samples alternate: the last frame is at size - 2 and size - 1, the first at 0
    // and 1.
    const auto& s = samplesOf(n);
    ASSERT_GE(s.size(), 4u);
    // Looping jumps from the last frame to the first: that step must be no click.
    for (int ch = 0; ch < 2; ++ch)
      EXPECT_LT(std::abs(int(s[s.size() - 2 + std::size_t(ch)]) - int(s[std::size_t(ch)])), 8000);
    clips.push_back(&s);
  }
  for (std::size_t a = 0; a < clips.size(); ++a)
    for (std::size_t b = a + 1; b < clips.size(); ++b)
      if (clips[a]->size() == clips[b]->size()) {
        // Pieces of unequal length already differ, so only equal lengths need their samples
        // compared.
        EXPECT_NE(*clips[a], *clips[b]) << kMusic[a] << " " << kMusic[b];
      }
}
