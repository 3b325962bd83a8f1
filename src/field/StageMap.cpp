/*
 * Builds the field screen once and then takes it through runs: the interface is made at a run's
 * start and torn down at its end, while the hero, fog and window bitmaps stay. A new or continued
 * run first settles the position numbers, then places the world from them and starts the block
 * load. Walking is the MapEEF frame listener; MapEEFStart saves before adding it, unless a battle
 * was under way, which it resumes instead. The same position fields feed placement, loading, the
 * return point and the save, so they must be valid before any of these use them.
 */
#include "field/StageMap.h"

#include <cmath>

#include "assets/field/BlockDesign.h"
#include "battle/Battle.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "field/BonasTxt.h"
#include "field/StageMapBlockData.h"
#include "field/StageMapBottomI.h"
#include "field/StageMapLoadSp.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"
#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DrawAhead.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextField.h"
#include "platform/timer/RepeatTimer.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_BitD.h"
#include "toolkit/Tool_Text.h"

namespace zen {

StageMap::StageMap(Game* g) : StageMapVar(g) {
  GameH = Const::AppH();
  // Children draw in the order they are added: the cells at the bottom, then the hero with the
  // shadow under the figure, then both fog layers. The cell bitmaps are made once and only have
  // their picture data exchanged later.
  BackSp = make<Sprite>();
  for (auto& row : StageMapBit) {
    for (auto& cell : row) {
      cell = make<Bitmap>();
      BackSp->addChild(cell);
    }
  }
  addChild(BackSp);

  SSp = make<Sprite>();
  SShadow = make<Bitmap>(Tool_BitD::CircleGradeShapeBitDGet(36, {0x000000, 0x000000}, {0.5, 0}, {20, 36}));
  // Minus 36 on both axes puts the centre of the 36-radius shadow on the origin of SSp, so moving
  // SSp moves shadow and figure together.
  SShadow->setX(-36);
  SShadow->setY(-36);
  SSp->addChild(SShadow);
  SBit = make<Bitmap>();
  SBit->setX(-16);
  SBit->setY(-26);
  SSp->addChild(SBit);
  addChild(SSp);

  fogBit = make<Bitmap>();
  fogBit2 = make<Bitmap>();
  // The fog drifts a fraction of a pixel a frame; drawn from whole pixels it shows a new
  // picture only every few frames, and the window draws only those.
  fogBit->setPixelSnapping(true);
  fogBit2->setPixelSnapping(true);
  addChild(fogBit);
  addChild(fogBit2);

  kikenFormat();
  // A pointer into gdata, not a copy: it sees frames filled in later, but gdata must outlive its
  // use here. It is left unset without gdata, and heroStill checks for that.
  if (ga && ga->gdata) SBitDV = &ga->gdata->SBitDV;
  StageMapLoad = make<StageMapLoadSp>(ga);
}

StageMap::~StageMap() = default;

// ---------------------------------------------------------------------------------------
// Per-run user interface

void StageMap::init_start() {
  const bool ja = L::LNum == 0;
  menuButton = make<BlButton>(430, 110, 200, 60, Tool_Text::TFBlGet(ja ? 38 : 45, L::Str("メニュー", "MENU"), 0, 0, 1));
  sokuEnkauntoButton = make<BlButton>(
      160, 110, 170, 52, Tool_Text::TFBlGet(ja ? 25 : 24, L::Str("エンカウント", "ENCOUNTER"), 0, ja ? 0 : -1, 1));
  bounasukaButton = make<BlButton>(10, 110, 130, 52, Tool_Text::TFBlGet(28, L::Str("ボーナス", "BONUS"), 0, 0, 1));
  // init_end undoes this loop for the same three buttons. A button added to one list belongs in
  // the other as well, or it would stay on the screen with its listener after the run.
  for (auto* b : {&menuButton, &sokuEnkauntoButton, &bounasukaButton}) {
    addChild(*b);
    (*b)->addEventListener(MouseEvent::CLICK, this, &StageMap::fieldButtonClick);
  }
  sokuEnkauntoButton->setVisible(ga && ga->gdata && ga->gdata->sokuencountOn);
  stageMapBottomI = make<StageMapBottomI>(ga);
  addChild(stageMapBottomI);
  // The warning's texts, and the warning over the buttons and the panel.
  kikenInitStart();
  BonasTxt = makeBonasTxt();
}

// Can be called when the interface was never built or is already gone: missing buttons are skipped
// and the panel is tested before its removal.
void StageMap::init_end() {
  kikenInitEnd();
  for (auto* b : {&menuButton, &sokuEnkauntoButton, &bounasukaButton}) {
    if (!*b) continue;
    (*b)->removeEventListener(MouseEvent::CLICK, this, &StageMap::fieldButtonClick);
    removeChild(*b);
    b->reset();
  }
  if (stageMapBottomI) removeChild(stageMapBottomI);
  stageMapBottomI.reset();
  BonasTxt.clear();
}

void StageMap::fieldButtonClick(MouseEvent& e) {
  // Half-loaded state must not be handed to the menu, a battle or a bonus.
  if (loading()) return;
  const auto* target = e.currentTarget();
  if (menuButton && target == menuButton.get()) MenuMouseDown(e);
  else if (sokuEnkauntoButton && target == sokuEnkauntoButton.get()) KyouseiEnkauntoMouseDown(e);
  else if (bounasukaButton && target == bounasukaButton.get()) BounasukaMMD(e);
}

// The load's frame listener is itself the loading state; there is no separate flag. Adding or
// removing mapLoadEEF anywhere therefore also opens or closes the button guard and decides whether
// endf ends the loader.
bool StageMap::loading() const {
  return hasListener(Event::ENTER_FRAME, this, &StageMap::mapLoadEEF);
}

// ---------------------------------------------------------------------------------------
// Run start and end

namespace {

// Puts the hero back to the first frame of the first facing. When no frames exist the bitmap keeps
// the picture it had, while facing and walk counter are still reset.
void heroStill(StageMap& m, std::shared_ptr<Bitmap>& SBit,
               std::vector<std::vector<std::shared_ptr<BitmapData>>>* SBitDV) {
  m.SBitMUKI = 0;
  m.SBitMotion = 0;
  if (SBitDV && !SBitDV->empty() && !(*SBitDV)[0].empty()) SBit->setBitmapData((*SBitDV)[0][0]);
}

}  // namespace

void StageMap::startf_newmapdata() {
  init_start();
  ga->addChild(std::static_pointer_cast<StageMap>(self()));
  if (ga->gamesavedata) addSaturating(ga->gamesavedata->newgamecount, 1);
  sutetasuhirakutamenosentougokahantei = false;
  heroStill(*this, SBit, SBitDV);
  MapMoveSpeed = ga->gdata ? ga->gdata->MoveSpeed : 0;
  if (ga->gdata) ga->gdata->newRun();
  // These seven numbers equal kRunStart, which serves as the fallback for a damaged save and names
  // the block prepared ahead. Change both together.
  MapNum = 1;
  mapnx = 11;
  mapny = 12;
  sX = 320;
  sY = 480;
  backSpx = -80;
  backSpy = 460;
  encount = 0;
  placeMarkerAndWorld();
  MapLoadStart(3);
}

void StageMap::startf_continuemapdata() {
  init_start();
  ga->addChild(std::static_pointer_cast<StageMap>(self()));
  sutetasuhirakutamenosentougokahantei = false;
  heroStill(*this, SBit, SBitDV);
  MapMoveSpeed = ga->gdata ? ga->gdata->MoveSpeed : 0;
  if (ga->gdata) ga->gdata->sodataFunc_MapCH(0);
  // The saved numbers go into the fields unchecked, so the repair must come before the world is
  // placed and the block load starts from them.
  sodataFunc_MapMove(0);
  restartPositionIfDamaged();
  placeMarkerAndWorld();
  MapLoadStart(3);
}

namespace {

struct Position {
  int32_t MapNum, mapnx, mapny, sX, sY;
  double backSpx, backSpy;
};
// The hero at (320, 480) and the centre cell at (-80, 460) put the hero 400 across and 20 down
// inside the cell area. To pass the position check, that needs a cell at least 200 wide, since up
// to two cell widths are allowed.
constexpr Position kRunStart{1, 11, 12, 320, 480, -80, 460};

}  // namespace

void StageMap::prepareRunStart() { prepareBlockDraw(kRunStart.MapNum); }

void StageMap::restartPositionIfDamaged() {
  // The window reads one cell around its centre, so the centre must keep a cell of margin
  // and lie in the block it claims; the hero stands on the screen, the centre cell is in view
  // and the hero inside the window of cells around it.
  auto fits = [this](int32_t block, int32_t column, int32_t row, int32_t x, int32_t y, double bx, double by) {
    // The order matters: column and row are proved to be in range before they index StageMapData.
    // The margin of one cell on each side keeps the neighbours of the centre inside the grid too.
    if (!(isBlock(block) && column >= 1 && column <= GridColumns - 2 && row >= 1 && row <= GridRows - 2 &&
          StageMapData[row][column][0] == block && std::isfinite(bx) && std::isfinite(by)))
      return false;
    // The limits below depend on the block's cell size, so a block without a design counts as
    // damaged.
    const BlockDesign* d = findBlockDesign(StageMapBlockData::clipName(block));
    if (!d) return false;
    const double cw = d->cellWidth, ch = d->cellHeight, H = Const::AppH();
    return x >= 16 && x <= 624 && y >= 16 && y <= 944 && bx >= -cw && bx <= 640 && by >= -ch && by <= H &&
           x - bx >= -cw && x - bx <= 2 * cw && y - by >= -ch && y - by <= 2 * ch;
  };
  // The gauge is repaired on its own, because a broken gauge says nothing against the position and
  // should not send the hero back to the start.
  if (!std::isfinite(encount)) encount = 0;
  // The position is replaced as a whole, never field by field, since the numbers are only
  // meaningful together: a valid cell with another cell's screen offset would still be wrong.
  if (!fits(MapNum, mapnx, mapny, sX, sY, backSpx, backSpy)) {
    Trace::line("エラー:sodataFunc_MapMove:位置が壊れている " + std::to_string(MapNum) + " " +
                std::to_string(mapnx) + " " + std::to_string(mapny));
    MapNum = kRunStart.MapNum;
    mapnx = kRunStart.mapnx;
    mapny = kRunStart.mapny;
    sX = kRunStart.sX;
    sY = kRunStart.sY;
    backSpx = kRunStart.backSpx;
    backSpy = kRunStart.backSpy;
  }
  // Checked after the current position has been repaired, so what is copied into the return point
  // has already passed or is the run's start.
  if (!fits(MapNum2, mapnx2, mapny2, sX2, sY2, backSpx2, backSpy2)) keepReturnPoint();
}

void StageMap::keepReturnPoint() {
  MapNum2 = MapNum;
  mapnx2 = mapnx;
  mapny2 = mapny;
  sX2 = sX;
  sY2 = sY;
  backSpx2 = backSpx;
  backSpy2 = backSpy;
}

// Changes only the numbers. The picture on the screen and the loaded block still belong to the old
// place until the caller places the world and loads again. There is one return point, and using it
// does not clear it.
void StageMap::goToReturnPoint() {
  MapNum = MapNum2;
  mapnx = mapnx2;
  mapny = mapny2;
  sX = sX2;
  sY = sY2;
  backSpx = backSpx2;
  backSpy = backSpy2;
}

void StageMap::endf() {
  drawNextScreensAhead(false);
  dropResultsAhead();
  init_end();
  // Members are still used after this removal, so something other than the parent must be holding
  // the map here.
  if (auto* p = parent()) p->removeChild(this);
  removeEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF);
  if (loading()) {
    removeEventListener(Event::ENTER_FRAME, this, &StageMap::mapLoadEEF);
    StageMapLoad->end();
  }
  releasePictures(true);
  Memory::requestCollect();
}

