#include "core/Game.h"

#include <cstdio>

#include "assets/AssetRegistry.h"
#include "battle/Battle.h"
#include "battle/EfSp.h"
#include "catalog/ItemData.h"
#include "core/Content.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/SaveWarning.h"
#include "core/SoData.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "field/StageMapBitData.h"
#include "field/Tyutoriaru.h"
#include "menu/StMapMenu.h"
#include "platform/Services.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "services/Ad2_GameStart.h"
#include "services/NetInfo.h"
#include "services/Ranking.h"
#include "services/Sns.h"
#include "title/Title.h"
#include "title/TitleFog.h"
#include "toolkit/Bl.h"
#include "toolkit/SelectDialog.h"

namespace zen {

Game::Game(Zenfall* m, Content* c) : main(m), co(c) {
  // The field initialisers: the save store, the language, the item catalogue.
  sodata = std::make_shared<SoData>([](const std::string& name) { return Services::openStore(name); });
  lan = std::make_shared<L>(sodata, Zenfall::language);
  itemdata = std::make_shared<ItemData>(this);
}

Game::~Game() {
  // What this game asked the asset worker to make ahead is no longer wanted.
  AssetRegistry::instance().cancelPrepared();
}

std::vector<std::string> Game::picturesAhead(bool japanese) {
  // The item sheets (the item lists), the battle's effect sheets, the field menu's plates.
  std::vector<std::string> names = {"item0png", "item1png", "item2png"};
  for (auto& n : BattleVar::effectSheetNames()) names.push_back(std::move(n));
  for (const char* n : {"backkuromozaikupng", "menubannerpng", "menuplatepng", "menuheroplatepng",
                        "menustatusplatepng", "menusoubislotBpng", "menusoubislotApng", "menulistbukibougubackpng",
                        "menulistakusebackpng"})
    names.emplace_back(n);
  // The title, then the heroes of its character select.
  for (const char* n : {"titlebackpng", "fog3png", "fog1png", japanese ? "logopng" : "logoENpng"})
    names.emplace_back(n);
  for (auto& n : GameVar::heroSheetNames()) names.push_back(std::move(n));
  // The results screen's plate and share icons, long before the first run ends.
  for (const char* n : {"gameovertext1png", "twitterpng", "linepng"}) names.emplace_back(n);
  return names;
}

void Game::startLoading() {
  registerAllAssets();
  for (const auto& n : picturesAhead(L::LNum == 0)) AssetRegistry::instance().preparePicture(n);
  // A new run starts in block 1.
  StageMapBitData::prepareArtAround(1);
  TitleFog::prepare();
  loadStart_ = Clock::nowMs();
  addEventListener(Event::ENTER_FRAME, this, &Game::loadEEF);
}

void Game::loadEEF(Event&) {
  const int32_t c = loadCount_++;
  auto trace = [&](int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "load%d %.3f", n, (Clock::nowMs() - loadStart_) / 1000.0);
    Trace::line(buf);
  };
  switch (c) {
    // Frames between the stages take parts of the next or last one, so that no frame takes
    // a whole large part alone. The player's effect sheets (the larger ones last) go one to
    // two a frame; the battle of stage 5 cuts the last one itself.
    case 3: load1(); trace(1); break;
    case 4: efSp->buildNumbers(1); break;
    case 5: efSp->buildNumbers(1); break;
    case 6: load2(); trace(2); break;
    case 7: titlePanels_ = Title::makePanels(); break;
    case 8: BattleVar::cutPlayerEffects(5); break;
    case 9: load3(); trace(3); break;
    case 10: BattleVar::cutPlayerEffects(7); break;
    case 11: BattleVar::cutPlayerEffects(8); break;
    case 12: load4(); trace(4); break;
    case 13: BattleVar::cutPlayerEffects(9); break;
    case 14: BattleVar::cutPlayerEffects(10); break;
    case 15: load5(); trace(5); break;
    case 16: efSp->buildNumbers(); break;
    // The title's screen is made ahead of its start; it is shown by loadEND.
    case 17: titleAhead_ = make<Title>(this, std::move(titlePanels_)); break;
    case 18: load6(); trace(6); break;
    case 19: stmapmenu->buildEquipmentPage(); break;
    case 20: stmapmenu->buildEquipmentPage(); break;
    case 21:
      removeEventListener(Event::ENTER_FRAME, this, &Game::loadEEF);
      loadEND();
      break;
    default: break;
  }
}

void Game::load1() {
  sns = std::make_shared<Sns>(main);
  efSp = make<EfSp>(true);
}

void Game::load2() {
  backBit = make<Bitmap>();
  addChildAt(backBit, 0);
  OneExpTableSet();
  itemLists();
}

void Game::itemLists() {
  ItemListLoad([this] { itemdata->itemload(L::LNum); });
}

