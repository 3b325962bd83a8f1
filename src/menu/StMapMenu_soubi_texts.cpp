/*
 * Builds the texts of the equipment screen, its item list, its sets panel and its buy and equip
 * dialog. Each function hands the wordings of one text to L::Str, which returns the one for the
 * current language, and nothing is kept between calls. Prices, gold and item names are joined into
 * the wordings first, so every wording is built even though one is used. The functions hold no
 * rules of the shop: whether an item can be bought, worn or unlocked is settled by the caller, who
 * then asks for the matching text.
 */
#include <string>

#include "core/L.h"
#include "menu/StMapMenu_soubiTexts.h"

namespace zen::soubitxt {

namespace {
// Plain decimal digits without grouping, so 12000 gives "12000". The definitions below name their
// parameters p, g, k, m or v, because a parameter called n would hide this helper.
std::string n(int32_t v) { return std::to_string(v); }
}  // namespace

std::string instruction() {
  // The order of the seven wordings is Japanese, English, Traditional Chinese, Simplified Chinese,
  // Korean, Spanish, Indonesian. It holds for every seven-text call here, and a swapped pair would
  // still compile but show the wrong language.
  return L::Str(
      "武器、防具、アクセサリースロットをタッチすることで\n\u3000\u3000買うことや装備、アクセサリースロットのロックを解除します。",
      "By touching the weapon, armor, or accessory slots,\n   you can buy items or release the equipment or accessory lock.",
      "觸碰武器、防具、裝飾品欄位就可以購買、\n裝備，或是解除裝飾品槽的鎖定", "\n点击武器、防具、饰孔可以购买或解锁",
      "무기、방어구、액세서리 슬롯을 터치하는 것으로\n구입하는 것이나 장비, 액세서리 슬롯의 락을 해제합니다",
      "Toca las casillas de arma, armadura y accesorios para comprar\no equipar estos y para desbloquear las casillas de accesorio",
      "Dengan menekannya senjata, tameng maupun aksesoris dapat\ndibeli dan dipakai serta dapat membuka kunci slot aksesoris");
}
std::string weaponHeading() { return L::Str("武器", "WEAPON", "武器", "武器", "무기", "Arma", "Senjata"); }
std::string armourHeading() { return L::Str("防具", "ARMOR", "防具", "防具", "방어구", "Armadura", "Tameng"); }
std::string accessoryHeading() {
  return L::Str("アクセサリー", "ACCESSORIES", "裝飾品", "饰品", "액세서리", "Accesorios", "Aksesoris");
}
std::string statHeading() { return L::Str("ステータス", "STATUS", "能力値", "属性", "스테이터스", "ATRIBUTOS", "STATUS"); }
std::string statNote() {
  return L::Str("※[ ]内の値は装備や\n\u3000キャラクター能力による増加値",
                "The value inside nthe brackets ( [ ] )\nincreases depending on\nequipment and character abilities.",
                "[ ]內的數值是裝備和\n角色能力的加成值", "[ ]内的数值为根据装备和\n角色能力不同所产生的增加值",
                "[ ]내의 수치는 장비나\n캐릭터 능력에 따른 증가치",
                "El número entre corchetes\nindica la bonificación del equipo o\nla Habilidad de personaje",
                "Nilai [] adalah nilai pertambahan\nperalatan dan Kemampuan karakter");
}
// Any index outside 0 to 3 ends in the default, so 4 gives luck, and so would 5 or -1.
std::string statLabel(int32_t i) {
  switch (i) {
    case 0: return L::Str("HP", "HP");
    case 1: return L::Str("攻撃力", "ATK");
    case 2: return L::Str("防御力", "DEF");
    case 3: return L::Str("素早さ", "AGI");
    default: return L::Str("運", "LUC");
  }
}
// Any kind other than 0 counts as defence and any which other than 0 as the multiplier:
// valueLabel(1, 1) gives "  D  E  F  x " in English, ready for a number to follow.
std::string valueLabel(int32_t kind, int32_t which) {
  if (kind == 0) return which == 0 ? L::Str("攻撃力", "  A  T  K") : L::Str("攻撃力倍率", "  A  T  K  x ");
  return which == 0 ? L::Str("防御力", "  D  E  F") : L::Str("防御力倍率", "  D  E  F  x ");
}
std::string emptySlot() { return L::Str("装備していません", "EMPTY"); }
std::string lockedSlot() { return L::Str("スロットをロック中...", "LOCKED"); }
// Each language gets a whole sentence, because the price stands at a different place in each. With
// 500 the English text is "You can unlock this slot for 500G."
std::string unlockOffer(int32_t p) {
  return L::Str(n(p) + "Gでスロットの\nロックを解除します。", "You can unlock this slot for " + n(p) + "G.",
                "花費" + n(p) + "G解除欄位的鎖定", "用" + n(p) + "G解锁饰孔", n(p) + "G로 슬롯의 락을 해제합니다",
                "Usa " + n(p) + " G para desbloquear esta casilla", "Kunci slot bisa dibuka dengan " + n(p) + "G");
}
// p is the price and g the gold held. Both are printed as given and not compared, so the text
// reads the same when the gold doesn't cover the price.
std::string unlockQuestion(int32_t p, int32_t g) {
  return L::Str(n(p) + "Gでスロットの\nロックを解除しますか？\n現在の所持金 " + n(g) + "G",
                "You can unlock this slot for " + n(p) + "G.\nCurrently holding " + n(g) + "G",
                "花費" + n(p) + "G解除欄位的鎖定\n現在的持有金額為 " + n(g) + "G",
                "用" + n(p) + "G解锁饰孔\n当前所持金额为 " + n(g) + "G",
                n(p) + "G로 슬롯의 락을 해제합니다\n현재 소지금은 " + n(g) + "G",
                "Usa " + n(p) + " G para desbloquear esta casilla\nAhora tienes " + n(g) + "G",
                "Kunci slot bisa dibuka dengan " + n(p) + "G\nUang yang dimiliki sekarang adalah " + n(g) + "G");
}

std::string toggleButton() {
  return L::Str("上位武器表示", "Highest level", "顯示高等", "显示高级", "상위 표시", "Pantalla de\nnivel superior",
                "Tampilan Teratas");
}
std::string headerHint() {
  return L::Str("アイテムを選択すると\n装備、買うことができます。", "Selecting an item allows\nyou to buy or equip it.",
                "選擇道具的話就可以裝備、購買", "选择道具可以购买装备", "아이템을 선택하면 장비,\n구입하는 것이 가능합니다",
                "Selecciona un objeto para\nequiparlo o comprarlo", "Item dapat dipakai ataupun\ndibeli dengan memilihnya");
}
std::string moneyLabel() { return L::Str("所持金", "MONEY", "MONEY", "MONEY", "MONEY", "DINERO", "MONEY"); }
// Only the word differs by language, so the number and the G are appended once. Each word ends in
// a space: 120 gives "COST 120G".
std::string rowPrice(int32_t p) {
  return L::Str("価格 ", "COST ", "價格 ", "价格 ", "가격 ", "Precio ", "Harga ") + n(p) + "G";
}
std::string equipBadge() {
  // The Indonesian badge takes two lines, and the leading spaces shift its shorter first word
  // towards the middle.
  return L::Str("装備中", "EQUIP", "裝備中", "装备中", "장비 중입", "Equipado", "  sedang\ndigunakan");
}
std::string notForSaleBadge() {
  return L::Str("非売品", "Not for Sale", "非賣品", "非卖品", "비매품", "No disponible", "belum\npunya");
}

std::string expandButton() {
  return L::Str("装備切り替え設定表示", "Equipment exchange display setup", "裝備組合切換", "装备组合切换", "장비세트 교체",
                "Reemplazar el set de equipo", "Ganti set perlengkapan");
}
// k is printed unchanged, so the caller passes the number the player should read: 1 gives "SET1",
// while an index of 0 would give "SET0".
std::string setButton(int32_t k) { return L::Str("装備", "SET") + n(k); }
std::string setsDescription() {
  return L::Str("装備を切り替えることができます。", "Equipment can be exchanged.", "可以切換裝備", "可以替换装备",
                "장비를 교체하는 것이 가능합니다", "Te permite reemplazar el equipo", "Perlengkapan bisa diganti");
}
std::string minimiseButton() { return L::Str("最小化", "▲"); }
// p is the price, k the set number and m the gold held. Only the Japanese wording shows k; the
// others repeat the wordings of unlockQuestion, so an edit to one usually belongs in both.
std::string setQuestion(int32_t p, int32_t k, int32_t m) {
  return L::Str(n(p) + "Gで装備セット" + n(k) + "のスロットのロックを解除します。\n現在の所持金 " + n(m) + "G",
                "You can unlock this slot for " + n(p) + "G.\nCurrently holding " + n(m) + "G",
                "花費" + n(p) + "G解除欄位的鎖定\n現在的持有金額為 " + n(m) + "G",
                "用" + n(p) + "G解锁饰孔\n当前所持金额为 " + n(m) + "G",
                n(p) + "G로 슬롯의 락을 해제합니다\n현재 소지금은 " + n(m) + "G",
                "Usa " + n(p) + " G para desbloquear esta casilla\nAhora tienes " + n(m) + "G",
                "Kunci slot bisa dibuka dengan " + n(p) + "G\nUang yang dimiliki sekarang adalah " + n(m) + "G");
}

std::string buyButton() { return L::Str("買う", "BUY", "BUY", "BUY", "BUY", "Comprar", "Beli"); }
std::string equipButton() { return L::Str("装備", "EQUIP", "EQUIP", "EQUIP", "EQUIP", "Equipar", "Peralatan"); }
// A noun phrase that can take the place of the name m in the dialog sentences below.
std::string substituteName() {
  return L::Str("このアイテム", "This item", "這個道具", "此道具", "이 아이템", "Este objeto", "Item ini");
}
std::string notForSale(const std::string& m) {
  return L::Str(m + "は非売品です。", m + " is not for sale.", m + "是非賣品", m + "为非卖品", m + "은 비매품입니다",
                m + " no está en disponible", m + "tidak dijual");
}
// The break sits at the start of each price word, which puts the price on its own line under the
// name: "Sword" and 50 give "Sword", then "COST 50G".
std::string cost(const std::string& m, int32_t p) {
  return m + L::Str("\n価格 ", "\nCOST ", "\n價格 ", "\n价格 ", "\n가격 ", "\nPrecio ", "\nHarga ") + n(p) + "G";
}
std::string notEnoughMoney() {
  return L::Str("※お金が足りません。", "You don't have enough money.", "金錢不足", "金钱不够", "돈이 부족합니다",
                "No tienes suficiente dinero", "Uang Anda kurang");
}
std::string soldOut(const std::string& m) {
  return L::Str(m + "は売れ切です。", m + " is sold out.", m + "賣完了", m + "已卖光", m + "은 품절입니다",
                m + " está agotado", m + " terjual habis");
}
// Spanish puts the name last where the others start with it, which is why the name goes into each
// wording instead of being put in front once.
std::string notOwned(const std::string& m) {
  return L::Str(m + "は未所持です。", m + " is not in your possession.", m + "還沒持有", m + "未得到",
                m + "은 소지하고 있지 않습니다", "No posees " + m, m + " belum punya");
}
std::string currentlyEquipped(const std::string& m) {
  return L::Str(m + "は装備中です。", m + " is currently equipped.", m + "裝備中", m + "正在装备中",
                m + "은 장비 중입니다", m + " ya está equipado", m + "sedang digunakan");
}
// Names the selected slot as the place where the item is worn, while currentlyEquipped says only
// that it is worn.
std::string inThisSlot(const std::string& m) {
  return L::Str(m + "は選択中のスロットに装備しています。", m + " is equipped in the currently selected slot.",
                m + "已經裝備在選擇中的欄位", m + "在选择的饰孔上装备着", m + "은 선택 중의 슬롯에 장비하고 있습니다",
                m + " está equipado en la casilla seleccionada", m + " sedang digunakan saat memilih slot");
}
std::string equipLimit(const std::string& m) {
  return L::Str(m + "はこれ以上装備できません。", "Can't equip any more " + m + ".", m + "無法再裝備更多了",
                m + "不能更多地装备了", m + "은 더 이상 장비할 수 없습니다", "No puedes equipar más " + m,
                m + " penggunaan hanya sebatas ini");
}
std::string equipQuestion(const std::string& m) {
  return L::Str(m + "を装備しますか。", "Equip " + m + "?", "確定要裝備" + m + "嗎", "将" + m + "装备起来吗",
                m + "을 장비하시겠습니까", "¿Quieres equipar " + m + "?", "Apakah mau menggunakan " + m + "?");
}
// Only Japanese (LNum 0) has its own wording after a purchase. The other languages go through
// equipQuestion, so a change there reaches both questions.
std::string equipQuestionAfterBuy(const std::string& m) {
  return L::LNum == 0 ? m + "を装備しますか?" : equipQuestion(m);
}
// Each wording begins with a line break and ends where the number is to be appended. In some
// languages the two uses differ only in the spaces around the colon.
std::string previewNow(int32_t kind, bool afterNotOwned) {
  if (kind == 0) {
    return afterNotOwned ? L::Str("\n\u3000現在の攻撃力 ", "\nCurrent ATK : ", "\n目前的 ATK:", "\n现在的 ATK:",
                                  "\n현재의 ATK:", "\nATK actual:", "\nATK saat ini:")
                         : L::Str("\n\u3000現在の攻撃力 ", "\nCurrent ATK : ", "\n目前的 ATK : ", "\n现在的 ATK : ",
                                  "\n현재의 ATK : ", "\nATK actual : ", "\nATK saat ini : ");
  }
  return afterNotOwned ? L::Str("\n\u3000現在の防御力 ", "\nCurrent DEF : ", "\n目前的 DEF:", "\n现在的 DEF:",
                                "\n현재의 DEF:", "\nDEF actual:", "\nDEF saat ini:")
                       : L::Str("\n\u3000現在の防御力 ", "\nCurrent DEF : ", "\n目前的 DEF : ", "\n现在的 DEF : ",
                                "\n현재의 DEF : ", "\nDEF actual : ", "\nDEF saat ini : ");
}
std::string previewAfter(int32_t kind, bool afterNotOwned) {
  std::string s;
  if (kind == 0) {
    // Some of the wordings for use after the not-owned text have no leading line break; the check
    // at the end of the function supplies it.
    s = afterNotOwned ? L::Str("\n装備後の攻撃力 ", "\nATK after equipping : ", "裝備後的的 ATK:", "装备后的 ATK:",
                               "장비 후의 ATK:", "ATK tras equiparlo:", "ATK  setelah digunakan:")
                      : L::Str("\n装備後の攻撃力 ", "\nATK after equipping : ", "\n裝備後的的 ATK : ",
                               "\n装备后的 ATK : ", "\n장비 후의 ATK : ", "\nATK tras equiparlo : ",
                               "\nATK setelah digunakan : ");
  } else {
    s = afterNotOwned ? L::Str("\n装備後の防御力 ", "\nDEF after equipping : ", "裝備後的的 DEF:", "装备后的 DEF:",
                               "장비 후의 DEF:", "DEF tras equiparlo:", "DEF setelah digunakan:")
                      : L::Str("\n装備後の防御力 ", "\nDEF after equipping : ", "\n裝備後的的 DEF : ",
                               "\n装备后的 DEF : ", "\n장비 후의 DEF : ", "\nDEF tras equiparlo : ",
                               "\nDEF setelah digunakan : ");
  }
  // Every preview line starts on a line of its own.
  if (s.empty() || s[0] != '\n') s = "\n" + s;
  // "DEF tras equiparlo:" has gained its break by now, while "\nDEF after equipping : " passes
  // unchanged, so no blank line appears between the two preview lines.
  return s;
}

}  // namespace zen::soubitxt
