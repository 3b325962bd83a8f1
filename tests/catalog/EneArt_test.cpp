/*
 * Checks the generated enemy pictures against the catalogue rows that show them: size on screen,
 * clear corners, painted area, distinctness, and bosses wider than zone enemies. Pictures are
 * drawn once into a static map that the tests share, together with a hash and a count of opaque
 * pixels. A disabled test paints them through cairo into PNG sheets for viewing.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "assets/enemies/EnemyPictures.h"
#include "catalog/EneTables.h"

namespace zen {
namespace {

// Every row that shows a picture, with the scale it is shown at.
std::vector<std::pair<std::string, double>> shownPictures() {
  // Repeats are kept, because a picture may stand in several rows at different scales and each of
  // them has to fit the screen.
  std::vector<std::pair<std::string, double>> v;
  for (const EneRowGroup& g : eneZoneTable().groups)
    for (const EneRow& r : g.rows) v.emplace_back(r.picture, r.bairitu);
  for (const EneSpecial& s : eneSpecialTable()) v.emplace_back(s.row.picture, s.row.bairitu);
  for (const EneMapBoss& b : eneMapBossTable()) v.emplace_back(b.row.picture, b.row.bairitu);
  return v;
}

// A picture with the two figures the tests need from its pixels, worked out once so that no test
// scans them again.
struct Drawn {
  Image img;
  uint64_t hash = 0;
  int opaque = 0;
};

const std::map<std::string, Drawn>& drawnPictures() {
  // The lambda runs on the first call and the map lives until the program ends, so references into
  // it stay valid across tests.
  static const auto all = [] {
    std::map<std::string, Drawn> m;
    for (const std::string& n : EnemyPictures::names()) {
      Drawn d;
      // A name that yields no picture gets a default Image, so the map still has an entry for each
      // listed name.
      d.img = EnemyPictures::make(n).value_or(Image());
      uint64_t h = 1469598103934665603ull;
      for (uint32_t p : d.img.pixels) {
        // Xor then multiply, in the manner of FNV-1a but over whole pixels. The unsigned product
        // wraps, which the hash relies on, and the order of the pixels affects the result.
        h = (h ^ p) * 1099511628211ull;
        // Counts fully opaque pixels; soft edges with partial alpha do not add to the figure.
        d.opaque += (p >> 24) == 0xFF;
      }
      d.hash = h;
      m.emplace(n, std::move(d));
    }
    return m;
  }();
  return all;
}

TEST(EneArtTest, EveryCataloguePictureIsDrawnAndFitsTheScreen) {
  const auto& drawn = drawnPictures();
  std::set<std::string> names;
  for (const auto& [name, scale] : shownPictures()) {
    names.insert(name);
    const auto it = drawn.find(name);
    // Has to be fatal, since the next line reads through the iterator.
    ASSERT_NE(it, drawn.end()) << name;
    const Image& img = it->second.img;
    ASSERT_GT(img.width, 0) << name;
    // The limit applies after scaling: at scale 2 a picture may be at most 320 pixels wide and 300
    // high.
    EXPECT_LE(img.width * scale, 640.0) << name << " at scale " << scale;
    EXPECT_LE(img.height * scale, 600.0) << name << " at scale " << scale;
    // A figure on a clear background: the corners are empty, a good part is painted.
    EXPECT_EQ(img.at(0, 0), 0u) << name;
    EXPECT_EQ(img.at(img.width - 1, 0), 0u) << name;
    // More than a tenth must be opaque: a 100 by 100 picture needs over 1000 such pixels.
    EXPECT_GT(it->second.opaque, img.width * img.height / 10) << name;
  }
  // Each shown name was found among the drawn ones, so equal counts mean that the two sets are the
  // same.
  EXPECT_EQ(names.size(), 446u);
  EXPECT_EQ(drawn.size(), 446u);  // no picture that no row shows
  EXPECT_FALSE(EnemyPictures::has("ene99_0a"));
}

TEST(EneArtTest, PicturesAreDistinctAndRepeatable) {
  std::set<uint64_t> hashes;
  // insert() reports false for a hash already present, and the name printed is then the later one
  // of the pair.
  for (const auto& [name, d] : drawnPictures()) EXPECT_TRUE(hashes.insert(d.hash).second) << name;
  // A second drawing must match the cached one pixel for pixel, so nothing random may enter a
  // picture.
  const Image again = *EnemyPictures::make("ene8_1b");
  EXPECT_EQ(again.pixels, drawnPictures().at("ene8_1b").img.pixels);
}

TEST(EneArtTest, BossesStandLargerThanTheEnemiesOfTheirZones) {
  std::map<std::string, double> maxScale;
  for (const auto& [name, scale] : shownPictures()) maxScale[name] = std::max(maxScale[name], scale);
  const auto& drawn = drawnPictures();
  double zoneMax = 0;
  for (const EneRowGroup& g : eneZoneTable().groups)
    for (const EneRow& r : g.rows) zoneMax = std::max(zoneMax, drawn.at(r.picture).img.width * r.bairitu);
  // 360 pixels on screen divides the two groups: each map boss reaches it and each zone row stays
  // below. A zone picture shown at scale 2 must therefore be under 180 wide.
  for (const EneMapBoss& b : eneMapBossTable()) {
    const double w = drawn.at(b.row.picture).img.width * b.row.bairitu;
    EXPECT_GE(w, 360) << b.row.picture;
  }
  EXPECT_LT(zoneMax, 360);
}

// Paints a picture into a cairo context at (x, y), scaled by f without smoothing.
void paintPicture(cairo_t* cr, const Image& img, double x, double y, double f) {
  // Cairo's ARGB32 format expects colour already multiplied by alpha. A channel of 200 at alpha
  // 128 becomes 200 * 128 / 255 = 100, and is shifted back to its own place in the pixel.
  std::vector<uint32_t> pre(img.pixels.size());
  for (std::size_t p = 0; p < pre.size(); ++p) {
    const uint32_t c = img.pixels[p], a = c >> 24;
    auto ch = [&](int sh) { return (((c >> sh) & 255) * a / 255) << sh; };
    pre[p] = (a << 24) | ch(16) | ch(8) | ch(0);
  }
  // The surface borrows the buffer without copying it, so pre has to outlive the surface.
  cairo_surface_t* pic = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pre.data()), CAIRO_FORMAT_ARGB32, img.width, img.height, img.width * 4);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, f, f);
  cairo_set_source_surface(cr, pic, 0, 0);
  // The filter belongs to the current source pattern, so it has to be set after the source is
  // chosen.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  // Restoring drops the context's hold on the picture as its source, so the destroy below can
  // release the surface before pre goes away.
  cairo_restore(cr);
  cairo_surface_destroy(pic);
}

// Writes contact sheets of every picture to $ZEN_ENEMY_SHEETS (or /tmp) for a look by eye.
TEST(EneArtTest, DISABLED_ContactSheets) {
  // The DISABLED_ prefix keeps this out of normal runs; gtest runs it when disabled tests are
  // asked for.
  const char* dir = std::getenv("ZEN_ENEMY_SHEETS");
  const std::string out = dir ? dir : "/tmp";
  std::vector<std::string> names = EnemyPictures::names();
  const int cols = 8, rows = 5, cell = 200;
  // A sheet holds 40 cells, so 446 names take 12 sheets, numbered 0 to 11, with six pictures on
  // the last.
  for (std::size_t page = 0; page * cols * rows < names.size(); ++page) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell, rows * cell);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.16, 0.2, 0.24);
    cairo_paint(cr);
    for (int i = 0; i < cols * rows; ++i) {
      const std::size_t n = page * cols * rows + i;
      if (n >= names.size()) break;
      const Image& img = drawnPictures().at(names[n]).img;
      // Shrinks the longer side to 176 pixels at most and does not enlarge: a side of 352 gives
      // 0.5, one of 100 stays at 1.
      const double f = std::min(1.0, (cell - 24.0) / std::max(img.width, img.height));
      const int cx = (i % cols) * cell, cy = (i / cols) * cell;
      // Centred across the cell and standing 18 pixels above its lower edge, which leaves room for
      // the name.
      paintPicture(cr, img, cx + (cell - img.width * f) / 2, cy + (cell - 18 - img.height * f), f);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_move_to(cr, cx + 6, cy + cell - 4);
      cairo_set_font_size(cr, 13);
      cairo_show_text(cr, names[n].c_str());
    }
    cairo_destroy(cr);
    const std::string path = out + "/enemies_" + std::to_string(page) + ".png";
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
  }
  // A few enemies as the battle shows them: at their row's scale, centred on a 640-wide screen.
  struct Shown { const char* name; double scale; } shown[] = {
      {"ene1_0a", 2}, {"ene3_3c", 2}, {"ene7_3_4a", 1.3}, {"ene17_4c", 2}, {"ene0_1b", 1},
      {"ene1_ba", 2.5}, {"ene58_bf", 2}, {"ene63_ba", 0.9}};
  const int panelH = 560;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640 * 4, panelH * 2);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.1, 0.12, 0.18);
  cairo_paint(cr);
  for (int i = 0; i < 8; ++i) {
    // at() throws for a name that is not drawn, so this list has to follow the catalogue's names.
    const Image& img = drawnPictures().at(shown[i].name).img;
    const int px = (i % 4) * 640, py = (i / 4) * panelH;
    cairo_set_source_rgb(cr, 0.22 + 0.04 * (i % 2), 0.26, 0.3);
    cairo_rectangle(cr, px, py, 640, panelH);
    cairo_fill(cr);
    // The lower edges line up 20 pixels above the bottom of the panel, so sizes can be compared
    // along one ground line.
    paintPicture(cr, img, px + (640 - img.width * shown[i].scale) / 2, py + panelH - 20 - img.height * shown[i].scale,
                 shown[i].scale);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, (out + "/enemies_in_battle.png").c_str());
  cairo_surface_destroy(s);
}

}  // namespace
}  // namespace zen
