// Accessory descriptions in the seven languages (ja, en, zh-TW, zh-CN, ko, es, id).
#include <array>
#include <string>

#include "catalog/ItemData_rows.h"
#include "platform/base/Trace.h"

namespace zen::item_rows {

namespace {

using Texts7 = std::array<const char*, 7>;

// A two-label stat: the five languages after English use the English label.
const Texts7 kLabelHP{{"HP", "HP"}};
const Texts7 kLabelATK{{"攻撃力", "ATK"}};
const Texts7 kLabelDEF{{"防御力", "DEF"}};
const Texts7 kLabelAGI{{"素早さ", "AGI"}};
const Texts7 kLabelLUC{{"運", "LUC"}};

const Texts7 kLabelAllStats{{
    "全てのステータス",
    "All stat",
    "所有素值",
    "所有的状态",
    "모든 스테이터스",
    "Todos las etapas",
    "Semua status",
}};

const Texts7 kLabelAtkDefSpeed{{
    "攻撃力、防御力、素早さ",
    "ATK, DEF, SPEED",
    "ATK,DEF,SPEED",
    "ATK, DEF, SPEED",
    "ATK,DEF,SPEED",
    "ATK,DEF,SPEED",
    "ATK,DEF,SPEED",
}};

const Texts7 kLabelCharacterAbility{{
    "キャラクター能力の効果",
    "Character ability effect",
    "角色能力效果",
    "角色能力的效果",
    "캐릭터 능력의 효과",
    "Habilidad de personaje",
    "Kemampuan karakter",
}};

const Texts7 kNone{{"", "", "", "", "", "", ""}};

// Written-out descriptions: the text before the row's number, and the text after it.
const Texts7 kPlayGem{{
    "各ステータスが\nプレイ回数×",
    "Each stat increases by times played x",
    "各能力値遊戲次數×",
    "各属性增加了游戏次数×",
    "각 스테이터스가 플레이 횟수 × ",
    "Incremento a todos los atributos igual al número de partidas jugadas x ",
    "masing-masing status dapat ditingkatkan sampai dengan ",
}};

const Texts7 kPlayGemAfter{{
    "増加する",
    "",
    "增加",
    "",
    " 증가한다",
    "",
    " kali",
}};

const Texts7 kExpGem{{
    "獲得経験値が",
    "EXP obtained increases by ",
    "獲得經驗值增加",
    "所得经验值增加",
    "획득 경험치이 ",
    "Los puntos de experiencia obtenidos aumentarán en un ",
    "Bonus poin dapat ditingkatkan sampau ",
}};

const Texts7 kExpGemAfter{{
    "%増加する",
    "%",
    "％",
    "%",
    "% 증가한다",
    " %",
    "%",
}};

const Texts7 kStatPointCrystal{{
    "獲得ステータスポイントが",
    "Number of Stat Point obtained is now ",
    "獲得能力點數變成",
    "所得属性点变为",
    "획득 스테이터스 포인트가 ",
    "Los Puntos de atributo obtenidos pasan a ser ",
    "Stat Point dapat menjadi ",
}};

const Texts7 kStatPointCrystalAfter{{
    "になる",
    "",
    "",
    "",
    "가 된다",
    "",
    "",
}};

const Texts7 kCriticalRings{{
    "",
    "Up to ",
    "最多",
    "最多",
    "",
    "El ataque hasta ",
    "",
}};

const Texts7 kCriticalRingsAfter{{
    "回までの攻撃が必ずクリティカルになる",
    " attacks will be critical hits",
    "次攻擊內會出現必殺",
    "次攻击必达极限",
    "회까지의 공격이 반드시 치명타가 됨",
    " veces siempre es crítico",
    " combo serangan akan menjadi critical",
}};

const Texts7 kRecoverNecklaces{{
    "攻撃時に与えたダメージの\n",
    "Recover ",
    "恢復攻擊時造成的損傷的",
    "攻击时恢复伤害的",
    "공격 시 입힌 데미지의 ",
    "Recuperarás ",
    "pada waktu pertempuran kerusakan berulang sebanyak ",
}};

const Texts7 kRecoverNecklacesAfter{{
    "%を回復する",
    "% of damage dealt when attacking",
    "％",
    "%",
    "%를 회복한다",
    " % de los puntos de daños causados al atacar",
    "%",
}};

const Texts7 kBattlePointRings{{
    "装備中残り戦闘が",
    "Battle Point increases by ",
    "裝備中剩餘戰鬥次數增加",
    "装备中剩余战斗次数增加",
    "장비 중 남은 전투횟수가 ",
    "Mientras lo tengas equipado, el número de combates restantes aumenta en ",
    "Equipment yang tersisa dalam pertempuran dapat bertambah ",
}};

const Texts7 kBattlePointRingsAfter{{
    "増える",
    " when equipped",
    "次",
    "",
    " 증가한다",
    "",
    "",
}};

const Texts7 kRevivalNecklaces{{
    "HPが0になる攻撃を受けても死なないときがある",
    "Chance of avoiding death when dealt a blow that would reduce HP to 0",
    "受到使HP變為0的攻擊時，有時也不會死亡",
    "有时即便HP为0，受到攻击后也不会死亡",
    "HP가 0이 되는 공격을 받아도 죽지 않을 때가 있다",
    "De vez en cuando, no morirás al recibir un ataque que reduzca los HP a 0",
    "Pada waktu HP jadi 0, kemungkinan tidak mati juga da",
}};

const Texts7 kCriticalRate{{
    "クリティカル率が高くなる",
    "Critical rate increases",
    "必殺機率變高 ",
    "暴击率提高",
    "크리티컬률이 높아진다",
    "Mayor porcentaje de críticos",
    "Tingkat kepuasan dapat ditingkatkan",
}};

const Texts7 kCriticalDamage{{
    "クリティカルダメージが上がる",
    "Critical damage increases",
    "必殺傷害增加",
    "暴击伤害提高",
    "크리티컬 데미지가 올라간다",
    "Aumento del daño de los críticos",
    "Tingkat kerusakan dapat meningkat",
}};

const Texts7 kFirstCritical{{
    "最初の攻撃は必ずクリティカルになる",
    "First attack is always a critical",
    "第一次攻擊一定是必殺",
    "首次攻击变为百分百暴击",
    "최초의 공격은 반드시 크리티컬이 된다",
    "El primer ataque siempre será un crítico",
    "Pertempuran pertama pasti akan memuaskan",
}};

const Texts7 kComboRate{{
    "連続攻撃の確率が高くなる",
    "Chance of combo attack increases",
    "連續攻擊的概率變高",
    "连击的概率提高",
    "연속 공격의 확률이 높아진다",
    "Mayor probabilidad de combinaciones de ataques",
    "Kelanjutan pertempuran akan meningkat kemungkinannya",
}};

const Texts7 kEncounterSlower{{
    "エンカウントゲージを\n溜めにくくする",
    "Makes encounter gauge slower to fill",
    "難以存儲遇敵量規",
    "会战计量较难叠加",
    "엔카운트 게이지를 모으기 어려워진다",
    "La barra de encuentros aumenta más lentamente",
    "Encounter dilakukan",
}};

const Texts7 kEncounterFaster{{
    "エンカウントゲージを\n溜めやすくする",
    "Makes encounter gauge easier to fill",
    "容易存儲遇敵量規",
    "会战计量较易叠加",
    "엔카운트 게이지를 모으기 쉬워진다",
    "La barra de encuentros aumenta más rápidamente",
    "Encounter dikurangi",
}};

const Texts7 kEncounterInstant{{
    "即エンカウントすることができる",
    "Enables instant encounters",
    "立即能遇敵",
    "可以立刻会战",
    "즉시 엔카운트할 수 있다",
    "Podrás generar un encuentro inmediato",
    "dapat segera meng encounter",
}};

const Texts7 kMovement{{
    "マップ上での移動速度が\n少し上がる",
    "Speed of movement on map increases slightly",
    "在地圖上的移動速度稍微提高",
    "地图上的移动速度略微提高",
    "맵 위에서의 이동속도가 조금 올라간다",
    "Ligero aumento de la velocidad de desplazamiento",
    "Kecepatan pergerakan dapat meningkat",
}};

const Texts7 kMovementPlus{{
    "マップ上での移動速度が\n上がる",
    "Speed of movement on map increases",
    "在地圖上的移動速度提高",
    "地图上的移动速度提高了",
    "맵 위에서의 이동속도가 올라간다",
    "Aumento de la velocidad de desplazamiento",
    "Kecepatan pergerakan dapat meningkat",
}};

// zouka: "label increases by v"; zoukap: the same with a percent sign after v.
// Text: before + number + after, the number being the row's own (not always its amount).
enum class Form { Zouka, Zoukap, Text };

struct Setumei {
  Form form;
  const Texts7* a;  // Zouka/Zoukap: the labels; Text: the text before the number
  const Texts7* b;  // Text: the text after the number
  const char* n;    // Text: the number as printed
};

// Indexed by accessory id.
const Setumei kSetumei[] = {
    {Form::Zouka, &kLabelHP, nullptr, nullptr},  // 0 HP Gem
    {Form::Zouka, &kLabelHP, nullptr, nullptr},  // 1 HP Gem+1
    {Form::Zouka, &kLabelHP, nullptr, nullptr},  // 2 HP Gem+2
    {Form::Zouka, &kLabelHP, nullptr, nullptr},  // 3 HP Gem+3
    {Form::Zouka, &kLabelATK, nullptr, nullptr},  // 4 ATK Gem
    {Form::Zouka, &kLabelATK, nullptr, nullptr},  // 5 ATK Gem+1
    {Form::Zouka, &kLabelATK, nullptr, nullptr},  // 6 ATK Gem+2
    {Form::Zouka, &kLabelATK, nullptr, nullptr},  // 7 ATK Gem+3
    {Form::Zouka, &kLabelDEF, nullptr, nullptr},  // 8 DEF Gem
    {Form::Zouka, &kLabelDEF, nullptr, nullptr},  // 9 DEF Gem+1
    {Form::Zouka, &kLabelDEF, nullptr, nullptr},  // 10 DEF Gem+2
    {Form::Zouka, &kLabelDEF, nullptr, nullptr},  // 11 DEF Gem+3
    {Form::Zouka, &kLabelAGI, nullptr, nullptr},  // 12 AGI Gem
    {Form::Zouka, &kLabelAGI, nullptr, nullptr},  // 13 AGI Gem+1
    {Form::Zouka, &kLabelAGI, nullptr, nullptr},  // 14 AGI Gem+2
    {Form::Zouka, &kLabelAGI, nullptr, nullptr},  // 15 AGI Gem+3
    {Form::Zouka, &kLabelLUC, nullptr, nullptr},  // 16 LUC Gem
    {Form::Zouka, &kLabelLUC, nullptr, nullptr},  // 17 LUC Gem+1
    {Form::Zouka, &kLabelLUC, nullptr, nullptr},  // 18 LUC Gem+2
    {Form::Zouka, &kLabelLUC, nullptr, nullptr},  // 19 LUC Gem+3
    {Form::Text, &kExpGem, &kExpGemAfter, "10"},  // 20 EXP Gem
    {Form::Text, &kExpGem, &kExpGemAfter, "20"},  // 21 EXP Gem+1
    {Form::Text, &kExpGem, &kExpGemAfter, "30"},  // 22 EXP Gem+2
    {Form::Text, &kExpGem, &kExpGemAfter, "50"},  // 23 EXP Gem+3
    {Form::Text, &kStatPointCrystal, &kStatPointCrystalAfter, "5"},  // 24 Stat Point Crystal
    {Form::Text, &kCriticalRate, &kNone, ""},  // 25 Critical Rate Ring
    {Form::Text, &kCriticalDamage, &kNone, ""},  // 26 Critical Damage Ring
    {Form::Text, &kFirstCritical, &kNone, ""},  // 27 First Critical Ring
    {Form::Text, &kComboRate, &kNone, ""},  // 28 Combo Rate Ring
    {Form::Text, &kRecoverNecklaces, &kRecoverNecklacesAfter, "4"},  // 29 Recover Necklace
    {Form::Text, &kRevivalNecklaces, &kNone, ""},  // 30 Revival Necklace
    {Form::Text, &kEncounterSlower, &kNone, ""},  // 31 +Encounter Ring
    {Form::Text, &kEncounterFaster, &kNone, ""},  // 32 -Encounter Ring
    {Form::Text, &kEncounterInstant, &kNone, ""},  // 33 Inst Encounter Ring
    {Form::Text, &kMovement, &kNone, ""},  // 34 Movement Gem
    {Form::Text, &kMovementPlus, &kNone, ""},  // 35 Movement Gem+1
    {Form::Text, &kBattlePointRings, &kBattlePointRingsAfter, "1"},  // 36 Battle Point Ring
    {Form::Text, &kBattlePointRings, &kBattlePointRingsAfter, "3"},  // 37 Battle Point Ring+1
    {Form::Text, &kBattlePointRings, &kBattlePointRingsAfter, "5"},  // 38 Battle Point Ring+2
    {Form::Zouka, &kLabelHP, nullptr, nullptr},  // 39 HP Gem+4
    {Form::Zouka, &kLabelATK, nullptr, nullptr},  // 40 ATK Gem+4
    {Form::Zouka, &kLabelDEF, nullptr, nullptr},  // 41 DEF Gem+4
    {Form::Zouka, &kLabelAGI, nullptr, nullptr},  // 42 AGI Gem+4
    {Form::Zouka, &kLabelLUC, nullptr, nullptr},  // 43 LUC Gem+4
    {Form::Text, &kPlayGem, &kPlayGemAfter, "3"},  // 44 Play Gem
    {Form::Text, &kPlayGem, &kPlayGemAfter, "17"},  // 45 Play Gem+1
    {Form::Zouka, &kLabelHP, nullptr, nullptr},  // 46 HP Gem+5
    {Form::Zouka, &kLabelATK, nullptr, nullptr},  // 47 ATK Gem+5
    {Form::Zouka, &kLabelDEF, nullptr, nullptr},  // 48 DEF Gem+5
    {Form::Zouka, &kLabelAGI, nullptr, nullptr},  // 49 AGI Gem+5
    {Form::Zouka, &kLabelLUC, nullptr, nullptr},  // 50 LUC Gem+5
    {Form::Text, &kPlayGem, &kPlayGemAfter, "41"},  // 51 Play Gem+2
    {Form::Text, &kExpGem, &kExpGemAfter, "60"},  // 52 EXP Gem+4
    {Form::Text, &kBattlePointRings, &kBattlePointRingsAfter, "7"},  // 53 Battle Point Ring+3
    {Form::Text, &kRecoverNecklaces, &kRecoverNecklacesAfter, "1.5"},  // 54 Recover Small Necklace
    {Form::Text, &kStatPointCrystal, &kStatPointCrystalAfter, "6"},  // 55 (+1)
    {Form::Text, &kCriticalRings, &kCriticalRingsAfter, "2"},  // 56 2 Critical Ring
    {Form::Text, &kCriticalRings, &kCriticalRingsAfter, "3"},  // 57 3 Critical Ring
    {Form::Text, &kRevivalNecklaces, &kNone, ""},  // 58 Revival Necklace+1
    {Form::Zouka, &kLabelHP, nullptr, nullptr},  // 59 HP Gem+6
    {Form::Zouka, &kLabelATK, nullptr, nullptr},  // 60 ATK Gem+6
    {Form::Zouka, &kLabelDEF, nullptr, nullptr},  // 61 DEF Gem+6
    {Form::Zouka, &kLabelAGI, nullptr, nullptr},  // 62 AGI Gem+6
    {Form::Zouka, &kLabelLUC, nullptr, nullptr},  // 63 LUC Gem+6
    {Form::Zouka, &kLabelAllStats, nullptr, nullptr},  // 64 Hero Gem
    {Form::Zouka, &kLabelAllStats, nullptr, nullptr},  // 65 Hero Gem+1
    {Form::Zouka, &kLabelAtkDefSpeed, nullptr, nullptr},  // 66 God of War Gem
    {Form::Zouka, &kLabelAtkDefSpeed, nullptr, nullptr},  // 67 (+1)
    {Form::Zoukap, &kLabelCharacterAbility, nullptr, nullptr},  // 68 Proof of the Hero
    {Form::Zouka, &kLabelAllStats, nullptr, nullptr},  // 69 Hero Gem+2
};
static_assert(std::size(kSetumei) == 70);

// Out-of-range language numbers read as English, as every other text of the game does.
int32_t langIndex(int32_t lan) { return lan >= 0 && lan <= 6 ? lan : 1; }

const char* label(const Texts7& t, int32_t lan) {
  const int32_t i = langIndex(lan);
  if (i >= 2 && t[2] == nullptr) return t[1];
  return t[i];
}

std::string zouka(int32_t v, const Texts7& labels, int32_t lan, bool percent) {
  const std::string l = label(labels, lan);
  const std::string n = std::to_string(v) + (percent ? "%" : "");
  switch (langIndex(lan)) {
    case 0: return l + "が" + n + "増加する";
    case 2:
    case 3: return l + "增加" + n;
    case 4: return l + "가 " + n + " 증가";
    case 5: return "Incremento de " + n + " " + l;
    case 6: return l + " bertambah " + n;
    default: return l + " increases by " + n;
  }
}

}  // namespace

std::string setumei(int32_t listnum, int32_t amount, int32_t lan) {
  if (listnum < 0 || listnum >= int32_t(std::size(kSetumei))) {
    Trace::line("エラー:setumei," + std::to_string(listnum));
    return {};
  }
  const Setumei& s = kSetumei[listnum];
  switch (s.form) {
    case Form::Zouka: return zouka(amount, *s.a, lan, false);
    case Form::Zoukap: return zouka(amount, *s.a, lan, true);
    case Form::Text: break;
  }
  const int32_t i = langIndex(lan);
  return std::string((*s.a)[i]) + s.n + (*s.b)[i];
}

}  // namespace zen::item_rows
