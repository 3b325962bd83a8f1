// Zone bonus kinds and the BONUS button with its map and money bonuses.
#include <string>

#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/SoData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "field/FieldBonus.h"
#include "field/StageMap.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Make.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectDialog.h"

namespace zen {

// Passes the hero's zone and its suitable level along with the zone asked for, so StageSLV must be
// up to date: BounasuMapSet and newZoneBonuses both run StageSLVGetSetting(1) before drawing
// kinds.
int32_t StageMap::BounasuKa(int32_t SetteingStageSLV) {
  return FieldBonus::kind(SetteingStageSLV, StageSLV, suitableLevel(MapNum, StageSLV),
                          ga->gamesavedata->gameovercount, ga->gdata->hardmode == 1);
}

// A bonus use is spread over gamesavedata, which has the day's count and date, and gdata, which
// has this game's count and the zone records. The batch keeps these together, so that a stored
// bonus cannot lack its stored use.
void StageMap::OneBounasuSave() {
  SoData::Batch one(ga->sodata.get());
  ga->gamesavedata->sodataFunc(1);
  sodataFunc_MapMove(1);
  ga->gdata->sodataFunc_Status(1);
  ga->gdata->sodataFunc_MapCH(1);
}

namespace {

std::string n2s(int32_t v) { return std::to_string(v); }

// D and R are the uses left, DM and RM the limits they are measured against. Only the Japanese
// text swaps the line for this game's uses for a "no longer usable" one when R is not above zero;
// the others print the number as it is.
std::string mapText(const FieldBonus::Limits& l) {
  const std::string D = n2s(l.D), R = n2s(l.R), DM = n2s(l.DM), RM = n2s(l.RM);
  const std::string ja = "現在いるマップ全体にボーナスを追加します。\n残り使用回数 " + D + " 回" +
                         (l.R > 0 ? "\nこのゲームに使用できる回数 " + R + " 回 "
                                  : std::string("\nこのゲームではもう使用できません。")) +
                         "\n\n一日に合計" + DM + "回使用できます。同じゲームでは" + RM + "回までしか使用出来ません。";
  return L::Str(
      ja,
      "Bonuses will be added all over the map you are currently on.\nNumber of uses remaining: " + D +
          "\nNumber of times available for use in this game: " + R + "\n\nCan be used a total of " + DM +
          " times per day.\nCan be used no more than " + RM + " times in the same game.",
      "現在所在的全地圖追加獎金。\n剩餘使用次數" + D + "次\n可以用在此戰鬥的次數" + R + "次\n\n1天合計共可使用" + DM +
          "次。\n同一場戰鬥裡最多只可使用" + RM + "次。",
      "在现有整个地图中都增加了奖金。\n剩余" + D + "次使用机会\n此游戏中可使用" + R + "次\n\n1天可累计使用" + DM +
          "次。\n同一游戏中仅限使用" + RM + "次。",
      "현재 위치한 지도 전체에 보너스를 추가합니다.\n남은 사용 회수 " + D + "회\n이 게임에 사용할 수 있는 회수 " + R +
          "회\n하루에 총 " + DM + "회 사용할 수 있습니다.\n같은 게임에서는 " + RM + "회까지만 사용할 수 있습니다.",
      "Se añadirán bonus por todo el mapa actual.\nUsos restantes: " + D +
          "\nVeces que puedes usarlos en esta partida: " + R + "\nN.º total de usos posibles cada día: " + DM +
          "\nN.º máximo de usos durante la misma partida: " + RM,
      "Bonus ditambahkan pada seluruh peta yang ada\nSisa penggunaan " + D +
          " kali\nMaksimal penggunaan pada permainan ini " + R + " kali\nDalam sehari bisa menggunakan " + DM +
          " kali \nHanya bisa menggunakan " + RM + " kali pada permainan yang sama");
}

// E counts the uses made so far, while MD and MR are uses left. The once-a-day limit is written
// out in the sentences, unlike in mapText, which takes its limits from l, so a change of the rule
// has to be made in these texts too.
std::string moneyText(const FieldBonus::Limits& l) {
  const std::string E = n2s(l.E), MD = n2s(l.MD), MR = n2s(l.MR);
  const std::string ja = "お金をランダムで獲得します。\nこのボーナスは使用回数が多いほど獲得量が増えます。\n今までの合計使用回数 " +
                         E + " 回\n残り使用回数 " + MD + " 回" +
                         (l.MR > 0 ? "\nこのゲームに使用できる回数 " + MR + " 回"
                                   : std::string("\nこのゲームではもう使用できません。")) +
                         "\n\n一日に1回しか使用出来ません。同じゲームに2回以上使用出来ません。";
  return L::Str(
      ja,
      "Obtain money at random.\nThe quantity of bonuses obtained increases as the number of uses goes up.\nTotal "
      "number of uses so far: " +
          E + "\nNumber of uses remaining: " + MD + "\nNumber of times available for use in this game: " + MR +
          "\n\nCan be used once a day, and only once in the same game.",
      "隨機獲得金錢。\n此獎金將隨著使用次數愈多而獲得愈多。\n至今為止的合計使用次數" + E + "次\n剩餘使用次數" + MD +
          "次\n可以用在此戰鬥的次數" + MR + "次\n\n1天只可使用1次。\n同一場戰鬥裡只可使用1次。",
      "随机获取金钱。\n奖金使用次数越多，获取量越多。\n目前已累计使用" + E + "次\n剩余" + MD + "次使用机会\n此游戏中可使用" +
          MR + "次\n\n1天仅限使用1次。\n同一游戏中仅限使用1次。",
      "금화를 랜덤으로 획득할 수 있습니다.\n이 보너스는 사용 회수가 많을수록 획득량이 늘어납니다.\n지금까지 총 사용 회수 " + E +
          "회\n남은 사용 회수 " + MD + "회\n이 게임에 사용할 수 있는 회수 " + MR +
          "회\n\n하루에 1회만 사용할 수 있습니다.\n같은 게임에서는 1회만 사용할 수 있습니다.",
      "Obtendrás dinero de forma aleatoria. A medida que usas los bonus, la cantidad obtenida aumentará.\nNúmero "
      "total de usos hasta ahora: " +
          E + "\nUsos restantes: " + MD + "\nVeces que puedes usarlos en esta partida: " + MR +
          "\n\nSolo los puedes usar 1 veces cada día.",
      "Uang didapatkan secara acak. Jumlah yang didapatkan semakin bertambah jika semakin banyak menggunakan "
      "bonus\nPenggunaan sampai saat ini " +
          E + " kali\nSisa penggunaan " + MD + " kali\nMaksimal penggunaan pada permainan ini " + MR +
          " kali\n\nHanya bisa menggunakan 1 kali dalam 1 hari.");
}

}  // namespace

// The gameBounas use counts are those of the day and the oneBounas ones those of this game.
// BounasukaMMD clears outdated day counts before calling this; otherwise an earlier day's uses
// would still count against today.
FieldBonus::Limits StageMap::bonusLimits() const {
  const auto& rec = *ga->gamesavedata;
  const auto& g = *ga->gdata;
  return FieldBonus::limits(rec.linecount + rec.tweetcount, rec.apurihyouka2, rec.gameBounas1_usecount,
                            g.oneBounas1_usecount, rec.gameBounas2_usecount, g.oneBounas2_usecount,
                            rec.gameBounas2_sumusecount);
}

void StageMap::BounasukaMMD(MouseEvent&) {
  if (loading()) return;
  ga->sebgm->okstart();
  // The field's frame handler stays off while the dialog is open. Closing it without a choice
  // brings the field back through MapEEFStart, as does the money bonus once its message is
  // confirmed.
  removeEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF);
  auto& rec = *ga->gamesavedata;
  const double now = Clock::nowMs();
  // A bonus that was never used has no date, and dayOver is then given an empty value instead of a
  // made-up time.
  auto last = [](const std::optional<StoreDate>& d) -> std::optional<double> {
    if (!d) return std::nullopt;
    return d->ms;
  };
  // Each bonus is judged by its own date of last use, so one count can start again while the other
  // stays spent.
  if (FieldBonus::dayOver(last(rec.gameBounas1_date), now)) rec.gameBounas1_usecount = 0;
  if (FieldBonus::dayOver(last(rec.gameBounas2_date), now)) rec.gameBounas2_usecount = 0;
  // Stores the cleared counts at once, even if the player then closes the dialog without using
  // anything.
  OneBounasuSave();
  const FieldBonus::Limits l = bonusLimits();
  const std::string use = L::Str("使用", "USE", "使用", "使用", "사용", "Usar", "Gunakan");
  const std::string close = L::Str("閉じる", "CLOSE", "CLOSE", "CLOSE", "CLOSE", "CERRAR", "CLOSE");
  // Functions, button labels and descriptions are matched by position. A bonus that may not be
  // used keeps its place with an empty function, so that the close entry stays third in all three
  // lists.
  std::vector<SelectDialog::Func> funcs{
      l.mapOk() ? SelectDialog::Func([this] { BounasuMapSet(); }) : SelectDialog::Func(),
      l.moneyOk() ? SelectDialog::Func([this] { BounasuGetG(); }) : SelectDialog::Func(),
      [this] { MapEEFStart(); }};
  ga->addChild(make<SelectDialog>(funcs, SelectDialog::Texts{use, use, close},
                                   SelectDialog::Texts{mapText(l), moneyText(l), std::nullopt},
                                   L::LNum == 0 ? 500 : 560));
}