void Game::load3() {
  // A first start's sound settings and player id: one write.
  SoData::Batch one(sodata.get());
  sebgm = std::make_shared<SeBgm>(this);
  gamesavedata = std::make_shared<GameSaveData>(this);
  gdata = std::make_shared<GData>(this);
  ranking = std::make_shared<Ranking>(this);
  tyu = std::make_shared<Tyutoriaru>(this);
  netInfo = std::make_shared<NetInfo>(this);
}

void Game::load4() { stagemap = make<StageMap>(this); }
void Game::load5() { battle = make<Battle>(this); }
// The field menu over three frames: its equipment page alone costs as much as the rest.
void Game::load6() { stmapmenu = make<StMapMenu>(this, true); }

bool Game::gameStartAdDue() const {
  const auto& r = *gamesavedata;
  // The device's own language, not the probed one nor the player's choice.
  return Ad2_GameStart::due(Services::device().languageCode(), r.gameovercount, r.tweetcount, r.linecount,
                            r.apurihyouka, r.playTimes);
}

void Game::loadEND() {
  loaded_ = true;
  if (Stage* s = stage()) {
    s->addEventListener(MouseEvent::MOUSE_DOWN, this, &Game::MMD);
    s->addEventListener(MouseEvent::MOUSE_UP, this, &Game::MMU);
  }
  title = titleAhead_ ? std::move(titleAhead_) : make<Title>(this);
  if (gameStartAdDue() && main && main->ad2_GameStart) {
    std::weak_ptr<Title> t = title;
    main->ad2_GameStart->start([t] {
      if (auto tt = t.lock()) tt->start();
    });
  } else {
    title->start();
  }
  addSaturating(gamesavedata->playTimes, 1);
  gamesavedata->sodataFunc(1);
  SaveWarning::showIfNeeded(*this);
  addEventListener(Event::ENTER_FRAME, this, &Game::saveEEF);
  addEventListener(Event::DEACTIVATE, this, &Game::deactivated);
  addEventListener(Event::ACTIVATE, this, &Game::activated);
}

void Game::saveEEF(Event&) { SaveWarning::tellDuringPlay(*this); }

void Game::deactivated(Event&) {
  if (Stage* s = stage()) s->setFrameRate(0);
  sebgm->appOff();
}

void Game::activated(Event&) {
  if (Stage* s = stage()) s->setFrameRate(30);
  sebgm->sebgmFunc();
}

void Game::MMD(MouseEvent& e) {
  Point local = globalToLocal({e.stageX, e.stageY});
  if (local.y < 100) return;
  auto* target = e.target();
  // Controls keep working; a press on plain ground holds every other control off until the
  // finger lifts, so sliding onto a button does not press it.
  const bool control = dynamic_cast<Bl*>(target) || dynamic_cast<MovieClip*>(target) ||
                       dynamic_cast<TextField*>(target);
  if (!control) {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  mousedown = true;
  mousedownX = toInt(local.x);
  mousedownY = toInt(local.y);
}

void Game::MMU(MouseEvent&) {
  setMouseEnabled(true);
  setMouseChildren(true);
  mousedown = false;
  mousedownX = -1;
  mousedownY = -1;
}

void Game::backBitSetFunc(std::shared_ptr<DisplayObject> Sp, std::shared_ptr<BitmapData> BitD, double y) {
  if (Sp) Sp->setVisible(false);
  backVsibleSp = std::move(Sp);
  backBit->setBitmapData(std::move(BitD));
  backBit->setY(y);
}

void Game::backBitDelFunc() {
  if (backVsibleSp) {
    backVsibleSp->setVisible(true);
    backVsibleSp.reset();
  }
  if (backBit && backBit->bitmapData()) {
    backBit->bitmapData()->dispose();
    backBit->setBitmapData(nullptr);
  }
}

void Game::rebyuFunc() {
  const std::string msg = L::Str(
      "レビューすると1ゲームのマップボーナスの使用上限が1回から2回に増えます。",
      "Rate the app and you can use map bonuses twice a game instead of once.",
      "給予評價的話地圖獎勵的使用上限會增加到2次。", "给予评价的话地图奖励的使用上限会增加到2次。",
      "평가를 하면 지도 보너스의 사용 가능 횟수가 2회로 늘어납니다.",
      "Si dejas tu opinión o reseña, se ampliará a 2 veces el límite de uso de los bonus de mapas.",
      "Dengan memberi kami rating maka batas maksimal pemakaian bonus petamu bertambah menjadi 2 kali.");
  addChild(make<SelectDialog>(std::vector<SelectDialog::Func>{[this] { rebyugoFunc(); }, SelectDialog::notFunc},
                              SelectDialog::Texts{L::Str("レビューする", "OK"), L::Str("いいえ", "NO")},
                              SelectDialog::Texts{msg}));
}

void Game::rebyugoFunc() {
  addSaturating(gamesavedata->apurihyouka, 1);
  addSaturating(gamesavedata->apurihyouka2, 1);
  gamesavedata->sodataFunc(1);
  if (sns) sns->reviwe();
}

void Game::restart_Lange() { itemLists(); }

}  // namespace zen
