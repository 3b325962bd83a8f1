#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace zen {
namespace {

std::vector<std::string> g_log;

class Recorder : public Sprite {
 public:
  explicit Recorder(std::string tag) : tag(std::move(tag)) {}
  void onEvent(Event& e) { g_log.push_back(tag + ":" + e.type()); }
  void onMouse(MouseEvent& e) { g_log.push_back(tag + ":" + e.type() + "@" + std::to_string(int(e.localX))); }
  std::string tag;
};

TEST(EventDispatch, MemberListenerIdentityMakesRegistrationIdempotent) {
  g_log.clear();
  auto a = make<Recorder>("a");
  a->addEventListener("ping", a.get(), &Recorder::onEvent);
  a->addEventListener("ping", a.get(), &Recorder::onEvent);
  a->dispatchEvent("ping");
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:ping"}));
  a->removeEventListener("ping", a.get(), &Recorder::onEvent);
  a->dispatchEvent("ping");
  EXPECT_EQ(g_log.size(), 1u);
}

}  // namespace
}  // namespace zen
