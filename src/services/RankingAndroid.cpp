/*
 * Routes a finished run to the writer and a request to look at a board to one of two readers, one
 * per difficulty. The readers keep their lists between openings, so a registration has to clear
 * the affected one.
 */
#include "services/RankingAndroid.h"

#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "platform/display/Make.h"
#include "services/RankingAndroidRead.h"
#include "services/RankingAndroidWrite.h"
#include "toolkit/SelectDialog.h"

namespace zen {

RankingAndroid::RankingAndroid(Game* g)
    : ga(g),
      write_(std::make_unique<RankingAndroidWrite>(g)),
      read0_(std::make_unique<RankingAndroidRead>(g, 0)),
      read1_(std::make_unique<RankingAndroidRead>(g, 1)) {}

RankingAndroid::~RankingAndroid() = default;

void RankingAndroid::AddScore(double score, int32_t check) {
  // The writer picks its board from the same hardmode, so the lists cleared below belong to the
  // board being written.
  write_->Android_AddScore(score, check);
  (ga->gdata->hardmode == 0 ? read0_ : read1_)->deleteData();
}

void RankingAndroid::Open(std::function<void()> endFunc, int32_t syu) {
  // Kept in a member because the choice dialog's buttons run after this method has returned.
  endFunc_ = std::move(endFunc);
  if (syu == 0) {
    read0_->Android_Open(endFunc_);
  } else if (syu != -1) {
    read1_->Android_Open(endFunc_);
  } else {
    // No way out but a board: the choice has no close button.
    ga->addChild(make<SelectDialog>(
        std::vector<SelectDialog::Func>{[this] { read0_->Android_Open(endFunc_); },
                                        [this] { read1_->Android_Open(endFunc_); }},
        SelectDialog::Texts{L::Str("ノーマル", "Normal", "普通", "普通", "일반", "Normal", "Normal"),
                            L::Str("ハード", "Hard", "困難", "困难", "하드", "Difícil", "Sulit")},
        SelectDialog::Texts{}));
  }
}

}  // namespace zen
