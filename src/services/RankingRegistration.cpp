/*
 * Builds the form fields of a score registration from three sources: the save record, the current
 * run and the facts the caller gathered. Small helpers turn numbers, optional texts, equipment and
 * lists into strings, so a field is sent even where its value is missing. The s_now fields come
 * from the run, while the best-run and s_sum fields come from the record, apart from s_sumplaysum.
 */
#include "services/RankingRegistration.h"

#include <algorithm>

#include "core/GData.h"
#include "core/GameSaveData.h"
#include "platform/base/Numbers.h"

namespace zen {

// {3, 0, 5} becomes "3,0,5"; an empty list becomes an empty string.
std::string RankingRegistration::joined(const std::vector<int32_t>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) s += ',';
    s += std::to_string(v[i]);
  }
  return s;
}

// Counts entries equal to exactly 1 among the first limit; other nonzero values do not count, and
// a shorter list is read to its end.
int32_t RankingRegistration::countOnes(const std::vector<int32_t>& v, std::size_t limit) {
  const auto end = v.begin() + static_cast<std::ptrdiff_t>(std::min(limit, v.size()));
  return static_cast<int32_t>(std::count(v.begin(), end, 1));
}

UrlVariables RankingRegistration::fields(const GameSaveData& rec, const GData& run, const Facts& f) {
  UrlVariables v;
  auto num = [&](const char* name, double x) { v.append(name, formatNumber(x)); };
  // An unset text is sent as an empty value, not left out.
  auto txt = [&](const char* name, const std::optional<std::string>& s) { v.append(name, s.value_or("")); };
  // Writes eight numbered fields whatever the list's length: with three entries, s_eq1 to s_eq3
  // carry them and s_eq4 to s_eq8 carry -1. Entries past the eighth are not sent.
  auto equip = [&](const char* prefix, const std::vector<int32_t>& eq) {
    for (int i = 0; i < 8; ++i)
      v.append(prefix + std::to_string(i + 1), std::to_string(i < int(eq.size()) ? eq[i] : -1));
  };

  num("s_id", rec.playerid);
  txt("s_name", rec.playername);
  num("s_score", f.score);
  num("s_os", f.os);
  v.append("s_lan", f.lan);
  v.append("s_var", f.appVar);
  v.append("s_mvar", f.mvar);
  v.append("s_fvar", f.fvar);
  num("s_check", f.check);
  v.append("s_sub1", joined({rec.tweetcount, rec.linecount, rec.apurihyouka}));
  num("s_lv", rec.Highlv);
  txt("s_hp", rec.shpn);
  txt("s_ehp", rec.sehpn);
  txt("s_atk", rec.satkn);
  txt("s_eatk", rec.seatkn);
  txt("s_def", rec.sdefn);
  txt("s_edef", rec.sedefn);
  txt("s_speed", rec.sspeedn);
  txt("s_espeed", rec.sespeedn);
  txt("s_luk", rec.slukn);
  txt("s_eluk", rec.selukn);
  equip("s_eq", rec.HighItemEquip);
  num("s_combo", rec.HighCombo);
  num("s_damage", rec.HighDamage);
  num("s_nowlv", run.lv);
  num("s_nowg", run.sumg);
  num("s_nowbt", run.BattleTimes);
  num("s_nowdead", run.deadcount);
  // Only the first 32 entries are looked at, unlike the record's counts below, which pass no limit
  // of their own.
  num("s_nowboss", countOnes(run.bossHanteiV, 32));
  num("s_nowhp", run.hp);
  num("s_nowehp", run.ephp);
  num("s_nowatk", run.atk);
  num("s_noweatk", run.epatk);
  num("s_nowdef", run.def);
  num("s_nowedef", run.epdef);
  num("s_nowspeed", run.speed);
  num("s_nowespeed", run.epspeed);
  num("s_nowluk", run.luk);
  num("s_noweluk", run.epluk);
  equip("s_noweq", run.ItemEquip);
  num("s_nowusestpt", run.tukattastpt);
  num("s_sumnewtimes", rec.newgamecount);
  num("s_sumplaytimes", rec.gameovercount);
  num("s_summaps", countOnes(rec.HakkenmapV));
  num("s_sumboss", countOnes(rec.HakkenbossV));
  num("s_sumbossabil", rec.kyarakutalv);
  v.append("s_weapons", joined(rec.gameItemBUKIKazu));
  v.append("s_armors", joined(rec.gameItemBOUGUKazu));
  v.append("s_accessories", joined(rec.gameItemAKUSEKazu));
  // The cast loses nothing: at most 50 int32 values are summed, far below 2^53.
  num("s_sumplaysum", static_cast<double>(f.sumplaysum));
  return v;
}

}  // namespace zen
