/*
 * Picks the tutorial page that matches the number of wins and halts the field while its dialog is
 * up. startf reloads the flags, lets one page method claim its text, and stores the flags before
 * the dialog opens. An empty text means there is nothing to show.
 */
#include "field/Tyutoriaru.h"

#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SoData.h"
#include "field/StageMap.h"
#include "platform/display/Make.h"
#include "platform/store/KeyValueStore.h"
#include "toolkit/Select1Dialog.h"

namespace zen {

Tyutoriaru::Tyutoriaru(Game* g) : ga(g), dataV(4, 0) { sodataFunc(0); }

void Tyutoriaru::sodataFunc(int32_t syu) {
  if (!ga || !ga->sodata || !ga->sodata->so) return;
  auto& so = *ga->sodata->so;
  if (syu == 0) {
    const auto saved = so.getIntVector("dataV");
    // Places missing from a shorter or absent saved vector read as 0, so their pages count as not
    // yet shown.
    for (size_t i = 0; i < dataV.size(); ++i) dataV[i] = saved && i < saved->size() ? (*saved)[i] : 0;
  } else {
    so.set("dataV", dataV);
    ga->sodata->flush();
  }
}

std::string Tyutoriaru::page(int32_t i) {
  if (dataV[i] != 0) return "";
  dataV[i] = 1;
  return TyutoriaruPageText(i);
}

std::string Tyutoriaru::gamekaisi() { return page(0); }

std::string Tyutoriaru::sentousyuuryou1() {
  std::string s = page(1);
  // Runs only when the page is really shown, whereas tyuEnd below runs on every call.
  if (!s.empty() && ga->stagemap) ga->stagemap->tyuInit();
  return s;
}

std::string Tyutoriaru::sentousyuuryou2() {
  if (ga->stagemap) ga->stagemap->tyuEnd();
  return page(2);
}

std::string Tyutoriaru::sentousyuuryou3() { return page(3); }

bool Tyutoriaru::startf() {
  sodataFunc(0);
  std::string s;
  switch (ga->gamesavedata ? ga->gamesavedata->winbattle : -1) {
    case 0: s = gamekaisi(); break;
    case 1: s = sentousyuuryou1(); break;
    case 2: s = sentousyuuryou2(); break;
    case 3: s = sentousyuuryou3(); break;
    default: break;
  }
  sodataFunc(1);
  if (s.empty()) return false;
  auto field = ga->stagemap;
  if (field) field->tempstopf();
  // The dialog holds the field weakly, so a field destroyed in the meantime is simply not
  // restarted.
  std::weak_ptr<StageMap> f = field;
  ga->addChild(make<Select1Dialog>(
      s,
      [f] {
        if (auto m = f.lock()) m->tempstartf();
      },
      L::Str("はい", "OK"), true, 500));
  return true;
}

}  // namespace zen
