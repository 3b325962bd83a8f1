#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zen {

class ExtensionContext;

// The offer-wall bridge. Only Android has the offer-wall extension; an inactive bridge, or
// one anywhere else, makes no call and answers false.
class GameFeat {
 public:
  static constexpr const char* kExtensionId = "com.Morvane.ane.GameFeatAndroid";

  explicit GameFeat(bool on = true);
  GameFeat(const GameFeat&) = delete;
  GameFeat& operator=(const GameFeat&) = delete;

  // The two ids are the offer wall's own settings; the extension is not given them.
  bool init(const std::string& id_iOS, const std::string& id_Android, bool costamu = false, bool icon = false,
            bool wall = true);
  bool show(int32_t mode = 1, const std::string& url = "");
  void dispose();

  // Whether an offer wall can open on this system at all.
  static bool offerWallExists();
  // The title screen's one bridge for the whole process: made on the first call, active only
  // when the game's language is Japanese, and set up once with the offer wall's two ids (the
  // settings ZENFALL_GAMEFEAT_ID_IOS and ZENFALL_GAMEFEAT_ID_ANDROID).
  static GameFeat& titleBridge();
  static void resetForTest();

 private:
  std::shared_ptr<ExtensionContext> _context;
  bool on_;
};

}  // namespace zen
