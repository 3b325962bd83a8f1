#include <gtest/gtest.h>

#include "assets/AssetRegistry.h"
#include "platform/display/BitmapData.h"
#include "title/TitleFog.h"

using namespace zen;

// The fog layers made ahead on a thread of their own are the layers made on the frame thread,
// pixel for pixel; each taking hands over a new pair, and one is made on the spot when none
// was asked for ahead.
TEST(TitleFog, LayersMadeAheadAreThoseMadeOnTheFrameThread) {
  registerAllAssets();
  const TitleFogLayers here = TitleFog::make();
  ASSERT_EQ(here.layer1->width(), 320);
  ASSERT_GT(here.layer2->width(), 1) << "the far fog's art is there";
  TitleFog::prepare();
  TitleFog::prepare();  // one pair at a time
  const TitleFogLayers ahead = TitleFog::take();
  const TitleFogLayers again = TitleFog::take();  // nothing made ahead: made now
  for (const auto* pair : {&ahead, &again}) {
    EXPECT_NE(pair->layer1.get(), here.layer1.get());
    EXPECT_EQ(pair->layer1->toImage().pixels, here.layer1->toImage().pixels);
    EXPECT_EQ(pair->layer2->toImage().pixels, here.layer2->toImage().pixels);
  }
  EXPECT_NE(ahead.layer2.get(), again.layer2.get());
}
