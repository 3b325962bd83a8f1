/*
 * Opens each kind of dialog, sends pointer events through the stage and checks placement, labels,
 * callbacks and removal. The fixture points the static sound hooks at one counter, so a test can
 * tell whether a press was accepted. Those hooks outlive a test and are therefore cleared after
 * it. Language and screen height are shared state too, and where a test changes them it does so
 * before constructing the dialog that depends on them.
 */
#include "ToolkitFixture.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/SelectDialogLangage.h"
#include "toolkit/SelectInputDialog.h"
#include "toolkit/SelectInputDialog2.h"

using namespace zen;
using zen::test::ToolkitTest;

class DialogTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    sounds = 0;
    // The three classes each get the hook assigned because a press on one dialog type is counted
    // through that type's own name. The lambda holds this fixture's address, so it must not stay
    // installed after the test.
    SelectDialog::OkSeFunc = Select1Dialog::OkSeFunc = Select2YNDialog::OkSeFunc = [this] { ++sounds; };
  }
  void TearDown() override {
    // The next test runs on a new fixture object, and a hook left here would count into the
    // destroyed one.
    SelectDialog::OkSeFunc = Select1Dialog::OkSeFunc = Select2YNDialog::OkSeFunc = nullptr;
    ToolkitTest::TearDown();
  }
  // A button may have no text field; it then reads as an empty label instead of being
  // dereferenced.
  std::string label(const BlButton& b) { return b.TF ? b.TF->text() : ""; }
  int sounds = 0;
};

TEST_F(DialogTest, SelectDialogLayoutOfTwoButtons) {
  auto d = stage->addChild(make<SelectDialog>(std::vector<SelectDialog::Func>{[] {}, [] {}},
                                              SelectDialog::Texts{"A", "B"}, SelectDialog::Texts{}));
  ASSERT_EQ(d->buttons().size(), 2u);
  EXPECT_EQ(d->buttons()[0]->x(), 89);
  // The buttons step by 74, from 14 to 88, and the panel ends 72 below the top of the last one: 88
  // + 72 = 160.
  EXPECT_EQ(d->buttons()[0]->y(), 14);
  EXPECT_EQ(d->buttons()[1]->y(), 88);
  EXPECT_EQ(d->buttons()[0]->sw, 268);
  EXPECT_EQ(d->panelHeight(), 160);
  EXPECT_EQ(d->panel()->x(), 96);
  // The panel takes 40 % of the free height less 20: (960 - 160) * 0.4 - 20 = 300, well above the
  // minimum of 120.
  EXPECT_EQ(d->panel()->y(), 300);
  // The dimmer covers the screen: nothing beneath can be pressed.
  EXPECT_EQ(stage->hitTarget(5, 5), d.get());
}

TEST_F(DialogTest, AChoiceRunsCallbackThenSoundThenRemoval) {
  std::vector<std::string> order;
  // This replaces the counting hook so that sound and callback write into one list and their order
  // can be compared. TearDown removes it again.
  SelectDialog::OkSeFunc = [&] { order.push_back("sound"); };
  // Declared before the dialog is made so that the callback can capture it by reference. It is
  // filled by the time a tap runs the callback.
  std::shared_ptr<SelectDialog> d;
  d = stage->addChild(make<SelectDialog>(
      std::vector<SelectDialog::Func>{[&] { order.push_back(d->parent() ? "call-attached" : "call-detached"); },
                                      nullptr},
      SelectDialog::Texts{"Go", "Never"}, SelectDialog::Texts{"Question?"}));
  auto greyed = d->buttons()[1];
  tapCentre(*greyed);  // no callback: greyed, the dialog stays
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(d->parent(), stage.get());
  tapCentre(*d->buttons()[0]);
  // The callback must still find the dialog on the stage, so removal comes last, after the sound.
  EXPECT_EQ(order, (std::vector<std::string>{"call-attached", "sound"}));
  EXPECT_EQ(d->parent(), nullptr);
  EXPECT_TRUE(d->closed());
}

