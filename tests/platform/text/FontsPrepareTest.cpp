#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"

using namespace zen;

namespace {

// Texts in styles readied ahead and in one that is not, in both modes and several scripts.
std::vector<uint8_t> paintedTexts() {
  struct Case { const char* text; const char* font; double size; bool bold; AntiAlias aa; };
  const Case cases[] = {{"Level 125000 HP 99999(+123)", "mainFont", 22, false, AntiAlias::Standard},
                        {"GAME START", "mainFont", 22, true, AntiAlias::Sharp},
                        {"12345678", "dameFont", 30, false, AntiAlias::Sharp},
                        {"レベル 経験値 ¿Qué? 한국어", "mainFont", 17, false, AntiAlias::Sharp},
                        {"Condensed 0123", "main2Font", 15, false, AntiAlias::Standard},
                        {"not readied", "mainFont", 27, false, AntiAlias::Standard}};
  const int w = 400, h = 44;
  std::vector<uint8_t> out;
  for (const Case& c : cases) {
    TextLayout::Params p;
    p.text = c.text;
    p.format.font = c.font;
    p.format.size = c.size;
    p.format.bold = c.bold;
    p.antiAlias = c.aa;
    TextLayout l;
    l.set(p);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // The fractional x starts the text between two pixels, so a difference in subpixel placement
    // would show as well.
    l.paint(cr, 3.25, 2, w - 6);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    // Whole rows are appended, so each text adds stride * h bytes: 1600 * 44 = 70400.
    out.insert(out.end(), d, d + cairo_image_surface_get_stride(s) * h);
    cairo_surface_destroy(s);
  }
  return out;
}

// What f answers in a child process of its own, where the fonts start unused.
std::vector<uint8_t> inChild(const std::function<std::vector<uint8_t>()>& f) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    // While the parent held a write end itself, read() would never report the end of the data.
    close(fds[0]);
    const auto bytes = f();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(fds[1], bytes.data() + done, bytes.size() - done);
      if (n <= 0) _exit(1);
      done += std::size_t(n);
    }
    // Leaves without running the exit handlers or flushing the buffered output copied from the
    // parent.
    _exit(0);
  }
  close(fds[1]);
  std::vector<uint8_t> got;
  uint8_t buf[65536];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.insert(got.end(), buf, buf + n);
  close(fds[0]);
  int status = 0;
  // The wait comes after the pipe is drained: a child with more bytes than the pipe holds blocks
  // in write until they are read.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return got;
}

}  // namespace

TEST(Fonts, ReadiedAheadTheyDrawTheSamePixelsAsReadiedOnFirstUse) {
  // Each test runs in a process of its own under ctest; run together, an earlier test has
  // readied the fonts already and both children would only see those.
  if (Fonts::started()) GTEST_SKIP() << "the fonts are in use in this process already";
  const std::vector<FontStyle> styles = {{"mainFont", 22, false, AntiAlias::Standard},
                                         {"mainFont", 22, true, AntiAlias::Sharp},
                                         {"dameFont", 30, false, AntiAlias::Sharp},
                                         {"mainFont", 17, false, AntiAlias::Sharp},
                                         {"main2Font", 15, false, AntiAlias::Standard}};
  const auto onFirstUse = inChild(paintedTexts);
  ASSERT_FALSE(onFirstUse.empty());
  bool inked = false;
  for (uint8_t b : onFirstUse) inked = inked || b != 0;
  EXPECT_TRUE(inked);
  // Every style readied, and the readying cut short by a first use at once (the styles not
  // come to laid out where used): both draw what fonts readied on first use draw.
  for (const bool waited : {true, false}) {
    const auto ahead = inChild([&] {
      // One sample painted, one only laid out: a glyph first drawn by a screen comes out the
      // same as one drawn ahead.
      Fonts::prepare(styles, {{"Level 0123456789 HP ATK GAME START レベル", false}, {"123", true}});
      if (!Fonts::started()) return std::vector<uint8_t>{};
      if (waited) Fonts::finishPreparing();
      return paintedTexts();
    });
    EXPECT_TRUE(onFirstUse == ahead) << (waited ? "every style readied" : "cut short");
  }
}
