/*
 * Builds the wording of the results screen in the language that L::LNum selects. Texts whose
 * number stands at an end, or that have none, mostly pass their variants to L::Str, while
 * sentences with numbers inside them switch on LNum. There 0 is Japanese, 2 and 3 are traditional
 * and simplified Chinese, 4 Korean, 5 Spanish and 6 Indonesian, with English as the default.
 * GameOver asks for these texts while it builds its panels and dialogs, and nothing is kept
 * between calls.
 */
#include <string>

#include "battle/GameOverTexts.h"
#include "core/L.h"

namespace zen {

namespace {

// Takes 64 bits so that large totals pass through whole. Digits are not grouped: 1200 stays 1200.
std::string n(int64_t v) { return std::to_string(v); }

}  // namespace

std::string GameOverTexts::headline() { return L::Str("ゲームオーバー", "GAME OVER"); }

std::string GameOverTexts::hardBadge() {
  // The variants stand in the same order as the language numbers in the switches below; a swapped
  // pair would show one language's word in another.
  return L::Str("ハード", "Hard", "困難", "困难", "하드", "Difícil", "Sulit");
}

std::string GameOverTexts::bestLevel() {
  return L::Str("最高レベルを更新しました！", "Highest level updated!", "最高等級已更新！", "更新了最高级别！",
                "최고 레벨을 경신했습니다！", "¡Has alcanzado el nivel máximo!", "Level tertinggi sudah diperbarui!");
}

std::string GameOverTexts::money(int64_t g) {
  // The amount follows the wording in all seven languages, so a variant has to end where a number
  // can stand, with its own space: 350 gives "Currently holding 350G".
  return L::Str("現在の所持金 ", "Currently holding ", "現在的持有金額為 ", "当前所持金额为 ", "현재 소지금은 ",
                "Ahora tienes ", "Uang di tangan ") +
         n(g) + "G";
}

std::string GameOverTexts::moneyAfterEquip(int64_t g) {
  return L::Str("所持金 ", "MONEY", "MONEY", "MONEY", "MONEY", "DINERO", "MONEY") + n(g) + "G";
}

std::string GameOverTexts::equipButton() {
  return L::Str("装備メニュー", "MENU / EQUIP", "MENU / 裝備", "MENU / 装备", "MENU / 장비", "MENU / Equipar",
                "MENU / Equipment");
}

std::string GameOverTexts::rankingButton() {
  return L::Str("ランキング", "LEADERBOARD", "排行", "排行", "랭킹", "Ranking", "Peringkat");
}

std::string GameOverTexts::titleButton() { return L::Str("タイトルに戻る", "TITLE"); }

std::string GameOverTexts::reviewButton() {
  return L::Str("レビューする", "RATING", "評價", "评价", "평가", "Valorar", "Beri rating");
}

std::string GameOverTexts::tutorialNote() {
  // The line breaks are set by hand for the small box in buildLowerPanel, 286 wide and 120 high. A
  // longer line or an extra one has to be checked against that box.
  return L::Str(
      "チュートリアル\n装備アイテムやスロットのロック解除、\nキャラクター能力LVは次のゲームに\n引き継がれますが、お金は引き継げません。\n"
      "残ったお金で強い装備を買っておき、\n次のゲームでさらに上のLVを目指しましょう！",
      "Tutorial\nYour equipment and Character ability LV\ncarry over to the next game, but money\ndoes not. "
      "Spend what is left on strong\nequipment now and aim higher next time!",
      "Tutorial\n裝備和角色能力LV會延續到下次遊戲，\n但金錢無法延續。\n請用剩下的金錢購買強力裝備，\n下次挑戰更高的LV吧！",
      "Tutorial\n装备和角色能力LV会延续到下轮游戏，\n但金钱无法延续。\n请用剩下的金钱购买强力装备，\n下次挑战更高的LV吧！",
      "Tutorial\n장비와 캐릭터 능력 LV는 다음 게임으로\n이어지지만 돈은 이어지지 않습니다.\n남은 돈으로 강한 장비를 사 두고\n다음 게임에서 더 높은 LV를 노려 보세요!",
      "Tutorial\nTu equipo y tu Habilidad de personaje\npasan a la próxima partida, pero el\ndinero no. "
      "Gasta lo que te queda en\nbuen equipo y apunta más alto la próxima vez.",
      "Peralatan dan Level Kemampuan karakter\ndialihkan ke permainan berikutnya,\ntetapi uang tidak. "
      "Belanjakan sisa uang\nuntuk peralatan yang kuat sekarang dan\nbidik level lebih tinggi lain kali!");
}

std::string GameOverTexts::K1() {
  return L::Str("各キャラクター能力情報 ", "Character ability information", "角色能力情報", "角色能力信息",
                "캐릭터 능력 정보", "Información de Habilidad de personaje", "Info Kemampuan karakter");
}

std::string GameOverTexts::K2() {
  // Takes the place of the experience texts while kyarakutalv is 0.
  return L::Str("各キャラクター能力情報は\nボスを撃破すると解除されます",
                "Character ability information is\nremoved when a boss is defeated.", "角色能力情報在\n擊破BOSS之後解除",
                "角色能力信息在\n击败BOSS后解除", "캐릭터 능력 정보는\n보스를 격파하면 해제됩니다",
                "La Habilidad de personaje\nse desbloqueará cuando\nderrotes a un jefe",
                "Jika Kemampuan karakter\nmenaklukkan bos, akan dihapus");
}

// total already contains lv: 500 held before a run of level 120 reads as 120 gained and 620 in
// total. The variants have two lines each, and buildCharacterPanel adds the break that separates
// them from K4 or K6.
std::string GameOverTexts::K3(int64_t lv, int64_t total) {
  const std::string l = n(lv), t = n(total);
  switch (L::LNum) {
    case 0: return l + "の経験値を獲得し、\n合計" + t + "EXPになりました";
    case 2: return "獲得" + l + "EXP！\n合計為" + t + "EXP";
    case 3: return "获得" + l + "EXP！\n合计为" + t + "EXP";
    case 4: return "획득" + l + "EXP！\n합계 " + t + "EXP";
    case 5: return "Has obtenido " + l + " EXP y\nahora tienes un total de " + t + "EXP";
    case 6: return "Mendapatkan " + l + "EXP,\njumlah total menjadi " + t + "EXP";
    default: return "You gained " + l + "EXP! \nTotal character EXP: " + t;
  }
}

// Used when the run's experience brings no new ability level, so a is the level both before and
// after. It closes the panel's text, so the line break at the end of two variants only adds empty
// space.
std::string GameOverTexts::K4(int32_t a) {
  const std::string s = n(a);
  switch (L::LNum) {
    case 0: return "現在のキャラクター能力は" + s + "LVです\n";
    case 2: return "現在的角色能力為" + s + "LV";
    case 3: return "现在的角色能力为" + s + "LV";
    case 4: return "현재 캐릭터 능력은 " + s + "LV입니다";
    case 5: return "Habilidad de personaje : " + s + "NV";
    case 6: return "Kemampuan karakter : " + s + "LV";
    default: return "Character abilities : " + s + "LV\n";
  }
}

std::string GameOverTexts::K5() {
  // The full-width space indents the second Japanese line past the mark, as the two plain spaces
  // do in English.
  return L::Str("※キャラクター能力が高いほどステータス値に\n\u3000倍率ボーナスが加算されます",
                "*The higher your character abilities,\n  the higher the multiplication bonus\n  added to your status level.",
                "角色能力愈高，\n戰鬥值上按加倍比率計算獎金", "角色能力越高，\n属性值中的奖金倍增",
                "캐릭터 능력이 높을수록\n스테이터스 값에 배율 보너스가 가산됩니다",
                "Cuanto más alto sea tu Habilidad de personaje\nrecibirás una bonificación mayor a tus atributos",
                "Semakin tinggi Kemampuan karakter,\nsemakin berlipat-ganda bonus\nyang akan ditambahkan pada nilai status");
}

// a is the level before the run and b the one after it. A gain of several levels is still one
// message: 3 and 5 read as a rise from 3 to 5.
std::string GameOverTexts::K6(int32_t a, int32_t b) {
  const std::string x = n(a), y = n(b);
  switch (L::LNum) {
    case 0: return "キャラクター能力が" + x + "LVから\n" + y + "LVにアップしました!";
    case 2: return "角色能力從" + x + "LV提升到" + y + "LV!";
    case 3: return "角色能力从" + x + "LV提升到" + y + "LV啦!";
    case 4: return "캐릭터 능력이 " + x + "LV에서\n" + y + "LV로 상승했습니다!";
    case 5: return "Tu Habilidad de personaje ha subido\nde NV " + x + " a NV " + y;
    case 6: return "Kemampuan karakter sudah naik\ndari Level " + x + " menjadi Level " + y + "!";
    default: return "Level up!\nCharacter abilities : " + x + "LV → " + y + "LV!\n";
  }
}

// Chosen when okKyaraLvUp refuses a further rise. K3 is left out in that case, so the player sees
// the level and the limit but no experience figures.
std::string GameOverTexts::K7(int32_t a) {
  const std::string s = n(a);
  switch (L::LNum) {
    case 0: return "現在のキャラクター能力は" + s + "LVです\nこれ以上LVを上げれません";
    case 2: return "現在的角色能力為" + s + "LV\nLV已達極限，無法再提升";
    case 3: return "现在的角色能力为" + s + "LV\n无法再提升等级了";
    case 4: return "현재 캐릭터 능력은 " + s + "LV입니다\n이 이상 LV를 높일 수 없습니다";
    case 5: return "Tu Habilidad de personaje actual es de NV " + s + "\nYa no puedes alcanzar un NV superior";
    case 6: return "Kemampuan karakter sekarang adalah Level " + s + "\nLevel tidak bisa naik lagi";
    default: return "Character abilities : " + s + "LV\nYour level can't go any higher.";
  }
}

// An empty values string tells buildStatistics that the numbers are already inside labels and no
// second text is needed.
GameOverTexts::Stats GameOverTexts::stats(int64_t sumg, int64_t dead, int64_t boss, int64_t battles) {
  const std::string a = n(sumg), b = n(dead), c = n(boss), d = n(battles);
  switch (L::LNum) {
    case 0:
      // Full-width spaces pad the shorter labels to six characters, so the colons line up under
      // each other.
      return {"総獲得金額\u3000: " + a + "G\n" + "死亡回数\u3000\u3000: " + b + "\n" + "撃破ボス数\u3000: " + c + "\n" +
                  "合計戦闘回数: " + d + "\n",
              ""};
    case 2:
      return {"總獲得金額: " + a + "G\n死亡次數: " + b + "\n擊破BOSS: " + c + "\n合計戰門次數: " + d + "\n", ""};
    case 3:
      return {"总体获得金额: " + a + "G\n死亡次数: " + b + "\n击败BOSS: " + c + "\n合计战斗次数: " + d + "\n", ""};
    case 4:
      return {"총 획득금액: " + a + "G\n사망 횟수: " + b + "\n보스 격파: " + c + "\n전투횟수 합계: " + d + "\n", ""};
    case 5:
      return {"Dinero obtenido: " + a + "G\nN.º muertes: " + b + "\nJefes derrotados: " + c + "\nN.º combates: " + d + "\n",
              ""};
    default: {
      const std::string values = "\n" + a + "G\n\n" + b + "\n\n" + c + "\n\n" + d;
      if (L::LNum == 6)
        return {"Jumlah total uang yang didapat\n\nFrekuensi mati\n\nMenaklukkan bos\n\nFrekuensi total pertempuran", values};
      return {"Total money acquired\n\nNumber of deaths\n\nNumber of bosses defeated\n\nTotal number of battles", values};
    }
  }
}

std::string GameOverTexts::D1(int64_t lv) {
  // The level comes first in all the languages, so one L::Str call is enough: 150 gives "150LV!"
  // and then the question.
  return n(lv) + L::Str("LVに到達しました！\nランキングに登録しますか？", "LV!\nRegister on the leaderboard?",
                        "LV!\n要登錄在排行榜上嗎？", "LV!\n登记到排行榜上吗？", "LV!\n랭킹에 등록하시겠습니까?",
                        "NV!\n¿Quieres registrarlo en el ranking?", "LV!\nMau mendaftarkan di peringkat?");
}

std::string GameOverTexts::D2(int64_t lv) {
  // HighLvUpdata tests the language as well before it opens a dialog with this text, so the empty
  // result is not put on the screen from there.
  if (L::LNum != 0) return "";
  return n(lv) + "LVに到達しました！\n\nアップデート直後の続きから開始したデータはランキングに登録できません。";
}

// Put to the player before endf, which runs on Yes. What the text says is carried over has to
// agree with what endf copies into the record: equipment, slot locks and character experience, but
// not money.
std::string GameOverTexts::D3(int64_t money) {
  const std::string m = n(money);
  switch (L::LNum) {
    case 0:
      return "現在の所持金は" + m +
             "Gです。\nお金は次のゲームに引き継ぐことができません！\n装備アイテムやスロットのロック解除、キャラクター能力などだけ引き継ぐことができます。\n\nタイトル画面に戻りますか？";
    case 2: return "現在的持有金額為" + m + "G\n金錢無法續用到下次戰鬥。\n只有裝備及角色能力等才能續用。\n回到標題畫面嗎？";
    case 3: return "当前所持金额为" + m + "G\n金钱无法延续到下轮游戏中。\n仅可继续使用装备和角色能力等。\n返回标题页面吗？";
    case 4:
      return "현재 소지금은 " + m +
             "G입니다\n돈은 다음 게임으로 넘어가지 않습니다.\n장비과 캐릭터 능력 등만 이어서 사용할 수 있습니다.\n타이틀 화면으로 돌아가시겠습니까?";
    case 5:
      return "Ahora tienes " + m +
             "G\nNo podrás conservar el dinero.\nPodrás conservar el equipo o el Habilidad de personaje en tu próxima partida.\n¿Quieres volver a la pantalla de inicio?";
    case 6:
      return "Uang yang dimiliki sekarang adalah " + m +
             "G\nUang Anda tidak dapat dialihkan ke permainan berikutnya.\nHanya peralatan dan Kemampuan karakter yang bisa dialihkan.\nKembali ke layar judul?";
    default:
      return "Currently holding " + m +
             "G\nMoney cannot be carried over into the next game.\nEquipment and Character abilities LV can be carried over into the next game.\nReturn to the title?";
  }
}

std::string GameOverTexts::share(int64_t lv, bool japanese) {
  const std::string l = n(lv);
  // The flag forces the Japanese sentence whatever the current language; the line button passes
  // it, while the tweet follows LNum.
  switch (japanese ? 0 : L::LNum) {
    case 0: return "Zenfallで" + l + "レベルに到達した！";
    case 2: return "我在Zenfall的等級升到" + l + "LV了！";
    case 3: return "在Zenfall达到" + l + "LV啦！";
    case 4: return "Zenfall에서 " + l + "레벨에 도달!";
    case 5: return "¡He alcanzado el nivel " + l + " en Zenfall!";
    case 6: return "Sudah tiba di Level " + l + " dengan Zenfall!";
    default: return "Reached " + l + "LV in Zenfall!";
  }
}

}  // namespace zen
