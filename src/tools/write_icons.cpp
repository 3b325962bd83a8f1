// Writes the game's icon at every size the desktop is given, for the install:
// <dir>/<size>/zenfall.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/icon/AppIcon.h"
#include "platform/render/Renderer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zenfall-icons DIR\n");
    return 2;
  }
  for (int size : zen::AppIcon::kSizes) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / std::to_string(size);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "zenfall.png").string();
    if (!zen::Renderer::writePng(zen::AppIcon::atSize(size), file)) {
      std::fprintf(stderr, "zenfall-icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