// Gives every zone of the current block that has no bonus a new one, then counts the use. A record
// is kind * 10 + uses, and 0 means no bonus.
void StageMap::BounasuMapSet() {
  // The bonuses placed and the use counted: one write.
  SoData::Batch one(ga->sodata.get());
  auto& g = *ga->gdata;
  auto& rec = *ga->gamesavedata;
  StageSLVGetSetting(1);
  const int32_t Z = zoneCount(MapNum);
  auto& zones = g.StageLvBonasData1;
  // The record array and the block's zone count are separate sizes; the smaller one bounds every
  // index below.
  const int32_t n = Z < static_cast<int32_t>(zones.size()) ? Z : static_cast<int32_t>(zones.size());
  if (MapNum == 57) {
    const double r = Random::next();
    // One draw decides the chance, the zone and the uses. With 12 zones, r = 0.25 passes the 0.42
    // test, picks zone 3 and writes 160 + toInt(3.75), which is kind 16. As r is at most 0.42,
    // only zones in the lower part of the list can be picked.
    if (r <= 0.42 && n > 0) {
      const int32_t z = toInt(Z * r);
      if (z < n && zones[z] == 0) zones[z] = 160 + toInt(3 + 3 * r);
    }
  }
  // Must follow the block 57 case: this loop leaves no zone empty, and kind 16 is only put into an
  // empty one. Zones that already have a record are passed over.
  for (int32_t z = 0; z < n; ++z) {
    if (zones[z] != 0) continue;
    const int32_t kind = BounasuKa(z);
    // The added part stays below 6.5 for a draw under 1, so it never carries into the kind: kind 7
    // with a draw of 0.5 gives 70 + toInt(4.5).
    zones[z] = kind * 10 + toInt(2.5 + 4 * Random::next());
  }
  startf_reload();
  addSaturating(g.oneBounas1_usecount, 1);
  addSaturating(rec.gameBounas1_usecount, 1);
  // The next press of the button compares this time with its own to decide whether the day's count
  // starts again.
  rec.gameBounas1_date = StoreDate{Clock::nowMs()};
  OneBounasuSave();
}

