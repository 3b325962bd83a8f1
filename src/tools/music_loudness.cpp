// Writes the table of every music piece's loudest sample (MusicLoudness.h) as a source file,
// at build time: each piece is composed and synthesised once here, by the same code the game
// plays it with, so the game scales a piece without making it whole.
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/sounds/MusicPieces.h"
#include "assets/style/Composer.h"
#include "assets/style/SongStream.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zenfall-loudness FILE.cpp\n");
    return 2;
  }
  const std::string tmp = std::string(argv[1]) + ".tmp";
  {
    std::ofstream out(tmp);
    out << "// Written by zenfall-loudness when the game is built; not edited by hand.\n"
           "#include \"assets/sounds/MusicLoudness.h\"\n\n"
           "namespace zen {\n\n"
           "const std::vector<MusicLoudness>& musicLoudnessTable() {\n"
           "  static const std::vector<MusicLoudness> table = {\n";
    for (const zen::MusicPiece& p : zen::musicPieces()) {
      const auto score = zen::SongStream::score(zen::Composer::compose(p.mood, p.name));
      char exact[64];
      // A hexadecimal literal: the very float, with no rounding on the way back.
      std::snprintf(exact, sizeof exact, "%af", double(score->loudest));
      out << "      {\"" << p.name << "\", " << exact << "},\n";
    }
    out << "  };\n  return table;\n}\n\n}  // namespace zen\n";
    if (!out.flush()) {
      std::fprintf(stderr, "zenfall-loudness: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[1]) != 0) {
    std::fprintf(stderr, "zenfall-loudness: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
