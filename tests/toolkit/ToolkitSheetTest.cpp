#include <cstdlib>

#include "ToolkitFixture.h"
#include "platform/render/Renderer.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/SelectDialogLangage.h"
#include "toolkit/SelectInputDialog.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

using namespace zen;
using zen::test::ToolkitTest;

// Renders the toolkit's pieces into PNG files for a developer to look at:
// ZEN_TOOLKIT_SHEET=prefix ./test_toolkit --gtest_filter='ToolkitSheet*'
using ToolkitSheet = ToolkitTest;

TEST_F(ToolkitSheet, WritesScreens) {
  const char* prefix = std::getenv("ZEN_TOOLKIT_SHEET");
  if (!prefix) GTEST_SKIP() << "set ZEN_TOOLKIT_SHEET to write the sheets";
  stage->setColor(0x335577);
  auto add = [&](std::shared_ptr<BlButton> b) { return stage->addChild(b); };
  stage->addChild(make<WindowBackWallSh>(20, 20, 600, 400));
  add(make<BlButton>(40, 40, 268, 56, Tool_Text::TFBlGet(36, "NORMAL")));
  add(make<BlButton>(330, 40, 268, 56, Tool_Text::TFBlGet(36, "PRESSED")))->on();
  add(make<BlButton>(40, 120, 268, 56, Tool_Text::TFBlGet(36, "GREYED")))->OffColorTME();
  add(make<BlButton>(330, 120, 268, 56, Tool_Text::TFBlGet(36, "CURRENT")))->OnColorTME();
  stage->addChild(Tool_Text::TFLEFTWGet(40, 200, 560, 22,
                                        "日本語 English 繁體中文 简体中文 한국어 Español Bahasa Indonesia"));
  Renderer r;
  ASSERT_TRUE(Renderer::writePng(r.renderToImage(*stage), std::string(prefix) + "-buttons.png"));

  stage->removeChildren();
  L::LNum = 1;
  stage->addChild(make<SelectDialog>(std::vector<SelectDialog::Func>{[] {}, nullptr},
                                     SelectDialog::Texts{"Buy", "Sell"},
                                     SelectDialog::Texts{"What will you do with the sword?", "Nothing to sell."}));
  ASSERT_TRUE(Renderer::writePng(r.renderToImage(*stage), std::string(prefix) + "-select.png"));
  stage->removeChildren();
  stage->addChild(make<Select2YNDialog>("Return to the title? The run stays saved.", [] {}));
  ASSERT_TRUE(Renderer::writePng(r.renderToImage(*stage), std::string(prefix) + "-yesno.png"));
  stage->removeChildren();
  std::vector<SelectDialogLangage::Func> f(9, [] {});
  f[2] = nullptr;
  stage->addChild(make<SelectDialogLangage>(f, std::vector<std::string>{"Choose a language.", "", "", "", "", "", "", "",
                                                                        "Found a translation mistake?"}));
  ASSERT_TRUE(Renderer::writePng(r.renderToImage(*stage), std::string(prefix) + "-language.png"));
  stage->removeChildren();
  L::LNum = 0;
  stage->addChild(make<SelectInputDialog>([](const std::string&) {}, "ランキングに登録する名前を入力してください", 10, "勇者"));
  ASSERT_TRUE(Renderer::writePng(r.renderToImage(*stage), std::string(prefix) + "-input.png"));
}
