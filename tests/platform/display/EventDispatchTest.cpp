/*
 * Checks how listeners are stored, ordered and called when an event is dispatched at one object,
 * bubbles through its ancestors, or is broadcast to objects on and off the stage. Handlers append
 * strings to the shared g_log, and the tests compare its contents, so both the calls made and
 * their order count. Several tests change the tree, the listener list or object lifetimes from
 * inside a handler, which shows what a dispatch fixes before it runs. Broadcast registrations are
 * not tied to one target, so tests that make them remove them or let their owners die.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace zen {
namespace {

std::vector<std::string> g_log;

// Each handler writes the tag, a marker for the method where needed, and the event type: "a:ping"
// comes from onEvent and "a:other:ping" from onOther. One entry therefore tells both the owner and
// the method that ran.
class Recorder : public Sprite {
 public:
  explicit Recorder(std::string tag) : tag(std::move(tag)) {}
  void onEvent(Event& e) { g_log.push_back(tag + ":" + e.type()); }
  void onOther(Event& e) { g_log.push_back(tag + ":other:" + e.type()); }
  void onMouse(MouseEvent& e) { g_log.push_back(tag + ":mouse:" + e.type()); }
  std::string tag;
};

class EventDispatch : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, but g_log is a global: without this, entries from
  // one test would lead the next one's log.
  void SetUp() override { g_log.clear(); }
};

TEST_F(EventDispatch, MemberListenerIdentityIsOwnerAndMethod) {
  auto a = make<Recorder>("a");
  auto b = make<Recorder>("b");
  a->addEventListener("ping", a.get(), &Recorder::onEvent);
  a->addEventListener("ping", a.get(), &Recorder::onEvent);  // same listener: one call
  a->addEventListener("ping", b.get(), &Recorder::onEvent);  // other owner: its own listener
  a->addEventListener("ping", a.get(), &Recorder::onOther);  // other method: its own listener
  a->dispatchEvent("ping");
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:ping", "b:ping", "a:other:ping"}));
  g_log.clear();
  // One removal is enough although the same add was made twice, because the repeat was never
  // stored. The listeners that differ in owner or method stay.
  a->removeEventListener("ping", a.get(), &Recorder::onEvent);
  a->removeEventListener("pong", b.get(), &Recorder::onEvent);  // wrong type: nothing
  a->dispatchEvent("ping");
  EXPECT_EQ(g_log, (std::vector<std::string>{"b:ping", "a:other:ping"}));
}

TEST_F(EventDispatch, TypedHandlersOnlyReceiveTheirEventClass) {
  auto a = make<Recorder>("a");
  a->addEventListener(MouseEvent::CLICK, a.get(), &Recorder::onMouse);
  a->dispatchEvent(MouseEvent::CLICK);  // a plain Event of that type
  EXPECT_TRUE(g_log.empty());
  // The type string is the same as in the dispatch above; only the C++ class of the event differs,
  // and that decides whether onMouse runs.
  MouseEvent e(MouseEvent::CLICK, true, 1, 2, false);
  a->dispatchEvent(e);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:mouse:click"}));
}

TEST_F(EventDispatch, BubblesTargetFirstThenAncestorsAndStops) {
  auto root = make<Recorder>("root");
  auto mid = make<Recorder>("mid");
  auto leaf = make<Recorder>("leaf");
  root->addChild(mid);
  mid->addChild(leaf);
  for (auto* r : {root.get(), mid.get(), leaf.get()}) r->addEventListener("ev", r, &Recorder::onEvent);
  std::vector<int> phases;
  std::vector<EventDispatcher*> currents;
  // The probe sits on the middle object, so it sees an event on its way up: the current target is
  // mid while the target stays leaf.
  mid->addEventListener("ev", "probe", [&](Event& e) {
    phases.push_back(e.eventPhase());
    currents.push_back(e.currentTarget());
    EXPECT_EQ(e.target(), leaf.get());
  });
  Event bubbling("ev", true);
  leaf->dispatchEvent(bubbling);
  EXPECT_EQ(g_log, (std::vector<std::string>{"leaf:ev", "mid:ev", "root:ev"}));
  EXPECT_EQ(phases, std::vector<int>{Event::BUBBLING_PHASE});
  EXPECT_EQ(currents, std::vector<EventDispatcher*>{mid.get()});

  g_log.clear();
  Event flat("ev", false);
  leaf->dispatchEvent(flat);
  EXPECT_EQ(g_log, (std::vector<std::string>{"leaf:ev"}));

  // stopPropagation lets the current object's other listeners finish;
  // stopImmediatePropagation does not.
  g_log.clear();
  // The event still climbs from leaf to mid, but root, which logged in the first dispatch, is no
  // longer reached.
  mid->addEventListener("ev", "stop", [](Event& e) { e.stopPropagation(); });
  Event e2("ev", true);
  leaf->dispatchEvent(e2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"leaf:ev", "mid:ev"}));
  g_log.clear();
  mid->removeEventListener("ev", "stop");
  leaf->addEventListener("ev", "stopNow", [](Event& e) { e.stopImmediatePropagation(); });
  // Removing and adding again moves this listener to the end of leaf's list. Left in its old place
  // it would run before stopNow and log "leaf:ev".
  leaf->removeEventListener("ev", leaf.get(), &Recorder::onEvent);
  leaf->addEventListener("ev", leaf.get(), &Recorder::onEvent);  // now after stopNow
  Event e3("ev", true);
  leaf->dispatchEvent(e3);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(EventDispatch, ListenerListIsFixedWhenAnObjectsTurnStarts) {
  auto a = make<Recorder>("a");
  auto b = make<Recorder>("b");
  // The first listener removes the third and adds a fourth: the third is not called, the
  // fourth waits for the next dispatch.
  a->addEventListener("ev", "first", [&](Event&) {
    g_log.push_back("first");
    a->removeEventListener("ev", b.get(), &Recorder::onEvent);
    a->addEventListener("ev", a.get(), &Recorder::onEvent);
  });
  a->addEventListener("ev", "second", [&](Event&) { g_log.push_back("second"); });
  a->addEventListener("ev", b.get(), &Recorder::onEvent);
  a->dispatchEvent("ev");
  EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second"}));
  g_log.clear();
  // "first" runs again here, but its removal finds nothing and its add repeats a listener already
  // there, so "a:ev" appears once.
  a->dispatchEvent("ev");
  EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second", "a:ev"}));
}

TEST_F(EventDispatch, BubblingPathIsFixedAtDispatchStart) {
  auto root = make<Recorder>("root");
  auto other = make<Recorder>("other");
  auto leaf = make<Recorder>("leaf");
  root->addChild(leaf);
  root->addEventListener("ev", root.get(), &Recorder::onEvent);
  // This listener is here to expose a path rebuilt after the move: the log would then hold
  // "other:ev".
  other->addEventListener("ev", other.get(), &Recorder::onEvent);
  // The target moves to another parent in its own handler; the event still goes to the
  // parent it had when the dispatch began.
  leaf->addEventListener("ev", "move", [&](Event&) { other->addChild(leaf); });
  Event e("ev", true);
  leaf->dispatchEvent(e);
  EXPECT_EQ(g_log, (std::vector<std::string>{"root:ev"}));
  EXPECT_EQ(leaf->parent(), other.get());
}

// Gives up both of its owners, the parent's child list and the pointer behind holder, while its
// handler is running. holder must be set before the event is sent, since onEvent uses it without a
// null check. The destructor logs, which places the moment of destruction among the other
// handlers' entries.
class SelfRemover : public Sprite {
 public:
  std::shared_ptr<Sprite>* holder = nullptr;
  bool ranToEnd = false;
  std::string tagAfterDrop;
  void onEvent(Event&) {
    if (parent()) parent()->removeChild(this);
    holder->reset();  // the last owner lets go inside the handler
    tagAfterDrop = name();  // still alive: the dispatch holds it
    ranToEnd = true;
  }
  ~SelfRemover() override { g_log.push_back("destroyed"); }
};

TEST_F(EventDispatch, ObjectDroppedInItsOwnHandlerLivesUntilTheDispatchEnds) {
  auto root = make<Recorder>("root");
  std::shared_ptr<Sprite> holder;
  auto victim = make<SelfRemover>();
  victim->setName("victim");
  victim->holder = &holder;
  // A raw pointer is needed to start the dispatch, because the test's own shared_ptr is released
  // first.
  SelfRemover* raw = victim.get();
  holder = victim;
  root->addChild(victim);
  victim->addEventListener("ev", raw, &SelfRemover::onEvent);
  root->addEventListener("ev", "after", [&](Event&) {
    g_log.push_back("root");
  });
  // From here holder and root's child list own the object. The handler drops both, so nothing but
  // the running dispatch can keep it alive after that.
  victim.reset();
  Event e("ev", true);
  raw->dispatchEvent(e);
  // Destroyed after the whole dispatch, bubbling to the parent fixed at its start included.
  EXPECT_EQ(g_log, (std::vector<std::string>{"root", "destroyed"}));
  EXPECT_EQ(root->numChildren(), 0);
}

TEST_F(EventDispatch, DestroyedOwnersAreNeverCalled) {
  auto a = make<Recorder>("a");
  {
    // This owner registers on an object that outlives it and for a broadcast, and removes neither.
    // Its destruction alone must silence both.
    auto listener = make<Recorder>("gone");
    a->addEventListener("ev", listener.get(), &Recorder::onEvent);
    listener->addEventListener(Event::ENTER_FRAME, listener.get(), &Recorder::onEvent);
  }
  a->dispatchEvent("ev");
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  EXPECT_TRUE(g_log.empty());

  // An owner that is not held by a shared_ptr is watched as well.
  struct Plain : ListenerOwner {
    void on(Event&) { g_log.push_back("plain"); }
  };
  {
    Plain p;
    a->addEventListener("ev", &p, &Plain::on);
    a->dispatchEvent("ev");
  }
  // p has left its scope, so the log keeps just the entry from the dispatch inside the block.
  a->dispatchEvent("ev");
  EXPECT_EQ(g_log, std::vector<std::string>{"plain"});
}

TEST_F(EventDispatch, EnterFrameIsABroadcastInRegistrationOrder) {
  auto stage = make<Stage>();
  auto onStage = make<Recorder>("on");
  auto offStage = make<Recorder>("off");
  stage->addChild(onStage);
  // The registrations alternate between the two objects, off, on, off, so the expected log shows
  // one order across objects instead of one group per object. It also shows that being off the
  // stage does not matter.
  offStage->addEventListener(Event::ENTER_FRAME, offStage.get(), &Recorder::onEvent);
  onStage->addEventListener(Event::ENTER_FRAME, onStage.get(), &Recorder::onEvent);
  offStage->addEventListener(Event::ENTER_FRAME, offStage.get(), &Recorder::onOther);
  // A listener added during the broadcast waits for the next frame.
  onStage->addEventListener(Event::ENTER_FRAME, "adder", [&](Event&) {
    stage->addEventListener(Event::ENTER_FRAME, "late", [](Event&) { g_log.push_back("late"); });
  });
  stage->tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"off:enterFrame", "on:enterFrame",
                                              "off:other:enterFrame"}));
  g_log.clear();
  onStage->removeEventListener(Event::ENTER_FRAME, "adder");
  stage->tick();
  EXPECT_EQ(g_log.back(), "late");
  // The three Recorder listeners plus "late", which comes last because it was registered last.
  EXPECT_EQ(g_log.size(), 4u);
  stage->removeEventListener(Event::ENTER_FRAME, "late");
  offStage->removeAllEventListeners();
  onStage->removeAllEventListeners();
  // removeAllEventListeners must also clear an object's broadcast registrations, or this count
  // would stay above zero.
  EXPECT_EQ(EventDispatcher::broadcastListenerCount(Event::ENTER_FRAME), 0u);
}

TEST_F(EventDispatch, ActivateAndDeactivateReachEveryListener) {
  auto stage = make<Stage>();
  auto a = make<Recorder>("a");  // not on the stage
  a->addEventListener(Event::DEACTIVATE, a.get(), &Recorder::onEvent);
  a->addEventListener(Event::ACTIVATE, a.get(), &Recorder::onEvent);
  // The listener has no parent and is not below the stage, so both calls have to reach it by
  // broadcast, in the order they are made.
  stage->deactivate();
  EXPECT_FALSE(stage->active());
  stage->activate();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:deactivate", "a:activate"}));
}

TEST_F(EventDispatch, ListenerRemovingAnotherObjectsBroadcastListener) {
  auto a = make<Recorder>("a");
  auto b = make<Recorder>("b");
  a->addEventListener(Event::ENTER_FRAME, "killer", [&](Event&) {
    g_log.push_back("killer");
    // The killer was registered first and so runs first. b's listener was already registered when
    // the broadcast began, and is skipped because its owner died in between.
    b.reset();  // b and its listener go away mid-broadcast
  });
  b->addEventListener(Event::ENTER_FRAME, b.get(), &Recorder::onEvent);
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(g_log, std::vector<std::string>{"killer"});
  // The killer captures this test's locals by reference, so it must not stay registered for a
  // later broadcast.
  a->removeAllEventListeners();
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

TEST_F(EventDispatch, NewOwnerAtADeadOwnersAddressRegistersAfresh) {
  auto a = make<Recorder>("a");
  struct Plain : ListenerOwner {
    void on(Event&) { g_log.push_back("plain"); }
  };
  // The same storage, reused: the first owner never removed its listener.
  alignas(Plain) unsigned char storage[sizeof(Plain)];
  Plain* p1 = std::construct_at(reinterpret_cast<Plain*>(storage));
  a->addEventListener("ev", p1, &Plain::on);
  std::destroy_at(p1);
  Plain* p2 = std::construct_at(reinterpret_cast<Plain*>(storage));
  // The test rests on this: with two different addresses the second add would be an ordinary new
  // listener and prove nothing.
  ASSERT_EQ(static_cast<void*>(p1), static_cast<void*>(p2));
  // Address and method match the dead owner's entry. Were this add taken for a repeat of it, the
  // log would be empty; were the dead entry still called, "plain" would appear twice.
  a->addEventListener("ev", p2, &Plain::on);
  a->dispatchEvent("ev");
  EXPECT_EQ(g_log, std::vector<std::string>{"plain"});
  // An object built in raw storage is not destroyed when the buffer goes out of scope, so it is
  // ended by hand.
  std::destroy_at(p2);
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

// A screen made per use and dropped by its hub from inside its own frame handler.
struct Hub {
  // Once the test resets its own pointer, this is the owner that keeps the screen alive between
  // frames.
  std::shared_ptr<Sprite> title;
};

class TitleScreen : public Sprite {
 public:
  // The hub is held by raw pointer because it owns the screen: it must outlive it, and a
  // shared_ptr back to it would form a cycle.
  explicit TitleScreen(Hub* hub) : hub(hub) {}
  void TitleEEF(Event&) {
    // Takes out the very listener that is running; the call in progress still goes on to its end.
    removeEventListener(Event::ENTER_FRAME, this, &TitleScreen::TitleEEF);
    hub->title.reset();
    g_log.push_back("after reset " + name());  // members still usable here
  }
  ~TitleScreen() override { g_log.push_back("destroyed"); }
  Hub* hub;
};

TEST_F(EventDispatch, ScreenDroppedByItsHubInsideItsFrameHandlerFinishesFirst) {
  Hub hub;
  auto t = make<TitleScreen>(&hub);
  t->setName("title");
  t->addEventListener(Event::ENTER_FRAME, t.get(), &TitleScreen::TitleEEF);
  hub.title = t;
  t.reset();
  // The broadcast has to hold the screen while its handler runs, as dispatchEvent does for its
  // target. "destroyed" therefore follows the handler's own entry.
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(g_log, (std::vector<std::string>{"after reset title", "destroyed"}));
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(g_log.size(), 2u);
}

}  // namespace
}  // namespace zen
