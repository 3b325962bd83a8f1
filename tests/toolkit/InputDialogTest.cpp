/*
 * Checks the two text entry dialogs: the message with its length limit, typing up to that limit,
 * handing the text to the callback, and layout. These dialogs hold their message and input field
 * as direct children, so the fixture tells the fields apart by type. As in the other dialog tests,
 * a static sound hook feeds a counter and is cleared afterwards.
 */
#include "ToolkitFixture.h"
#include "toolkit/SelectInputDialog.h"
#include "toolkit/SelectInputDialog2.h"
#include "platform/text/Fonts.h"

using namespace zen;
using zen::test::ToolkitTest;

class InputDialogTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    sounds = 0;
    // The hook is static and captures this fixture, so TearDown has to drop it before the object
    // goes.
    SelectInputDialog::OkSeFunc = [this] { ++sounds; };
  }
  void TearDown() override {
    SelectInputDialog::OkSeFunc = nullptr;
    ToolkitTest::TearDown();
  }
  // The message is the first text field among the dialog's children.
  std::string message(const DisplayObjectContainer& d) {
    // The input field is a text field as well and is skipped by its type; otherwise the typed text
    // could be taken for the message.
    for (const auto& c : d.children())
      if (auto tf = std::dynamic_pointer_cast<TextField>(c); tf && tf->type() != TextFieldType::Input)
        return tf->text();
    return "";
  }
  int sounds = 0;
};

TEST_F(InputDialogTest, TheLengthLineFollowsTheLanguage) {
  L::LNum = 1;
  SelectInputDialog en([](const std::string&) {}, "Your name", 10);
  // The limit is added as a line of its own after the message, in the wording of the current
  // language.
  EXPECT_EQ(message(en), "Your name\nMAX length : 10");
  L::LNum = 0;
  SelectInputDialog ja([](const std::string&) {}, "名前", 10);
  EXPECT_EQ(message(ja), "名前\n最大10文字");
  EXPECT_EQ(ja.okButton()->TF->text(), "はい");

  // A long message wraps inside the dialog instead of running past it.
  SelectInputDialog longer([](const std::string&) {}, "ランキングに登録する名前を入力してください", 10);
  for (const auto& c : longer.children())
    if (auto tf = std::dynamic_pointer_cast<TextField>(c); tf && tf->type() != TextFieldType::Input) {
      // The message wraps onto two lines at this width, and the length line makes the third.
      EXPECT_DOUBLE_EQ(tf->width(), 396);
      EXPECT_EQ(tf->numLines(), 3);
    }
}

TEST_F(InputDialogTest, TheLimitHoldsAndTheTextGoesOutUnaltered) {
  // The starting value separates a callback that received empty text from one that never ran.
  std::string got = "unset";
  auto d = stage->addChild(make<SelectInputDialog>([&](const std::string& s) { got = s; }, "Name", 10, "Hero"));
  auto& tf = *d->inputField();
  EXPECT_TRUE(tf.hasFocus());
  EXPECT_EQ(tf.defaultTextFormat().font, Fonts::kDevice);
  // Typing goes in at the caret, so it is moved behind the preset text first.
  tf.caretToEnd();
  tf.insertText("abcdefghij");
  // Four of the ten places are taken by "Hero", so only the first six letters fit. Once full, an
  // insertion changes nothing and reports false.
  EXPECT_EQ(tf.text(), "Heroabcdef");
  EXPECT_FALSE(tf.insertText("k"));
  while (!tf.text().empty()) tf.backspace();
  tapCentre(*d->okButton());
  EXPECT_EQ(got, "");
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(d->parent(), nullptr);

  std::string untouched;
  auto d2 = stage->addChild(make<SelectInputDialog>([&](const std::string& s) { untouched = s; }, "Name", 10, " a b "));
  tapCentre(*d2->okButton());
  // Leading, inner and trailing spaces reach the callback as they are.
  EXPECT_EQ(untouched, " a b ");
}

TEST_F(InputDialogTest, WithoutCallbackOkIsHalfTransparentAndDead) {
  auto d = stage->addChild(make<SelectInputDialog>(nullptr, "Name", 10));
  EXPECT_DOUBLE_EQ(d->okButton()->alpha(), 0.5);
  tapCentre(*d->okButton());
  // The tap must neither close the dialog nor play the sound, since there is nobody to take the
  // text.
  EXPECT_EQ(d->parent(), stage.get());
  EXPECT_EQ(sounds, 0);
}

TEST_F(InputDialogTest, ShortDialogsGetEightMorePixels) {
  SelectInputDialog d([](const std::string&) {}, "Name", 10);
  // Message at least 48, the field's one line, 84 for the button area, 8 more under 520.
  const double field = d.inputField()->height();
  // The fraction is cut off before the fixed parts are added. A field 30.6 high gives int(78.6) =
  // 78, hence a height of 78 + 84 + 8 = 170 and a button at 78 + 8 + 12 = 98.
  EXPECT_EQ(d.dialogHeight(), int(48 + field) + 84 + 8);
  EXPECT_EQ(d.okButton()->y(), int(48 + field) + 8 + 12);
  EXPECT_DOUBLE_EQ(d.x(), 110);
}

TEST_F(InputDialogTest, LargeFormLayoutAndBack) {
  int calls = 0;
  auto d = stage->addChild(make<SelectInputDialog2>([&](const std::string&) { ++calls; }, "Fix", 512));
  EXPECT_EQ(d->dialogHeight(), 636);
  // This matches half the free height less 40: (960 - 636) / 2 - 40 = 122. On the 1080 screen the
  // same sum gives 182.
  EXPECT_DOUBLE_EQ(d->y(), 122);
  EXPECT_EQ(d->sendButton()->x(), 130);
  EXPECT_EQ(d->sendButton()->y(), 492);
  EXPECT_EQ(d->backButton()->y(), 564);
  EXPECT_EQ(d->inputField()->maxChars(), 512);
  // Going back discards the input: the callback is not run and the counter stays at 0, but the
  // dialog closes.
  tapCentre(*d->backButton());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(d->parent(), nullptr);

  Const::setAppHForTest(1080);
  SelectInputDialog2 tall([](const std::string&) {}, "Fix", 512);
  EXPECT_DOUBLE_EQ(tall.y(), 182);
}
