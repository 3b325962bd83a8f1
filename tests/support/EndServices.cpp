#include <gtest/gtest.h>

#include "platform/Services.h"

namespace {

// Every test program ends as the game does: the services go, and with them the threads they
// own (the background workers above all), before the program's statics are torn down.
class EndServices : public ::testing::Environment {
 public:
  void TearDown() override { zen::Services::reset(); }
};

// Google Test owns its environments.
[[maybe_unused]] ::testing::Environment* const endServices =
    ::testing::AddGlobalTestEnvironment(new EndServices);

}  // namespace
