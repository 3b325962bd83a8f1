/*
 * Lays out the player's statistics once, in the constructor, from the save data and the hub's item
 * lists; a later change of the save does not show on a page already made. Text fields get names
 * when they are created and are found again by them, so the layout comes first and the best run's
 * equipment is written into it afterwards. The same names let fieldText read the page back.
 */
#include "title/PlayerInfo.h"

#include "assets/AssetRegistry.h"
#include "core/Const.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"

namespace zen {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLabel = 0xFFE9A0;

// Matches the item's own listnum, not its position. The result points into the list, or is null
// when no item has the number.
const Item* findItem(const std::vector<Item>& list, int32_t listnum) {
  for (const Item& it : list)
    if (it.listnum == listnum) return &it;
  return nullptr;
}

std::string lvUnit() { return L::Str("LV", "LV", "LV", "LV", "LV", "NV", "LV"); }

}  // namespace

// hsyu picks the comparison with h: 0 equal, -1 at most, 1 at least; another value gives 0. A
// positive imax limits the count to the first entries, while 0 or less takes the whole vector. For
// {0, 3, 1} and h 1, hsyu 1 counts 2 entries and hsyu 0 counts 1.
int32_t PlayerInfo::count(const std::vector<int32_t>& v, int32_t h, int32_t hsyu, int32_t imax) {
  if (hsyu < -1 || hsyu > 1) return 0;
  size_t n = v.size();
  if (imax != 0 && imax > 0 && size_t(imax) < n) n = size_t(imax);
  int32_t c = 0;
  for (size_t i = 0; i < n; ++i)
    if ((hsyu == 0 && v[i] == h) || (hsyu == -1 && v[i] <= h) || (hsyu == 1 && v[i] >= h)) ++c;
  return c;
}

