/*
 * Each text is a single L::Str call that picks one of seven translations by position: Japanese,
 * English, Traditional Chinese, Simplified Chinese, Korean, Spanish, Indonesian. Nothing is
 * stored, so a call made after a language change gives the new language. Line breaks are set by
 * hand inside the strings, which ties each text to the size and place of the field that shows it.
 * Long translations are split into adjacent literals that the compiler joins, so a comma between
 * such pieces would shift the later languages by one.
 */
#include "title/Title_texts.h"

#include "core/L.h"

namespace zen {

// The number of lines varies: one in Chinese and Korean, two in Japanese, English and Spanish,
// three in Indonesian. The field that shows it needs room for three.
std::string TitleTexts::tryAgainNote() {
  return L::Str(
      "前回までのゲームで手に入れた装備アイテムや\nロック解除は引き継いでいます",
      "Equipments, etc.\nobtained in previous games will be passed on.", "正在繼續直到上次進行遊戲時所得到的裝備等道具",
      "正在继承之前在游戏中得到的装备", "이전까지의 게임에서 얻은 장비 등은 계승되어 있습니다",
      "Conservarás el equipo que\nhayas conseguido hasta ahora",
      "Kamu masih akan memiliki\nperlengkapan/equipment yang telah kamu\ndapatkan dalam permainan sebelumnya");
}

// Concerns gear gained in the current run, where tryAgainNote speaks of gear already carried over.
// Each translation puts the question on a second line of its own.
std::string TitleTexts::tryAgainQuestion() {
  return L::Str(
      "新しく手に入れた装備アイテムやロック解除はゲームオーバーにならないと引き継ぎされません。\nゲームをやり直しますか"
      "？",
      "Newly obtained equipments, etc. are not passed on if you do not reach game over.\nTry again?",
      "新得到的裝備等如果不玩到遊戲結束就無法繼承。\n確定要復原嗎?",
      "新得到的装备等在游戏结束后才能继承。\n重新开始吗?",
      "새로 획득한 장비 등은 게임 오버가되지 않으면 계승되지 않습니다\n다시 하시겠습니까?",
      "No conservarás el equipo nuevo a menos que antes termines el juego\n¿Quieres recomenzar?",
      "Perlengkapan baru yang kamu dapatkan dalam permainan kali ini akan hilang jika mengalami game over\nMemulai "
      "ulang?");
}

// The Japanese second line opens with an ideographic space, U+3000, to line up with the text after
// the ※ mark. Where a sentence is split between literals, the joining space sits at the end of the
// earlier piece and must be kept.
std::string TitleTexts::multiplierNote() {
  return L::Str("※ベース能力LVとキャラクター能力LVの合計が\n\u3000高いほどステータス値に倍率ボーナスが加算されます",
                "A multiplier bonus will be added to your status value that\nis as high as the total of Base "
                "Abilities and Character Abilities ",
                "基本能力LV與角色能力LV合計越高素質值就會有倍數加成",
                "天赋和角色能力的合计越高，数据值的倍率额外奖励会增加更多",
                "베이스 능력와 캐릭터 능력의 합계가 높을\n수록 스테이터스 수치에 배율 보너스가 가산됩니다",
                "Cuanto más alta sea la suma de tu Habilidad base y tu Habilidad de\npersonaje recibirás una "
                "bonificación mayor a tus atributos",
                "Semakin tinggi jumlah total kemampuan dasar dan kemampuan karakter,\nsemakin berlipat-ganda bonus "
                "yang ditambahkan pada nilai status");
}

// Every translation has five lines, and start_hardselect leaves 150 pixels for them before
// newStagesNote. The figures, such as 30 to 10 battles, are plain text and not read from the
// game's rules, so a change of rule means editing all seven strings.
std::string TitleTexts::hardChanges() {
  return L::Str(
      "・残り戦闘回数が30から10に変更！\n・敵の強さが大幅に上昇！\n・獲得経験値が10倍以上！\n・アイテムの追加！\n・特殊"
      "フィールドの追加！(未実装)",
      "・Change the battle points from 30 to 10!\n・Greatly increase enemy strength!\n・EXP acquired increased by "
      "1000%!\n・Items added!\n・Special stage added!(Coming Soon)",
      "・戰鬥次數從30變更成10！\n・敵人的強度大幅提升！\n・獲得EXP變成10倍！\n・強力物品追加！\n・追加特殊關卡！("
      "未實裝)",
      "・战斗次数从 30 变为 10！\n・敌人实力大幅提升！\n・获得的 EXP 变为 10 "
      "倍！\n・追加强化物品！\n・追加特殊关卡！(未安装)",
      "- 전투 회수가 30부터 10으로 변경!\n- 적의 강한 정도가 큰 폭으로 상승!\n- 획득 EXP가 10배!\n- 강한 아이템 "
      "추가!\n- 특수 "
      "스테이지 추가! (미업데이트)",
      "・¡Cambiar el número de batallas de 30 a 10 !\n・¡Gran aumento de la fuerza del enemigo!\n・¡EXP adquirida "
      "se multiplica por 10!\n・¡Añadir ítem!\n・¡Añadir etapa especial!(no implementado)",
      "・Jumlah pertarungan berubah dari 30 jadi 10.\n・Kekuatan musuh jauh meningkat.\n・Nilai EXP jadi 10 kali "
      "lipat.\n・Tambah barang.\n・Tambah tingkatan spesial.(Tidak berlaku)");
}

// start_hardselect puts this 40 pixels above comingSoonItems, at size 14. That leaves room for two
// lines, which the Spanish text uses, but not for three.
std::string TitleTexts::newStagesNote() {
  return L::Str("※通常の新フィールドはハードだけでなくノーマルにも追加します。",
                "* New regular stages will be added to normal and hard modes.",
                "※一般的新關卡不只會加到困難模式之中，還會加到普通模式裡。",
                "※通常，不仅会在高难度模式中新增关卡，普通难度模式中也会新增关卡。",
                "※일반 새 스테이지는 '어려움'뿐 아니라 '보통'에도 추가됩니다.",
                "* La nueva etapa puede ser adicionada no solo de\n  modo difícil sino también de modo normal.",
                "* Tingkatan baru tak hanya tersedia dalam modus Hard tapi juga Normal.");
}

// Three lines in each language, the last two indented under the heading. The item numbers are
// written out seven times and have to be kept the same in each.
std::string TitleTexts::comingSoonItems() {
  return L::Str(
      "※未実装アイテム\n\u3000武器 Hard No.24、防具 Hard No.12、\n\u3000アクセサリー Hard No.1,2,3,4,5,8,10",
      "* Items coming soon\n  Weapon Hard No.24, Armor Hard No.12,\n  Accessories Hard No.1,2,3,4,5,8,10",
      "※未實裝道具\n  武器 Hard No.24、防具 Hard No.12、\n  裝飾品 Hard No.1,2,3,4,5,8,10",
      "※未装备物品\n  武器 Hard No.24、防具 Hard No.12、\n  饰品 Hard No.1,2,3,4,5,8,10",
      "※미업데이트 아이템\n  무기 Hard No.24, 방어구 Hard No.12,\n  액세서리 Hard No.1,2,3,4,5,8,10",
      "* Artículos no implementados\n  Arma Hard No.24; Armadura Hard No.12;\n  Accesorios Hard No.1,2,3,4,5,8,10",
      "* Item Tak Berlaku\n  Senjata Hard No. 24, Armor Hard No. 12,\n  Aksesoris Hard No. 1,2,3,4,5,8,10");
}

}  // namespace zen