TEST_F(DialogTest, TallDialogsStopAtTheirTopMargin) {
  SelectDialog::Texts labels(9, std::optional<std::string>("X"));
  auto d = make<SelectDialog>(std::vector<SelectDialog::Func>(9, [] {}), labels, SelectDialog::Texts{});
  // With the 74 step, nine buttons reach 14 + 8 * 74 + 72 = 678. The formula would give (960 -
  // 678) * 0.4 - 20 = 92.8, so the minimum of 120 takes over.
  EXPECT_EQ(d->panel()->y(), 120);
  // Only the dialog constructed after this call is expected to follow the new height.
  Const::setAppHForTest(1080);
  auto tall = make<SelectDialog>(std::vector<SelectDialog::Func>{[] {}}, SelectDialog::Texts{"X"},
                                 SelectDialog::Texts{});
  EXPECT_DOUBLE_EQ(tall->panel()->y(), (1080 - tall->panelHeight()) * 0.4 - 20);
}

TEST_F(DialogTest, DefaultLabelsFollowTheLanguage) {
  L::LNum = 1;
  Select1Dialog en("Saved.", nullptr);
  EXPECT_EQ(label(*en.button()), "OK");
  // A label passed by the caller wins over the language default, here a Japanese one while the
  // language is English.
  Select1Dialog other("Saved.", nullptr, "閉じる");
  EXPECT_EQ(label(*other.button()), "閉じる");
  Select2YNDialog yn("Sure?");
  EXPECT_EQ(label(*yn.yesButton()), "OK");
  EXPECT_EQ(label(*yn.noButton()), "NO");
  L::LNum = 0;
  Select1Dialog ja("保存しました", nullptr);
  EXPECT_EQ(label(*ja.button()), "はい");
}

TEST_F(DialogTest, OneButtonClosesWithoutCallbackAndPlaysTheHook) {
  // Without a callback this button still works, unlike the yes button of the yes/no dialog,
  // because it is the only way out.
  auto d = stage->addChild(make<Select1Dialog>("Hello"));
  tapCentre(*d->button());
  EXPECT_EQ(d->parent(), nullptr);
  EXPECT_EQ(sounds, 1);
}

TEST_F(DialogTest, YesNoWithoutCallbacks) {
  auto d = stage->addChild(make<Select2YNDialog>("Sure?"));
  // A missing yes callback greys the button, while a missing no callback still lets the dialog
  // close. The single sound at the end belongs to the no button, so the greyed tap was silent.
  EXPECT_FALSE(d->yesButton()->mouseEnabled());
  tapCentre(*d->yesButton());
  EXPECT_EQ(d->parent(), stage.get());
  tapCentre(*d->noButton());
  EXPECT_EQ(d->parent(), nullptr);
  EXPECT_EQ(sounds, 1);
}

