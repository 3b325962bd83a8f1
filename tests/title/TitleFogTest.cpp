#include <gtest/gtest.h>

#include <cairo.h>

#include "assets/AssetRegistry.h"
#include "platform/display/BitmapData.h"
#include "title/TitleFog.h"

using namespace zen;

// The fog layers made ahead on a thread of their own are the layers made on the frame thread,
// pixel for pixel. They are made once: every showing is given bitmaps of its own over the
// same kept pixels, so that one showing freeing its bitmaps (as the title does when it
// closes) or drawing into them leaves the next showing's fog whole.
TEST(TitleFog, MadeOnceAheadAndEveryShowingReadsTheKeptPixels) {
  registerAllAssets();
  const TitleFogLayers here = TitleFog::make();
  ASSERT_EQ(here.layer1->width(), 320);
  ASSERT_GT(here.layer2->width(), 1) << "the far fog's art is there";
  TitleFog::prepare();
  TitleFog::prepare();  // one pair at a time
  const TitleFogLayers first = TitleFog::take();
  TitleFog::prepare();  // made already: nothing
  const TitleFogLayers second = TitleFog::take();
  auto pixelsOf = [](const BitmapData& b) { return cairo_image_surface_get_data(b.surface()); };
  EXPECT_NE(first.layer1.get(), second.layer1.get());
  EXPECT_EQ(pixelsOf(*first.layer1), pixelsOf(*second.layer1)) << "the pair was made once";
  EXPECT_EQ(pixelsOf(*first.layer2), pixelsOf(*second.layer2));
  first.layer1->fillRect(first.layer1->rect(), 0xFFFF0000);
  first.layer2->dispose();
  const TitleFogLayers third = TitleFog::take();
  for (const auto* pair : {&second, &third}) {
    EXPECT_EQ(pair->layer1->toImage().pixels, here.layer1->toImage().pixels);
    EXPECT_EQ(pair->layer2->toImage().pixels, here.layer2->toImage().pixels);
  }
}
