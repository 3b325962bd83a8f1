/*
 * Builds sample screens from the toolkit's widgets and dialogs on the fixture's stage and saves
 * each as a PNG. It checks only that the files get written; how they look is left to whoever opens
 * them. One picture gathers buttons, panels and text, then each dialog is drawn alone for every
 * pairing of height and language, which gives 2 x 4 x 6 = 48 more. Screen height and language are
 * global settings, so they are set before a dialog is built, and the fixture's TearDown puts them
 * back.
 */
#include <cstdlib>

#include "ToolkitFixture.h"
#include "platform/render/Renderer.h"
#include "toolkit/BlButton.h"
#include "toolkit/BlButtonGF.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/SelectDialogLangage.h"
#include "toolkit/SelectInputDialog.h"
#include "toolkit/SelectInputDialog2.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

using namespace zen;
using zen::test::ToolkitTest;

// Renders the toolkit's pieces into PNG files for a developer to look at:
// ZEN_TOOLKIT_SHEET=prefix ./test_toolkit --gtest_filter='ToolkitSheet*'
// Dialogs come in both screen heights and in a few languages: prefix-<height>-<lang>-<dialog>.png.
using ToolkitSheet = ToolkitTest;

TEST_F(ToolkitSheet, WritesScreens) {
  const char* prefix = std::getenv("ZEN_TOOLKIT_SHEET");
  // Without the variable the test counts as skipped, so ordinary runs write no files.
  if (!prefix) GTEST_SKIP() << "set ZEN_TOOLKIT_SHEET to write the sheets";
  Renderer r;
  // Clears the stage after writing, so every picture starts empty. The lambda has to return void,
  // because ASSERT_TRUE leaves it with a bare return.
  auto shot = [&](const std::string& name) {
    ASSERT_TRUE(Renderer::writePng(r.renderToImage(*stage), std::string(prefix) + "-" + name + ".png"));
    stage->removeChildren();
  };
  stage->setColor(0x335577);
  // Hands back the result of addChild so that a state call such as on() can be chained.
  auto add = [&](std::shared_ptr<BlButton> b) { return stage->addChild(b); };
  stage->addChild(make<WindowBackWallSh>(20, 20, 600, 400));
  add(make<BlButton>(40, 40, 268, 56, Tool_Text::TFBlGet(36, "NORMAL")));
  add(make<BlButton>(330, 40, 268, 56, Tool_Text::TFBlGet(36, "PRESSED")))->on();
  add(make<BlButton>(40, 120, 268, 56, Tool_Text::TFBlGet(36, "GREYED")))->OffColorTME();
  add(make<BlButton>(330, 120, 268, 56, Tool_Text::TFBlGet(36, "CURRENT")))->OnColorTME();
  stage->addChild(Tool_Text::TFLEFTWGet(40, 200, 560, 22,
                                        "日本語 English 繁體中文 简体中文 한국어 Español Bahasa Indonesia"));
  // Starts fully transparent; both squares are centred on (12, 12), the inner one covering 8 to 16
  // within 4 to 20.
  auto icon = make<BitmapData>(24, 24, true, 0);
  icon->fillRect({4, 4, 16, 16}, 0xFFFF8800);
  icon->fillRect({8, 8, 8, 8}, 0xFF003366);
  add(make<BlButton>(40, 280, 80, 80, nullptr, icon, 2));
  add(make<BlButtonGF>(150, 280, 200, 80, Tool_Text::TFBlGet(30, "FREE\nAPPS")));
  add(make<BlButtonGF>(380, 280, 200, 80, Tool_Text::TFBlGet(30, "FREE\nAPPS")))->on();
  stage->addChild(make<WindowBackWallSh>(20, 440, 600, 120, 0.85));
  stage->addChild(Tool_Text::TFLEFTGet(40, 460, 0, 28, 0xFFFFFF, "device font: Hero 勇者 용사"));
  stage->addChild(Tool_Text::TFLEFTGet(40, 500, 3, 28, 0xFFFFFF, "main2Font 1234567890 LV"));
  stage->addChild(Tool_Text::TFLEFTGet(380, 490, 2, 40, 0xFFEE00, "12345"));
  shot("buttons");

  struct Lang {
    int lnum;
    const char* code;
    const char* question;
  };
  const Lang langs[] = {{0, "ja", "タイトルに戻りますか？\nプレイ中のデータは保存されています。"},
                        {2, "zh-TW", "要返回標題畫面嗎？\n遊戲進度已保存。"},
                        {4, "ko", "타이틀로 돌아가시겠습니까?\n진행 상황은 저장되어 있습니다."},
                        {5, "es", "¿Volver al título?\nLa partida queda guardada."}};
  for (int h : {960, 1080}) {
    // The constant and the stage size must change together, or the layout height and the rendered
    // area would differ.
    Const::setAppHForTest(h);
    stage->setSize(640, h);
    for (const auto& lang : langs) {
      L::LNum = lang.lnum;
      // For example "960-ja-", which shot turns into prefix-960-ja-select.png.
      const std::string tag = std::to_string(h) + "-" + lang.code + "-";
      stage->addChild(make<SelectDialog>(std::vector<SelectDialog::Func>{[] {}, nullptr},
                                         SelectDialog::Texts{"はい", "いいえ"},
                                         SelectDialog::Texts{lang.question, lang.question}));
      shot(tag + "select");
      stage->addChild(make<Select1Dialog>(lang.question, nullptr));
      shot(tag + "select1");
      stage->addChild(make<Select2YNDialog>(lang.question, [] {}));
      shot(tag + "yesno");
      std::vector<SelectDialogLangage::Func> f(9, [] {});
      // Leaves one entry without a callback, a different one per language: index 1 for ja, 6 for
      // es. The largest lnum here is 5, so the index stays inside the nine entries.
      f[lang.lnum + 1] = nullptr;
      stage->addChild(make<SelectDialogLangage>(
          f, std::vector<std::string>{lang.question, "", "", "", "", "", "", "", lang.question}));
      shot(tag + "language");
      stage->addChild(make<SelectInputDialog>([](const std::string&) {}, lang.question, 10, "勇者 Hero"));
      shot(tag + "input");
      stage->addChild(make<SelectInputDialog2>(nullptr, lang.question, 512, "typed text\nsecond line"));
      shot(tag + "input2");
    }
  }
}