void StageMap::BounasuGetG() {
  // The money paid and the use counted: one write.
  SoData::Batch one(ga->sodata.get());
  auto& g = *ga->gdata;
  auto& rec = *ga->gamesavedata;
  // Uses the total before this use is added, so the first use ever is worked out from 0. Raising
  // the count earlier would change the amount paid.
  const int32_t A = FieldBonus::moneyAmount(rec.gameBounas2_sumusecount, Random::next());
  addSaturating(g.g, A);
  addSaturating(g.sumg, A);
  BottomInterUpdate();
  g.sodataFunc_Status(1);
  const std::string a = n2s(A);
  ga->addChild(make<Select1Dialog>(
      L::Str(a + "Gを獲得しました。", "Obtained " + a + "G", "獲得" + a + "G", "获得了" + a + "G",
             a + "G를 획득하였습니다.", "Has obtenido " + a + "G", "Mendapat " + a + "G"),
      [this] { MapEEFStart(); }, L::Str("はい", "OK")));
  // Counted without waiting for the dialog's OK, whose callback only restarts the field. Closing
  // the game while the message is open therefore cannot keep the money and save the use.
  addSaturating(g.oneBounas2_usecount, 1);
  addSaturating(rec.gameBounas2_usecount, 1);
  // Unlike the day's count, this total is not cleared by BounasukaMMD; it sets the next amount and
  // is the E shown in moneyText.
  addSaturating(rec.gameBounas2_sumusecount, 1);
  rec.gameBounas2_date = StoreDate{Clock::nowMs()};
  OneBounasuSave();
}

}  // namespace zen