void StageMap::releasePictures(bool everyCell) {
  for (int32_t row = 0; row < GridRows; ++row) {
    for (int32_t column = 0; column < GridColumns; ++column) {
      const auto& pic = StageMapBitD[row][column];
      // A partial release skips a cell only when its flag is 0 and it has no picture wider than
      // one pixel. A cell with a flag set is reset even if its picture is still a placeholder.
      if (!everyCell && StageMapData[row][column][7] == 0 && (!pic || pic->width() <= 1)) continue;
      // pic refers to the grid slot itself, so the old picture has to be disposed before the next
      // line overwrites the slot.
      disposeCell(pic);
      StageMapBitD[row][column] = blankCell(false);
      StageMapData[row][column][7] = 0;
    }
  }
  // The window bitmaps may still point to pictures just disposed, so they let go of them as well.
  for (auto& r : StageMapBit)
    for (auto& b : r) b->setBitmapData(nullptr);
  releaseBlockDrawing();
}

// Stops walking only; a block load in progress goes on. Resuming through tempstartf runs the whole
// of MapEEFStart, including its save.
void StageMap::tempstopf() { removeEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF); }

void StageMap::tempstartf() { MapEEFStart(); }

void StageMap::startf_reload() { MapLoadStart(3); }

void StageMap::MapEEFStart() {
  // BattleStartOn is part of the save, so a run left during a battle comes back into that battle.
  // Neither the save nor the walking listener below is reached in that case.
  if (BattleStartOn) {
    BattleReStertFunc();
    return;
  }
  if (menuButton) menuButton->setVisible(true);
  if (bounasukaButton) bounasukaButton->setVisible(true);
  if (sokuEnkauntoButton) sokuEnkauntoButton->setVisible(ga->gdata && ga->gdata->sokuencountOn);
  {
    // The flushes asked for inside this scope become a single write at its closing brace, before
    // walking begins. Status, map state and position therefore reach the device together. A null
    // sodata is accepted by the batch.
    SoData::Batch one(ga->sodata.get());
    if (ga->gamesavedata) ga->gamesavedata->sodataFunc(1);
    if (ga->gdata) {
      ga->gdata->sodataFunc_Status(1);
      ga->gdata->sodataFunc_MapCH(1);
    }
    sodataFunc_MapMove(1);
  }
  addEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF);
  drawNextScreensAhead(true);
  MapEEFStartChecks();
}