TEST_F(DialogTest, ACallbackMayOpenTheNextDialog) {
  // Kept outside the callback so that the second dialog can be compared and pressed after the
  // first has gone.
  std::shared_ptr<Select1Dialog> next;
  auto first = stage->addChild(make<Select2YNDialog>("Sure?", [&] {
    next = stage->addChild(make<Select1Dialog>("Done"));
  }));
  tapCentre(*first->yesButton());
  // The new dialog is added while the first is still attached. The first must then remove itself
  // and leave the newcomer alone.
  ASSERT_EQ(stage->numChildren(), 1);
  EXPECT_EQ(stage->getChildAt(0), next);
  tapCentre(*next->button());
  EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(DialogTest, LanguageChooserDependsOnTheCurrentLanguage) {
  // Slot 0 is the close button and language n has slot n + 1, so a null slot 1 greys Japanese (0)
  // and a null slot 6 greys Spanish (5).
  auto all = [](int skip) {
    std::vector<SelectDialogLangage::Func> f(9, [] {});
    f[skip] = nullptr;
    return f;
  };
  L::LNum = 0;
  auto ja = stage->addChild(make<SelectDialogLangage>(all(1), std::vector<std::string>{"言語"}));
  // Nine callbacks are passed, yet Japanese gets eight buttons: the correction form is left out.
  ASSERT_EQ(ja->buttons().size(), 8u);
  EXPECT_EQ(label(*ja->buttons()[0]), "閉じる");
  EXPECT_FALSE(ja->buttons()[1]->mouseEnabled());
  EXPECT_GE(ja->panel()->y(), 110);

  L::LNum = 5;
  int chosen = 0;
  auto f = all(6);
  f[2] = [&] { chosen = 2; };
  // A choice has to work with no sound hook installed; the counter then stays at 0.
  SelectDialogLangage::OkSeFunc = nullptr;
  auto es = stage->addChild(make<SelectDialogLangage>(f, std::vector<std::string>{"Idioma", "", "", "", "", "", "", "", "¿Errores?"}));
  ASSERT_EQ(es->buttons().size(), 9u);
  EXPECT_EQ(label(*es->buttons()[0]), "CERRAR");
  EXPECT_EQ(label(*es->buttons()[8]), "Corrección");
  EXPECT_FALSE(es->buttons()[6]->mouseEnabled());
  EXPECT_EQ(label(*es->buttons()[7]), "Bahasa Indonesia");
  EXPECT_EQ(es->buttons()[7]->x(), 16);
  EXPECT_EQ(es->buttons()[2]->x(), 277);
  // Button 7 is the seventh language, in row 6 / 2 = 3 of the left column, so it lies 3 * 68 = 204
  // below button 1.
  EXPECT_EQ(es->buttons()[7]->y() - es->buttons()[1]->y(), 204);
  tapCentre(*es->buttons()[2]);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(es->parent(), nullptr);
}

// Modal in both heights: whatever lies beneath, every corner of the screen hits the dialog,
// and a release over a button chooses it wherever the press began.
TEST_F(DialogTest, EveryDialogCoversTheWholeScreenInBothHeights) {
  for (int h : {960, 1080}) {
    Const::setAppHForTest(h);
    stage->setSize(640, h);
    // This button fills the screen and would be the target wherever a dialog let a press through.
    auto beneath = stage->addChild(make<BlButton>(0, 0, 640, h));
    // The dialogs are made anew for each height, after it is set, because their layout depends on
    // it.
    std::vector<std::shared_ptr<Sprite>> dialogs = {
        make<SelectDialog>(std::vector<SelectDialog::Func>{[] {}}, SelectDialog::Texts{"A"}, SelectDialog::Texts{}),
        make<Select1Dialog>("Hello"),
        make<Select2YNDialog>("Sure?"),
        make<SelectDialogLangage>(std::vector<SelectDialogLangage::Func>(9, [] {}), std::vector<std::string>{"x"}),
        make<SelectInputDialog>([](const std::string&) {}, "Name", 10),
        make<SelectInputDialog2>([](const std::string&) {}, "Fix", 512),
    };
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
      stage->addChild(dialogs[i]);
      // The points lie just inside the four corners. Even an input dialog, whose own origin is
      // away from the screen's corner, has to be hit there.
      for (auto [x, y] : {std::pair{1.0, 1.0}, {638.0, 1.0}, {1.0, h - 2.0}, {638.0, h - 2.0}})
        EXPECT_EQ(stage->hitTarget(x, y), dialogs[i].get()) << h << " dialog " << i << " at " << x << "," << y;
      // Removed before the next one is added, so that each dialog is tested directly over the
      // button.
      stage->removeChild(dialogs[i]);
    }
    auto one = stage->addChild(make<Select1Dialog>("Hello", nullptr));
    Rect b = one->button()->getRect(nullptr);
    stage->pointerDown(1, 1);
    stage->pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(one->parent(), nullptr) << h;
    stage->removeChild(beneath);
  }
}
