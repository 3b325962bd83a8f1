#pragma once
#include <cstdint>
#include <string>

namespace zen::battletxt {

// The battle's messages in the current language; numbers in plain decimal.
std::string intro();
std::string resume();
std::string playerHit(int32_t combo, bool critical, int32_t damage);
std::string enemyHit(int32_t damage);
std::string healDone();
std::string healButton();
std::string resumeButton();
std::string healBooked();
std::string healOffer(int32_t cost, int32_t gold);

// The win panel's labels.
std::string goldLabel();
std::string moneyLabel();
std::string expLabel();
std::string itemLabel();
// The win's messages.
std::string winFirstLine();
std::string winGains(const std::string& G, const std::string& EXP);
std::string dropLine(const std::string& name);
std::string countingLine(const std::string& N);
std::string closingGains(const std::string& G, const std::string& EXP);
std::string levelLine(const std::string& N, const std::string& LV, const std::string& PT);
std::string nextLevelLine(const std::string& R);
std::string pointLine(const std::string& LEFT);
std::string refundLine(const std::string& BACK, const std::string& LEFT);
std::string winTouchLine(bool pointsLeft, bool fingerDown);
// The loss's messages.
std::string lossFirst();
std::string lossPoints(const std::string& LEFT);
std::string lossTouchLine(bool pointsLeft);
// A saved battle that cannot be resumed.
std::string savedBattleLost();

}  // namespace zen::battletxt