PlayerInfo::PlayerInfo(Game* ga) : ga(ga) {
  mc_ = AssetRegistry::instance().clip("playerinfomc");
  if (!mc_) mc_ = make<MovieClip>();
  // The 1080-high layout has the same screen, centred on a backdrop of the whole height.
  auto ground = make<Shape>();
  ground->graphics().beginFill(0x14183A, 1.0);
  ground->graphics().drawRect(0, 0, Const::AppW, Const::AppH());
  ground->graphics().endFill();
  addChild(ground);
  mc_->setY(Const::PGamenH() / 2);
  addChild(mc_);
  const GameSaveData& r = *ga->gamesavedata;
  const int32_t font = L::FontNum();

  // Adds to the main clip unless a container is given. A name has to be unique only inside its
  // container, which lets both equipment panels use t1, t2 and nametxt.
  auto put = [&](const std::string& name, int32_t x, int32_t y, int32_t size, uint32_t color, const std::string& s,
                 DisplayObjectContainer* into = nullptr) {
    auto tf = Tool_Text::TFLEFTGet(x, y, font, size, color, s);
    tf->setName(name);
    (into ? into : mc_.get())->addChild(tf);
    return tf;
  };

  put("heading", 20, 12, 34, kWhite,
      L::Str("プレイヤー情報", "STATISTICS", "遊戲情報", "游戏信息", "게임 정보", "Datos de juego", "Informasi permainan"));

  const std::string sep = " : ";
  put("maps", 28, 76, 22, kWhite,
      L::Str("発見マップ数", "MAPS", "MAP", "MAP", "MAP", "MAP", "MAP") + sep + std::to_string(count(r.HakkenmapV, 1)));
  // Looks at no more than the first 32 entries.
  put("bosses", 28, 106, 22, kWhite,
      L::Str("発見ボス数", "BOSSES", "BOSS", "BOSS", "BOSS", "BOSS", "BOSS") + sep +
          std::to_string(count(r.HakkenbossV, 1, 0, 32)));
  put("played", 300, 76, 22, kWhite,
      L::Str("ゲームプレイ回数", "TIMES PLAYED", "進行遊戲次數", "游戏次数", "게임플레이 횟수", "Número de partidas",
             "Jumlah kali permainan") +
          sep + std::to_string(r.gameovercount));
  put("base", 300, 106, 22, kWhite,
      L::Str("ベース能力", "BASE ABILITIES", "基本能力", "天赋", "베이스 능력", "Habilidad base", "Kemampuan dasar") +
          sep + std::to_string(r.kyarakutalv) + lvUnit());

  // Counts the kinds held, not the pieces: amounts of {0, 5, 1} give 2.
  auto owned = [&](const char* name, int32_t y, const std::string& label, const std::vector<int32_t>& kazu,
                   size_t total) {
    put(name, 28, y, 22, kWhite, label + sep + std::to_string(count(kazu, 1, 1)) + " / " + std::to_string(total));
  };
  owned("weapons", 150, L::Str("所持武器数", "WEAPONS", "武器", "武器", "무기", "Arma", "Senjata"), r.gameItemBUKIKazu,
        ga->ItemuBUKI.size());
  owned("armors", 180, L::Str("所持防具数", "ARMORS", "防具", "防具", "방어구", "Armadura", "Tameng"),
        r.gameItemBOUGUKazu, ga->ItemuBOUGU.size());
  owned("accessories", 210,
        L::Str("所持アクセサリー数", "ACCESSORIES", "裝飾品", "饰品", "액세서리", "Accesorios", "Aksesoris"),
        r.gameItemAKUSEKazu, ga->ItemuAKUSE.size());

  // Decides only whether the best run's stats and equipment are filled in. Their labels and empty
  // fields are made either way, so the layout stays the same.
  const bool finished = bestRunShown(r.gameovercount);
  put("bestlv", 28, 252, 26, kWhite,
      L::Str("最高レベル", "BEST LV", "最高LV", "最高LV", "최고LV", "Mayor NV", "LV tertinggi") + sep +
          std::to_string(bestLv(r.gameovercount, r.Highlv)) + lvUnit());

  put("bestrun", 24, 302, 18, kLabel,
      L::Str("最高レベル達成時のステータス・装備アイテム", "Status and equipments during best level",
             "達成最高等級時的能力値與裝備", "达到最高等级时的数据和装备", "최고 레벨 달성 시 능력치와 장비",
             "Equipo y atributos obtenidos cuando se alcanzó el nivel más alto",
             "Status dan perlengkapan saat mencapai level tertinggi"));

  const std::string statLabels[5] = {"HP", L::Str("攻撃力", "ATK"), L::Str("防御力", "DEF"), L::Str("素早さ", "AGI"),
                                     L::Str("運", "LUC")};
  // Same order as statLabels. These are pointers to optionals: the first star reaches the
  // optional, the second its text, so has_value has to be tested before. A missing stat stays
  // blank.
  const std::optional<std::string>* stats[5] = {&r.shp, &r.satk, &r.sdef, &r.sspeed, &r.sluk};
  for (int i = 0; i < 5; ++i) {
    const int32_t y = 336 + 34 * i;
    put("stlabel" + std::to_string(i + 1), 28, y, 20, kLabel, statLabels[i]);
    put("st" + std::to_string(i + 1), 110, y, 20, kWhite, finished && stats[i]->has_value() ? **stats[i] : "");
  }

  put("weaponlabel", 290, 330, 18, kLabel, L::Str("武器", "WEAPON", "武器", "武器", "무기", "Arma", "Senjata"));
  put("armorlabel", 290, 440, 18, kLabel, L::Str("防具", "ARMOR", "防具", "防具", "방어구", "Armadura", "Tameng"));
  const std::pair<const char*, int32_t> panels[2] = {{"he1", 354}, {"he2", 464}};
  for (int k = 0; k < 2; ++k) {
    auto he = mc_->getChildByNameAs<Sprite>(panels[k].first);
    // A panel the clip lacks is made under the same name, because fillPanel looks it up by name
    // and uses it without a test.
    if (!he) {
      he = make<Sprite>();
      he->setName(panels[k].first);
      mc_->addChild(he);
    }
    he->setX(290);
    he->setY(panels[k].second);
    const bool weapon = k == 0;
    put("t10", 64, 30, 14, kLabel, weapon ? L::Str("攻撃力", "  A  T  K") : L::Str("防御力", "  D  E  F"), he.get());
    put("t20", 64, 52, 14, kLabel, weapon ? L::Str("攻撃力倍率", "  A  T  K   x ") : L::Str("防御力倍率", "  D  E  F   x "),
        he.get());
    put("nametxt", 64, 6, 18, kWhite, "", he.get());
    put("t1", 190, 30, 16, kWhite, "", he.get());
    put("t2", 190, 52, 16, kWhite, "", he.get());
  }

  put("accessorylabel", 28, 514, 18, kLabel,
      L::Str("アクセサリー", "ACCESSORIES", "裝飾品", "饰品", "액세서리", "Accesorios", "Aksesoris"));
  for (int s = 0; s < 6; ++s) put("he" + std::to_string(s + 3), 40, 544 + 27 * s, 18, kWhite, "");

  if (finished) {
    // A vector shorter than the ten entries the record keeps reads as empty slots.
    auto equip = [&](size_t i) { return i < r.HighItemEquip.size() ? r.HighItemEquip[i] : -1; };
    // Entry 0 is the weapon, 1 the armor, and 2 to 7 are the six accessory slots.
    fillPanel("he1", 0, equip(0));
    fillPanel("he2", 1, equip(1));
    for (int s = 0; s < 6; ++s) {
      const int32_t id = equip(size_t(2 + s));
      // The slot number is part of the text, so an unknown item or an id below -2 leaves the whole
      // line blank, number included. Slot 0 with id -1 reads "1 : E M P T Y" in English and goes
      // into he3.
      std::string line = std::to_string(s + 1) + sep;
      if (id >= 0) {
        const Item* it = findItem(ga->ItemuAKUSE, id);
        if (!it) continue;
        line += it->name;
      } else if (id == -1) {
        line += L::Str("装備していません", "E M P T Y");
      } else if (id == -2) {
        line += L::Str("スロットをロック中...", "L O C K E D");
      } else {
        continue;
      }
      field("he" + std::to_string(s + 3))->setText(line);
    }
  }

  put("combo", 28, 720, 22, kWhite,
      L::Str("最高コンボ数", "BEST COMBO", "最高COMBO", "最高COMBO", "최고COMBO", "Mayor COMBO", "COMBO tertinggi") + sep +
          std::to_string(r.HighCombo) + "Combo");
  put("damage", 28, 750, 22, kWhite,
      L::Str("最高ダメージ", "BEST DAMAGE", "最高DAMAGE", "最高DAMAGE", "최고DAMAGE", "Mayor DAMAGE", "DAMAGE tertinggi") +
          sep + std::to_string(r.HighDamage));

  auto note = Tool_Text::TFLEFTGet(
      16, 790, font, 14, kWhite,
      L::Str("面白ければぜひツイートや友達、ホームに投稿し応援よろしくお願いします。\n応援するとマップボーナスの合計使用回数が5回から6回に増えます。",
             "If you think this is cool, please support us by tweeting about it.\nIf you support us, your total "
             "number of map bonus uses will increase from five to six.",
             "如果您覺得好玩的話請您務必用Twitter幫忙多多支持宣傳。\n給予我們支持的話地圖獎勵的合計使用次數可以從5次增加到6次",
             "若是您觉得游戏有趣，请发推支援我们。\n支援我们之后，地图额外奖励的合计使用次数会从5次增加为6次",
             "재미 있으셨다면 트위터에 응원 메세지 부탁드립니다.\n응원해주시면 맵 보너스 합계 사용 횟수가 5회에서 6회로 "
             "늘어납니다.",
             "Si te gusta el juego, nos encantaría que escribieses un tuit de apoyo.\nSi lo haces, aumentará el número "
             "total de veces que puedes usar\nel bonus de mapa de 5 a 6 veces.",
             "Jika kamu menyukai permainan ini mohon berikan kami kicauan dan dukungan\nDengan memberikan kami "
             "dukungan maka total frekuensi pemakaian\nbonus petamu akan bertambah dari 5 menjadi 6 kali"));
  note->setName("note");
  mc_->addChild(note);

  auto icon = [](const char* name) {
    auto img = AssetRegistry::instance().picture(name);
    return img ? BitmapData::fromImage(*img) : nullptr;
  };
  tweetBl = make<BlButton>(20, 864, 80, 80, nullptr, icon("twitterpng"), 1, 0, 0);
  lineButton = make<BlButton>(110, 864, 80, 80, nullptr, icon("linepng"), 1, 0, 0);
  mc_->addChild(tweetBl);
  mc_->addChild(lineButton);
  // The LINE button is shown only in language 0, Japanese. Otherwise it is hidden and moved far
  // below the page, but the object still exists for code that refers to it.
  if (L::LNum != 0) {
    lineButton->setVisible(false);
    lineButton->setY(10000);
  }
}

