/*
 * Checks that a GL renderer name is sorted into CPU rasteriser or graphics driver.
 */
#include <gtest/gtest.h>

#include "platform/app/SoftwareGl.h"

namespace zen {
namespace {

TEST(SoftwareGl, TellsCpuRasterisersFromGraphicsDrivers) {
  struct Case {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"Mesa OffScreen softpipe", true},
      {"Software Rasterizer", true},
      {"SWRAST", true},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  // The AMD name also contains LLVM, so that word alone must not decide; SWRAST counts in
  // capitals, and an empty name is not software.
  for (const auto& c : cases) EXPECT_EQ(isSoftwareGl(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace zen
