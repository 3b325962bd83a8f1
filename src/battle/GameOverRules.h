#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zen {

// The results screen's rules as plain values, called by the screen frame by frame.
struct GameOverRules {
  // Stage 0 waits this many frames; stage 2 shows the panel over 17 frames and then the
  // victory pose for 35.
  static constexpr int32_t kWaitFrames = 12;
  static constexpr int32_t kPanelFadeFrames = 15;
  static constexpr int32_t kPoseStart = 17;
  static constexpr int32_t kPoseFrames = 35;
  static constexpr int32_t kLowerPanelFrames = 20;

  // The screen's fade in after n frames: 0.25 and a tenth a frame, held as a count of whole
  // steps so the sum cannot drift; opaque (exactly 1) from the 8th frame.
  static double fadeInAlpha(int32_t frames);
  // The lower panel's fade after n frames of stage 3: a twentieth a frame, exactly 1 on the
  // 20th.
  static double lowerPanelAlpha(int32_t frames);
  // One frame of the level count: the counted level plus a 120th of the run's level and a half.
  static double countStep(double counted, int32_t runLv);
  // The shown number: the counted level truncated, the run's level once passed.
  static int64_t shownLevel(double counted, int32_t runLv);
  // Frames the count takes (the frame on which the counted level passes the run's level).
  static int32_t countFrames(int32_t runLv);
  // The victory pose's frame (0-2) for the hero counter: 6 frames each.
  static int32_t victoryFrame(int32_t heroCounter);

  // The run numbers list: every entry one place later (the last dropped), the newest first.
  static void pushRun(std::vector<int32_t>& list, int32_t runNumber);
  // A best-run stat as shown: "1200(+300)", or "1200" without a bonus.
  static std::string statText(int64_t base, int64_t bonus);
  static bool newBest(int32_t lv, int32_t highlv) { return lv > highlv || highlv == 0; }
  // The title button warns first only with money worth keeping for a strong player.
  static bool titleWarning(int64_t money, int32_t highlv) { return money >= 300 && highlv >= 100000; }
  // From the fourth finished run on.
  static bool reviewShown(int32_t gameovercount) { return gameovercount >= 3; }
  // Area bosses 0-31 marked beaten in the run.
  static int32_t bossesBeaten(const std::vector<int32_t>& bossHanteiV);
};

}  // namespace zen