PlayerInfo::~PlayerInfo() = default;

// Kind 0 searches the weapons, another kind the armors. An unknown number returns before anything
// is written, so the panel stays blank. The three text fields must already be in the panel, as
// they are used without a test.
void PlayerInfo::fillPanel(const std::string& panel, int32_t kind, int32_t listnum) {
  const Item* it = findItem(kind == 0 ? ga->ItemuBUKI : ga->ItemuBOUGU, listnum);
  if (!it) return;
  field(panel + ".nametxt")->setText(it->name);
  field(panel + ".t1")->setText(std::to_string(it->t1));
  // t2 is kept as the difference from 100 percent: 25 shows as 125%, -10 as 90%.
  field(panel + ".t2")->setText(std::to_string(it->t2 + 100) + "%");
  if (it->BitD) {
    auto bit = make<Bitmap>(it->BitD);
    bit->setX(8);
    bit->setY(22);
    mc_->getChildByNameAs<Sprite>(panel)->addChild(bit);
  }
}

// A name without a dot is looked up in the main clip; "he1.t1" is cut at the first dot into the
// panel he1 and its child t1. The result is null when either is missing.
std::shared_ptr<TextField> PlayerInfo::field(const std::string& path) const {
  auto dot = path.find('.');
  if (dot == std::string::npos) return mc_->getChildByNameAs<TextField>(path);
  auto panel = mc_->getChildByNameAs<Sprite>(path.substr(0, dot));
  return panel ? panel->getChildByNameAs<TextField>(path.substr(dot + 1)) : nullptr;
}

// A missing field and a blank one both give an empty string, so a caller cannot tell them apart.
std::string PlayerInfo::fieldText(const std::string& path) const {
  auto tf = field(path);
  return tf ? tf->text() : std::string();
}

}  // namespace zen
