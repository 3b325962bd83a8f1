/*
 * Fills boxes with each listed ground and compares pixels exactly, then can draw a picture for the
 * eye. The first test relies on a fill depending on its ground, size and seed alone, so one 40 x
 * 24 result serves as the reference for a repeat and for a fill elsewhere. The second test checks
 * little beyond the file being written, and is skipped unless its environment variable is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "PngWriter.h"
#include "assets/style/Terrain.h"

using namespace zen;

TEST(Terrain, GroundsCoverTheirBoxInTheirOwnPaletteAndRepeat) {
  for (Ground g : {Ground::Grass, Ground::Sand, Ground::Stone, Ground::Water, Ground::Snow, Ground::Dirt}) {
    SCOPED_TRACE(int(g));
    Image a(40, 24), b(40, 24);
    PixelCanvas ca(a), cb(b);
    Terrain::fill(ca, 0, 0, 40, 24, g, 7);
    Terrain::fill(cb, 0, 0, 40, 24, g, 7);
    EXPECT_EQ(a.pixels, b.pixels);
    // Collected into a set so that each pixel can be looked up as an exact 32-bit colour; a
    // blended in-between shade would fail.
    const Ramp r = Terrain::rampOf(g);
    const std::set<uint32_t> ramp(r.shade.begin(), r.shade.end());
    std::set<uint32_t> used;
    for (uint32_t p : a.pixels) {
      ASSERT_EQ(p >> 24, 255u);        // no holes
      ASSERT_TRUE(ramp.count(p)) << std::hex << p;  // limited palette: the ramp only
      used.insert(p);
    }
    EXPECT_GE(used.size(), 3u);  // textured, not flat

    // The same box placed at (10, 8) must give the same pixels, so the pattern counts from the
    // box's corner and not from the canvas. It ends before x = 50 and y = 32, and whatever lies
    // outside must still be 0.
    Image big(60, 40);
    PixelCanvas cbig(big);
    Terrain::fill(cbig, 10, 8, 40, 24, g, 7);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        const bool inside = x >= 10 && x < 50 && y >= 8 && y < 32;
        ASSERT_EQ(big.at(x, y), inside ? a.at(x - 10, y - 8) : 0u) << x << "," << y;
      }
  }
}

// A look at the helpers together; written when ZEN_TERRAIN_SHEET names the file.
TEST(Terrain, SampleSheet) {
  const char* out = std::getenv("ZEN_TERRAIN_SHEET");
  if (!out) GTEST_SKIP() << "set ZEN_TERRAIN_SHEET=/path/file.png to write it";
  Image img(192, 96);
  PixelCanvas c(img);
  const Ground grounds[] = {Ground::Grass, Ground::Sand, Ground::Stone, Ground::Water, Ground::Snow, Ground::Dirt};
  // Six strips of 32 pixels fill the width of 192, each with a seed of its own, 11 to 16.
  for (int i = 0; i < 6; ++i) Terrain::fill(c, i * 32, 0, 32, 48, grounds[i], 11 + i);
  Terrain::fill(c, 0, 48, 192, 48, Ground::Grass, 3);
  Terrain::tree(c, 20, 90, 18, 1);
  Terrain::tree(c, 48, 88, 14, 2, true);
  Terrain::rock(c, 66, 74, 14, 10, 3);
  Terrain::wall(c, 90, 56, 60, 30, Palette::ramp(Material::Stone));
  Terrain::tree(c, 172, 92, 22, 4);
  ASSERT_TRUE(pngout::writePng(img, out, 4));
}
