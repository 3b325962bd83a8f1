#pragma once
#include <string_view>

namespace zen {

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU (a virtual X
// server, a machine without a graphics driver). Presenting through such a GL costs far more
// than copying the frame to the window directly, so the window then presents without GL.
bool isSoftwareGl(std::string_view glRenderer);

}  // namespace zen
