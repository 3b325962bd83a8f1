/*
 * Supplies the battle's wording in seven languages. Most functions hand L::Str one text per
 * language, in the fixed order Japanese, English, traditional Chinese, simplified Chinese, Korean,
 * Spanish, Indonesian, so a text in the wrong place shows in the wrong language. Line breaks are
 * part of the texts, and the lines are made to be joined: some bring their own break at the start,
 * others rely on the text before them to end with one.
 */
#include "battle/BattleTexts.h"

#include "core/L.h"

namespace zen::battletxt {

// Breaks are placed by hand for each language, so the number of lines differs: four in Japanese,
// five in English and Spanish.
std::string intro() {
  return L::Str(
      "敵が出現した！\n画面をタッチで戦闘を開始します。\n戦闘は自動的に進みます。\n戦闘中に画面をタッチすると一時停止します。",
      "An enemy appears!\nTouch the screen to begin the battle.\nBattles progress automatically.\nBattles will "
      "temporarily pause if the screen\nis touched during battle.",
      "敵人出現了！\n觸碰畫面即可開始戰鬥\n戰鬥會自動進行\n觸碰畫面就會暫時停止",
      "敌人出现了！\n点击画面开始战斗\n战斗会自动进行\n点击画面可以暂停游戏",
      "적이 나타났다！\n화면을 터치하고 전투 시작\n전투는 자동적으로 시작됩니다\n화면을 터치하면 일시정지",
      "¡Te has encontrado con un enemigo!\nToca la pantalla para empezar el combate\nEl combate se desarrollará de "
      "forma automática\nToca la pantalla para detener el combate\nmomentáneamente",
      "Musuh sudah muncul?\nSentuh layar untuk memulai pertempuran!\nPertempuran berjalan secara otomatis\nJika layar "
      "disentuh, akan berhenti sementara");
}

std::string resume() {
  return L::Str("画面をタッチで戦闘を再開します。", "Touch the screen to reopen the battle.",
                "觸碰畫面即可再次開始戰鬥", "点击画面重新开始战斗", "화면 터치로 전투 다시 시작",
                "Si vuelves a tocar la pantalla,\nel combate se reanudará",
                "Sentuh layar untuk melanjutkan pertempuran!");
}

// Combo counts below 2 are left out. In English, combo 3 with a critical hit for 120 reads "3
// Combo Critical Attack  120 Damage".
std::string playerHit(int32_t combo, bool critical, int32_t damage) {
  const std::string n = std::to_string(combo), d = std::to_string(damage);
  // Japanese returns early because its words for combo and critical differ from the English ones
  // shared by all the other languages.
  if (L::LNum == 0) return (combo >= 2 ? n + "連続" : "") + (critical ? "会心" : "") + "攻撃 " + d + "のダメージを敵に与えた";
  const std::string pre = (combo >= 2 ? n + " Combo " : "") + (critical ? "Critical " : "");
  // The first slot is only a filler, since language 0 has already returned.
  return pre + L::Str("", "Attack  ", "攻擊   ", "攻击   ", "공격하는   ", "Ataque ", "Serangan ") + d + " Damage";
}

std::string enemyHit(int32_t damage) {
  const std::string d = std::to_string(damage);
  return L::Str("敵の攻撃 " + d + "のダメージを受けた", "Enemy's attack  " + d + " Damage",
                "敵人的攻擊  " + d + " Damage", "敌人的攻击  " + d + " Damage", "적의 공격으로  " + d + " Damage",
                "Ataque del enemigo  " + d + " Damage", "Serangan musuh  " + d + " Damage");
}

std::string healDone() {
  return L::Str("全回復した", "Recovered completely", "全回復了", "全部回复", "모든 공격을 복구",
                "Te has recuperado totalmente", "Semua sudah dipulihkan");
}

// pauseSp puts this on a button of fixed width, so a new translation has to stay short and on one
// line.
std::string healButton() {
  return L::Str("HP回復", "HP recovery", "HP回復", "HP回复", "HP돌아가기", "Recuperar puntos de vida", "Pemulihan HP");
}

std::string resumeButton() {
  return L::Str("戦闘再開", "Reopen battle", "戰鬥再開", "战斗重新开始", "전투로 돌아가기", "Reanudar el combate",
                "Melanjutkan pertempuran");
}

// pauseSp::start shows this instead of healOffer once a heal is booked, so it names no price.
std::string healBooked() {
  return L::Str("次の自分のターンは全回復します。", "You will recover completely on\nyour next turn.",
                "下次輪到自己的回合會全回復", "下一个自己的回合全部回复", "다음 게임에서는 전 게임 복구 됩니다.",
                "Te recuperarás totalmente en\ntu próximo turno",
                "Giliran diri-sendiri berikutnya\nnanti akan pulih seluruhnya");
}

// The cost comes first and the gold held second in every language; swapping the arguments would
// still compile but show the wrong price.
std::string healOffer(int32_t cost, int32_t gold) {
  const std::string c = std::to_string(cost), g = std::to_string(gold);
  return L::Str(c + "Gで次の自分のターンの時に\n全回復することができます。\n現在の所持金 " + g + "G",
                "You can recover completely on\nyour next turn for " + c + "G.\nCurrently holding " + g + "G",
                "花費" + c + "G就可以下次輪到自己的回合時全回復\n現在的持有金額為 " + g + "G",
                "用" + c + "G可以在下一个自己回合的时候全部回复\n当前所持金额为 " + g + "G",
                c + "G로 다음 게임 시 모든 게임 복구 할 수 있습니다.\n현재 소지금은 " + g + "G",
                "Usa " + c + "G para recuperarte\ntotalmente en tu próximo turno\nAhora tienes " + g + "G",
                "Saat giliran diri-sendiri berikutnya\npada " + c + "G dapat memulihkan seluruhnya.\nUang di tangan " + g +
                    "G");
}

std::string goldLabel() { return L::Str("獲得金額", "Gained money", "MONEY", "MONEY", "MONEY", "DINERO", "MONEY"); }
std::string moneyLabel() { return L::Str("所持金", "", "", "", "", "", ""); }
std::string expLabel() { return L::Str("獲得経験値", "Gained EXP", "EXP", "EXP", "EXP", "EXP", "EXP"); }
std::string itemLabel() {
  return L::Str("獲得アイテム", "Found equipment", "裝備", "装备", "장비", "Equipo", "Equipment");
}

std::string winFirstLine() {
  return L::Str("戦闘に勝利した！\n", "You won the battle!\n", "戰鬥勝利了！\n", "战斗胜利了！\n", "전투에서 우승!\n",
                "¡Has derrotado a tu enemigo!\n", "Memenangkan pertempuran!\n");
}

// Both amounts arrive as finished text, so any rounding or shortening of large numbers has to
// happen before the call.
std::string winGains(const std::string& G, const std::string& E) {
  return L::Str(G + "Gと" + E + "の経験値を獲得しました！", "Gained " + G + "G and " + E + "EXP!",
                "獲得了" + G + "G和" + E + "EXP！", "获得了" + G + "G和" + E + "EXP！",
                G + "G와" + E + "EXP를 획득 하였습니다!", "¡Has obtenido " + G + "G y " + E + "EXP!",
                "Mendapatkan " + G + "G dan " + E + "EXP!");
}

std::string dropLine(const std::string& N) {
  return L::Str(N + "を獲得しました！", "Found a " + N + "!", "獲得了" + N + "！", "获得了" + N + "！",
                N + "를 획득 하였습니다!", "¡Has obtenido un " + N + "!", "Mendapatkan " + N + "!");
}

// The number leads in every language, so it stands outside the choice of text.
std::string countingLine(const std::string& N) {
  return N + L::Str("レベルアップしました！", " Level Up!", " Level Up!", " Level Up!", " Level Up!", " Nivel Up!",
                    " Level Up!");
}

// Same sentence as winGains plus a line break, so that a line without a leading break, such as
// levelLine or nextLevelLine, can follow it.
std::string closingGains(const std::string& G, const std::string& E) { return winGains(G, E) + "\n"; }

// Makes two lines with no break before or after. With N 3, LV 12 and PT 12, English gives "3 Level
// Up! Leveled up to 12LV." and then "Gained 12 Stat Point".
std::string levelLine(const std::string& N, const std::string& LV, const std::string& PT) {
  return L::Str(N + "レベルアップして" + LV + "LVになりました。\n" + PT + "のステータスポイントを獲得しました。",
                N + " Level Up! Leveled up to " + LV + "LV.\nGained " + PT + " Stat Point",
                N + " Level Up!  升級後變成" + LV + "LV了\n獲得了" + PT + "點能力點數",
                N + " Level Up!  升级变为" + LV + "LV\n获得了" + PT + "个属性点",
                N + " Level Up!  레벨업되어" + LV + "LV이 되었습니다.\n" + PT + "의스테이터스 포인트를 획득하였습니다.",
                N + " Nivel Up!  ..." + LV + "NV\n" + PT + " Puntos de atributo",
                N + " Level Up!  Naik level menjadi " + LV + "LV\nMendapatkan " + PT + " Stat Point");
}

// Gives texts for the first two languages only; what the others show is up to L::Str.
std::string nextLevelLine(const std::string& R) {
  return L::Str("残り" + R + "経験値でレベルアップします。", "Next Level " + R + "EXP");
}

// Starts with its own line break, so it must follow other text, and the text before it should not
// end with one.
std::string pointLine(const std::string& P) {
  return L::Str("\n残り戦闘回数" + P + "回になりました。", "\nBattle Point: " + P, "\nBATTLE POINT變成" + P + "了",
                "\nBATTLE POINT变为了" + P, "\nBATTLE POINT" + P + "로 됩니다.", "\nAhora tienes " + P + " BATTLE POINT",
                "\nBATTLE POINT menjadi " + P);
}

// B is the number given back and P the number left afterwards. P may exceed the maximum, because
// winClose does not limit it: a refund of 3 with 0 of 10 used leaves 13.
std::string refundLine(const std::string& B, const std::string& P) {
  return L::Str("\n残り戦闘回数が" + B + "増え" + P + "回になりました。",
                "\nBattle Point increases by " + B + ". Battle Point: " + P, "\nBATTLE POINT加上" + B + "變成" + P + "了",
                "\nBATTLE POINT增加了" + B + "变为了" + P, "\nBATTLE POINT" + B + "이 늘어 " + P + "로 되었습니다.",
                "\nTus BATTLE POINT han aumentado en " + B + " y ahora tienes  " + P,
                "\nBATTLE POINT bertambah " + B + ", menjadi " + P);
}

// Points left decide whether the touch leads to the map or to the game results. Only Japanese uses
// fingerDown, asking the player to lift the finger rather than to touch.
std::string winTouchLine(bool left, bool fingerDown) {
  if (L::LNum == 0)
    return std::string(fingerDown ? "\n画面から指を離すと" : "\n画面をタッチで") +
           (left ? "マップに戻ります。" : "ゲームリザルト画面を開きます。");
  if (L::LNum == 1) return std::string("\nTouch the screen to ") + (left ? "return to the map." : "open the game results.");
  // The first two slots are fillers here, because languages 0 and 1 have returned above.
  return left ? L::Str("", "", "\n觸碰畫面即可返回地圖", "\n点击画面打开回到地图", "\n화면 터치로 맵으로 돌아갑니다.",
                       "\nToca la pantalla para volver al mapa", "\nSentuh layar untuk kembali ke peta!")
              : L::Str("", "", "\n觸碰畫面即可開啟結算", "\n点击画面打开结果", "\n화면을 터치하여 최종 포인트를 엽니다.",
                       "\nToca la pantalla para ver el resultado", "\nSentuh layar untuk membuka hasilnya!");
}

std::string lossFirst() {
  return L::Str("戦闘に負けてしまった", "Lost the battle.", "戰鬥輸了", "战斗输了", "전투에서 졌습니다",
                "Has sido derrotado", "Kalah di pertempuran");
}

// P is the number left after the loss has been charged, not the number lost.
std::string lossPoints(const std::string& P) {
  return L::Str("戦闘に負けたので残り" + P + "戦になりました。", "Because you lost the battle,\nBattle Point is now " + P + ".",
                "因為戰鬥輸了所以BATTLE POINT變成" + P + "了", "由于战斗输了BATTLE POINT变为了" + P,
                "전투에서 졌기때문에 BATTLE POINT" + P + "로 됩니다.", "Como has sido derrotado,\nahora tienes " + P + " BATTLE POINT",
                "Karena kalah di pertempuran,\nBATTLE POINT menjadi " + P);
}

// The Japanese sentences equal those winTouchLine gives with fingerDown false, so a change to one
// must be made in the other as well.
std::string lossTouchLine(bool left) {
  if (L::LNum == 0) return left ? "\n画面をタッチでマップに戻ります。" : "\n画面をタッチでゲームリザルト画面を開きます。";
  return winTouchLine(left, false);
}

// Passes true to lossTouchLine, so the last line leads to the map whatever the number of points
// left. That line brings its own break, which is why the texts here end without one.
std::string savedBattleLost() {
  // The way back to the map says it as the loss does in every language.
  return L::Str("戦闘の記録が読めませんでした。\n戦闘回数は減りません。",
                "The saved battle could not be read.\nNo Battle Point was used.",
                "無法讀取戰鬥記錄\nBATTLE POINT不會減少", "无法读取战斗记录\nBATTLE POINT不会减少",
                "전투 기록을 읽을 수 없었습니다\nBATTLE POINT는 줄지 않습니다",
                "No se ha podido leer el combate guardado\nNo has gastado ningún BATTLE POINT",
                "Catatan pertempuran tidak bisa dibaca\nBATTLE POINT tidak berkurang") +
         lossTouchLine(true);
}

}  // namespace zen::battletxt
