#pragma once
#include <memory>
#include <string>

namespace zen {

class ExtensionContext;

// The device-information bridge: fetches the device-facts text from its native extension
// once per process (again only after an empty reply) and reads numbers out of it. Only the
// phones have the extension; everywhere else every key reads 0.
class InfoOSData {
 public:
  static constexpr const char* kExtensionId = "com.Morvane.ane.InfoOSData";

  explicit InfoOSData(bool on = true);
  ~InfoOSData();
  InfoOSData(const InfoOSData&) = delete;
  InfoOSData& operator=(const InfoOSData&) = delete;

  double getValu(const std::string& searchStr) const;
  static const std::string& getInfoStr() { return infoStr; }
  void dispose();

  // The phones, told apart by the platform kind of the device facts.
  static bool onAndroid();
  static bool onIOS();
  // The key the density lives under on this system: "density" on Android, "scale" elsewhere.
  static const char* densityKey();

  static void resetForTest() { infoStr.clear(); }

 private:
  static std::string infoStr;
  std::shared_ptr<ExtensionContext> context_;
  bool on_;
};

}  // namespace zen