void StageMap::drawNextScreensAhead(bool on, NextScreen opening) {
  Stage* st = ga ? ga->stage() : nullptr;
  if (!st) return;
  if (!on) {
    // The screen named by opening is dropped and the other one released, so both requests end
    // whichever screen comes next.
    DrawAhead& ahead = st->drawAhead();
    if (opening == NextScreen::Battle) ahead.drop("battle");
    else ahead.release("battle");
    if (opening == NextScreen::Menu) ahead.drop("field menu");
    else ahead.release("field menu");
    return;
  }
  using Piece = DrawAhead::Piece;
  // A weak pointer, so that a waiting request does not keep the hub alive. Each piece lists its
  // ancestors from the nearest outwards, ending with the hub.
  const std::weak_ptr<const DisplayObject> hub = std::static_pointer_cast<const DisplayObject>(ga->self());
  // The battle screen as it stands between battles: its art, window and gauges.
  if (ga->battle) st->drawAhead().want("battle", {{ga->battle, {hub}}});
  std::vector<Piece> pieces;
  // The menu with its main page, as its first frame shows them.
  if (const auto& menu = ga->stmapmenu) {
    pieces.push_back({menu, {hub}});
    if (menu->top) {
      pieces.push_back({menu->top, {menu, hub}});
      for (const auto& b : menu->top->topBV) pieces.push_back({b, {menu->top, menu, hub}});
    }
  }
  st->drawAhead().want("field menu", std::move(pieces));
}

