/*
 * Checks how L picks texts and numbers by language and how it settles on a language at start-up.
 * The pickers are static and read the shared L::LNum, which outlives a test, so each test sets it
 * or constructs an L before picking. Constructing an L takes the number stored under langeNum if
 * it is usable and the device language otherwise; ChLan changes it later and writes it out.
 */
#include <gtest/gtest.h>

#include "CoreHub.h"

namespace zen {
namespace {

using test::Device;

// Every picker for each language number, including numbers outside 0..6.
TEST(LTest, PickersAcrossLanguages) {
  // Z adds up its arguments from the first to the current language: for language 2, Z(1..7) is 1 +
  // 2 + 3 = 6 and Z(0, 0, 2) is 2. Outside 0..6 it adds them all, giving 28, while Int and FontNum
  // give 0 and Str falls back to English. With five numbers SelNum has none for languages 5 and 6,
  // which take the English 11.
  const struct {
    int32_t lnum;
    const char* seven;    // Str with seven texts
    const char* two;      // Str with Japanese and English only
    int32_t selNum;       // SelNum(0, 3)
    int32_t selNumFive;   // SelNum(10, 11, 12, 13, 14)
    int32_t intPick;      // Int(1..7)
    int32_t z;            // Z(1..7)
    int32_t zGap;         // Z(0, 0, 2)
    int32_t font;
    const char* close;
  } kCases[] = {
      {0, "ja", "JA", 0, 10, 1, 1, 0, 1, "閉じる"},
      {1, "en", "EN", 3, 11, 2, 3, 0, 1, "CLOSE"},
      {2, "tw", "EN", 3, 12, 3, 6, 2, 4, "CLOSE"},
      {3, "cn", "EN", 3, 13, 4, 10, 2, 4, "CLOSE"},
      {4, "ko", "EN", 3, 14, 5, 15, 2, 5, "CLOSE"},
      {5, "es", "EN", 3, 11, 6, 21, 2, 1, "CERRAR"},
      {6, "id", "EN", 3, 11, 7, 28, 2, 1, "CLOSE"},
      {7, "en", "EN", 3, 11, 0, 28, 2, 0, "CLOSE"},
      {-1, "en", "EN", 3, 11, 0, 28, 2, 0, "CLOSE"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lnum);
    L::LNum = c.lnum;
    EXPECT_EQ(L::Str("ja", "en", "tw", "cn", "ko", "es", "id"), c.seven);
    EXPECT_EQ(L::Str("JA", "EN"), c.two);
    EXPECT_EQ(L::SelNum(0, 3), c.selNum);
    EXPECT_EQ(L::SelNum(10, 11, 12, 13, 14), c.selNumFive);
    EXPECT_EQ(L::Int(1, 2, 3, 4, 5, 6, 7), c.intPick);
    EXPECT_EQ(L::Z(1, 2, 3, 4, 5, 6, 7), c.z);
    EXPECT_EQ(L::Z(0, 0, 2), c.zGap);
    EXPECT_EQ(L::FontNum(), c.font);
    EXPECT_EQ(L::toziru(), c.close);
  }
  L::LNum = 5;
  EXPECT_EQ(L::modoru(), "VOLVER");
}

TEST(LTest, MissingAndEmptyTexts) {
  L::LNum = 0;
  EXPECT_EQ(L::Str("ja", ""), "ja");
  L::LNum = 1;
  EXPECT_EQ(L::Str("ja"), "ja");   // no English given
  EXPECT_EQ(L::Str("ja", ""), "");  // an empty text is a text
  EXPECT_EQ(L::SelNum(4), 4);
  // Korean has no text of its own here and takes the English one, even though that is empty; it
  // does not go on to the Japanese.
  L::LNum = 4;
  EXPECT_EQ(L::Str("ja", ""), "");
}

// Languages without texts of their own, such as "fr", start in English.
TEST(LTest, StartUpChoosesStoredChoiceElseDeviceLanguage) {
  const struct { const char* device; int32_t expected; } kDevices[] = {
      {"ja", 0}, {"en", 1}, {"zh-TW", 2}, {"zh-CN", 3}, {"ko", 4}, {"es", 5}, {"id", 6}, {"fr", 1}, {"xu", 1},
  };
  for (const auto& d : kDevices) {
    Device dev;
    auto sodata = std::make_shared<SoData>(dev.opener());
    L lan(sodata, d.device);
    EXPECT_EQ(L::LNum, d.expected) << d.device;
    // Kept in memory for the next write, not written by itself.
    EXPECT_EQ(sodata->so->getInt("langeNum"), d.expected);
    EXPECT_EQ(dev.store("sodata")->flushCount, 0);
  }

  Device dev;
  dev.store("sodata")->set("langeNum", int32_t{4});
  auto sodata = std::make_shared<SoData>(dev.opener());
  // The stored 4 wins over the Japanese device.
  L lan(sodata, "ja");
  EXPECT_EQ(L::LNum, 4);
}

TEST(LTest, DamagedStoredChoiceFallsBackToDevice) {
  // One number above the range, one below it, and a valid number stored as text, which is refused
  // for its type.
  for (const StoreValue& bad : {StoreValue{int32_t{7}}, StoreValue{int32_t{-1}}, StoreValue{std::string("4")}}) {
    Device dev;
    dev.store("sodata")->set("langeNum", bad);
    auto sodata = std::make_shared<SoData>(dev.opener());
    L lan(sodata, "ko");
    EXPECT_EQ(L::LNum, 4);
    // The damaged entry is replaced in memory as well, not merely ignored.
    EXPECT_EQ(sodata->so->getInt("langeNum"), 4);
  }
}

TEST(LTest, ChLanStoresAndFlushes) {
  Device dev;
  auto sodata = std::make_shared<SoData>(dev.opener());
  L lan(sodata, "ja");
  lan.ChLan("es");
  EXPECT_EQ(L::LNum, 5);
  // Reads what was flushed, not the values in memory: unlike start-up, ChLan writes at once.
  EXPECT_EQ(std::get<int32_t>(dev.store("sodata")->flushed.at("langeNum")), 5);
  EXPECT_TRUE(sodata->ok);
  // An unsupported code selects English, as at start-up.
  lan.ChLan("de");
  EXPECT_EQ(L::LNum, 1);
  lan.langeNumReset();
  EXPECT_EQ(L::LNum, 0);
}

}  // namespace
}  // namespace zen
