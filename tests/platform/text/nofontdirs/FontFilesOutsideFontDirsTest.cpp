// A program of its own: the font registry is process-wide and must first be used here with
// a fontconfig that knows no font directories.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"

using namespace zen;

TEST(Fonts, FilesFontconfigDoesNotKnowAreAddedFromWhereDebianPutsThem) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("zen_nofontdirs_" + std::to_string(::getpid()));
  fs::create_directories(dir / "cache");
  fs::path conf = dir / "fonts.conf";
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // fontconfig reads it.
  std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                         "<fontconfig><cachedir>" << (dir / "cache").string()
                      << "</cachedir></fontconfig>\n";
  // Must come before ensureLoaded(): fontconfig reads this variable when it initialises, so
  // setting it later would leave the machine's own font directories in use.
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);

  const auto& files = Fonts::ensureLoaded();
  EXPECT_GE(files.size(), 8u);
  struct Case { const char* font; const char* text; };
  for (Case c : {Case{"mainFont", "冒険 Start ¡Año!"}, Case{"zhFont", "開始遊戲"},
                 Case{"koFont", "게임 시작"}, Case{"dameFont", "123"},
                 Case{Fonts::kDevice, "name 名前"}}) {
    TextLayout l;
    TextLayout::Params p;
    p.text = c.text;
    p.format.font = c.font;
    p.format.size = 20;
    l.set(p);
    EXPECT_EQ(l.unknownGlyphs(), 0) << c.text;
    // Zero unknown glyphs would also hold for a layout that produced nothing, so the text must
    // also come out wider than 20, the font size.
    EXPECT_GT(l.textWidth(), 20) << c.text;
  }
  fs::remove_all(dir);
}