// ---------------------------------------------------------------------------------------
// Position save

void StageMap::sodataFunc_MapMove(int32_t syu) {
  // Mode 0 loads, mode 1 saves, and other values do nothing. On loading, a key that is absent or
  // not of the wanted type leaves its field as it was; nothing is checked for range here.
  if (!ga || !ga->sodata || !ga->sodata->so) return;
  KeyValueStore& so = *ga->sodata->so;
  struct IntKey {
    const char* key;
    int32_t* field;
  };
  struct RealKey {
    const char* key;
    double* field;
  };
  // The keys in their stored order: position, return point, gauge, battle flag.
  const IntKey ints1[] = {{"MapNum", &MapNum}, {"mapnx", &mapnx}, {"mapny", &mapny}, {"sX", &sX}, {"sY", &sY}};
  const RealKey reals1[] = {{"backSpx", &backSpx}, {"backSpy", &backSpy}};
  const IntKey ints2[] = {{"MapNum2", &MapNum2}, {"mapnx2", &mapnx2}, {"mapny2", &mapny2}, {"sX2", &sX2}, {"sY2", &sY2}};
  const RealKey reals2[] = {{"backSpx2", &backSpx2}, {"backSpy2", &backSpy2}, {"encount", &encount}};
  if (syu == 0) {
    auto loadInts = [&](const auto& keys) {
      for (const auto& k : keys)
        if (auto v = so.getInt(k.key)) *k.field = *v;
    };
    auto loadReals = [&](const auto& keys) {
      for (const auto& k : keys)
        if (auto v = so.getNumber(k.key)) *k.field = *v;
    };
    loadInts(ints1);
    loadReals(reals1);
    loadInts(ints2);
    loadReals(reals2);
    if (auto v = so.getBool("BattleStartOn")) BattleStartOn = *v;
    if (auto v = so.getBool("MapBonasPending")) warpBonusesPending = *v;
  } else if (syu == 1) {
    for (const auto& k : ints1) so.set(k.key, *k.field);
    for (const auto& k : reals1) so.set(k.key, *k.field);
    for (const auto& k : ints2) so.set(k.key, *k.field);
    for (const auto& k : reals2) so.set(k.key, *k.field);
    so.set("BattleStartOn", BattleStartOn);
    so.set("MapBonasPending", warpBonusesPending);
    // Inside the batch of MapEEFStart this only marks the store as changed; called alone it writes
    // at once.
    ga->sodata->flush();
  }
}

// ---------------------------------------------------------------------------------------
// Bottom panel

void StageMap::BottomInterUpdate() {
  if (!stageMapBottomI || !ga->gdata) return;
  StageMapBottomI& p = *stageMapBottomI;
  const GData& d = *ga->gdata;
  StageMapBottomI::setPair(*p.lv, *p.lvB, std::to_string(d.lv));
  // Shows what is still missing, while the gauge shows what is gained: with 100 needed and 25
  // gained the text reads 75. The battle count below is likewise a difference, so a maximum of 30
  // with 12 left shows 18.
  StageMapBottomI::setPair(*p.exp2, *p.exp2B, formatNumber(d.onenextexp - d.exp));
  p.placeExpUnit();
  StageMapBottomI::setPair(*p.n1, *p.n1B, std::to_string(d.MAXnokoriBattleTimes - d.nokoriBattleTimes));
  StageMapBottomI::setPair(*p.mon, *p.monB, std::to_string(d.g) + "G");
  // Without a positive requirement the gauge is drawn empty, which also avoids dividing by zero.
  p.exb->setScaleX(d.onenextexp > 0 ? d.exp / d.onenextexp : 0);
  StageSLVGetSetting(1);
}

}  // namespace zen
