#include <gtest/gtest.h>

#include <cstdlib>

#include "WavWriter.h"
#include "assets/AssetRegistry.h"

using namespace zen;

// Not a check: writes every sound as a WAV file into the folder ZEN_SOUND_DUMP names, to be
// listened to and measured.
TEST(SoundDump, WritesEverySound) {
  const char* dir = std::getenv("ZEN_SOUND_DUMP");
  if (!dir) GTEST_SKIP() << "set ZEN_SOUND_DUMP=/some/folder to write them";
  registerAllAssets();
  AssetRegistry& r = AssetRegistry::instance();
  for (const std::string& name : r.names()) {
    if (r.kind(name) != AssetKind::Sound) continue;
    auto clip = r.sound(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_TRUE(wavout::writeWav(*clip, std::string(dir) + "/" + name + ".wav")) << name;
  }
}
