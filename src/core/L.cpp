/*
 * Keeps one language number for the whole program and lets call sites pick their own text or
 * number by it. Constructing an L settles that number from the store or the device, and ChLan
 * changes it later. The static pickers depend on LNum alone, so they need no instance; until an L
 * is built they answer as for language 0.
 */
#include "core/L.h"

#include "core/SoData.h"
#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"

namespace zen {

int32_t L::LNum = 0;
int32_t L::Temp = 0;

namespace {
constexpr int32_t kLanguages = 7;
}

std::string L::Str(std::string_view jp, Text en, Text zh_TW, Text zh_CN, Text ko, Text es, Text id) {
  const auto enOrJp = [&] { return std::string(en ? *en : jp); };
  if (LNum == 0) return std::string(jp);
  if (LNum == 1) return enOrJp();
  // A given zh_TW marks a seven-text call. With two texts, languages 2 to 6 skip this block and
  // get English.
  if (zh_TW && LNum >= 2 && LNum < kLanguages) {
    const Text pick[] = {zh_TW, zh_CN, ko, es, id};
    const Text& t = pick[LNum - 2];
    // Call sites give two texts or all seven; a gap in a seven-text call reads as English.
    return t ? std::string(*t) : enOrJp();
  }
  return enOrJp();
}

int32_t L::SelNum(int32_t jp, int32_t en, int32_t zh_TW, int32_t zh_CN, int32_t ko) {
  const int32_t enOrJp = en != NotGiven ? en : jp;
  if (LNum == 0) return jp;
  if (LNum == 1) return enOrJp;
  if (zh_TW != NotGiven) {
    if (LNum == 2) return zh_TW;
    if (LNum == 3) return zh_CN;
    if (LNum == 4) return ko;
  }
  return enOrJp;
}

int32_t L::Int(int32_t jp, int32_t en, int32_t zh_TW, int32_t zh_CN, int32_t ko, int32_t es, int32_t id) {
  const int32_t v[] = {jp, en, zh_TW, zh_CN, ko, es, id};
  return (LNum >= 0 && LNum < kLanguages) ? v[LNum] : 0;
}

int32_t L::Z(int32_t jp, int32_t en, int32_t zh_TW, int32_t zh_CN, int32_t ko, int32_t es, int32_t id) {
  const int32_t v[] = {jp, en, zh_TW, zh_CN, ko, es, id};
  const int32_t last = (LNum >= 0 && LNum < kLanguages) ? LNum : kLanguages - 1;
  double sum = 0;
  // In language 3, Z(5, 2, 0, -1) gives 5 + 2 + 0 - 1 = 6. Summing in double keeps large values
  // from overflowing on the way.
  for (int32_t i = 0; i <= last; ++i) sum += v[i];
  return toInt(sum);
}

int32_t L::FontNum() { return Int(1, 1, 4, 4, 5, 1, 1); }

std::string L::toziru() { return Str("閉じる", "CLOSE", "CLOSE", "CLOSE", "CLOSE", "CERRAR", "CLOSE"); }

std::string L::modoru() { return Str("戻る", "BACK", "BACK", "BACK", "BACK", "VOLVER", "BACK"); }

int32_t L::codeToNum(std::string_view code) {
  static constexpr std::string_view kCodes[] = {"ja", "en", "zh-TW", "zh-CN", "ko", "es", "id"};
  for (int32_t i = 0; i < kLanguages; ++i)
    if (code == kCodes[i]) return i;
  return 1;
}

L::L(std::shared_ptr<SoData> soData, std::string deviceLanguage)
    : soData_(std::move(soData)), deviceLanguage_(std::move(deviceLanguage)) {
  // Puts the device's language in LNum first, so that a missing or rejected stored number leaves a
  // valid one to keep below.
  langeNumReset();
  auto& so = *soData_->so;
  const auto stored = so.getInt("langeNum");
  if (stored && *stored >= 0 && *stored < kLanguages) {
    LNum = *stored;
    return;
  }
  if (so.has("langeNum")) Trace::line("エラー:langeNum");
  // Written by whichever class flushes next.
  so.set("langeNum", LNum);
}

void L::langeNumReset() { LNum = codeToNum(deviceLanguage_); }

void L::ChLan(std::string_view lan) {
  // An unknown code switches to English and is stored as 1.
  LNum = codeToNum(lan);
  soData_->so->set("langeNum", LNum);
  soData_->flush();
}

}  // namespace zen
