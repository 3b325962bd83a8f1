#include "platform/app/LaunchOptions.h"

#include <charconv>
#include <cmath>

namespace zen {
namespace {

template <class T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

bool parseFrame(const std::string& s, int& out) { return parseNumber(s, out) && out >= 0; }

bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  if (!parseNumber(s.substr(0, x), w) || !parseNumber(s.substr(x + 1), h)) return false;
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

LaunchParse usageError(const std::string& message) {
  LaunchParse p;
  p.exitCode = 2;
  p.err = "zenfall: " + message + "\n" + launchUsage();
  return p;
}

}  // namespace

LaunchOptions& LaunchOptions::current() {
  static LaunchOptions o;
  return o;
}

std::string launchUsage() {
  return "Usage: zenfall [OPTION]...\n"
         "Starts the game in a window, or runs it without one for tests and tools.\n"
         "\n"
         "      --headless             no window and no audio device\n"
         "      --frames N             run N ticks, then quit (as fast as possible when headless)\n"
         "      --seed S               seed the random source\n"
         "      --clock MS             fix the clock at MS, advancing it 1000/30 ms a tick\n"
         "      --input FILE           replay pointer events: lines of FRAME down|move|up X Y\n"
         "      --screenshot-at F:FILE write the stage to a PNG at the end of tick F (repeatable)\n"
         "      --window WxH           the screen size the device reports (default 640x960)\n"
         "      --data-dir DIR         where the save store lives\n"
         "      --lang CODE            the device language (ja, en, zh-TW, zh-CN, ko, es, id ...)\n"
         "      --help                 display this help and exit\n"
         "      --version              output version information and exit\n";
}

LaunchParse parseLaunchOptions(const std::vector<std::string>& args) {
  LaunchParse p;
  LaunchOptions& o = p.options;
  static const char* kWithValue[] = {"--frames", "--seed", "--clock", "--input", "--screenshot-at",
                                     "--window", "--data-dir", "--lang"};
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    bool inlineValue = false;
    if (flag == "--") {
      if (i + 1 < args.size()) return usageError("unexpected argument '" + args[i + 1] + "'");
      break;
    }
    if (flag.rfind("--", 0) != 0) return usageError("unexpected argument '" + flag + "'");
    if (auto eq = flag.find('='); eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inlineValue = true;
    }
    bool takesValue = false;
    for (const char* f : kWithValue) takesValue = takesValue || flag == f;
    if (flag == "--help" || flag == "--version" || flag == "--headless") {
      if (inlineValue) return usageError("option '" + flag + "' doesn't allow an argument");
      if (flag == "--help") {
        LaunchParse h;
        h.out = launchUsage();
        return h;
      }
      if (flag == "--version") {
        LaunchParse v;
        v.out = std::string("zenfall ") + ZEN_APP_VERSION + "\n";
        return v;
      }
      o.headless = true;
      continue;
    }
    if (!takesValue) return usageError("unrecognized option '" + args[i] + "'");
    if (!inlineValue) {
      if (i + 1 >= args.size()) return usageError("option '" + flag + "' requires an argument");
      value = args[++i];
    }
    const std::string bad = "invalid value '" + value + "' for " + flag;
    if (flag == "--frames") {
      if (!parseFrame(value, o.frames)) return usageError(bad);
    } else if (flag == "--seed") {
      uint64_t s;
      if (!parseNumber(value, s)) return usageError(bad);
      o.seed = s;
    } else if (flag == "--clock") {
      double ms;
      if (!parseNumber(value, ms) || !std::isfinite(ms)) return usageError(bad);
      o.clockMs = ms;
    } else if (flag == "--input") {
      if (value.empty()) return usageError(bad);
      o.inputFile = value;
    } else if (flag == "--screenshot-at") {
      auto colon = value.find(':');
      LaunchOptions::Screenshot s;
      if (colon == std::string::npos || !parseFrame(value.substr(0, colon), s.frame) ||
          colon + 1 >= value.size())
        return usageError(bad);
      s.path = value.substr(colon + 1);
      o.screenshots.push_back(s);
    } else if (flag == "--window") {
      if (!parseSize(value, o.screenWidth, o.screenHeight)) return usageError(bad);
      o.screenSizeGiven = true;
    } else if (flag == "--data-dir") {
      if (value.empty()) return usageError(bad);
      o.dataDir = value;
    } else if (flag == "--lang") {
      if (value.empty()) return usageError(bad);
      o.lang = value;
    }
  }
  if (o.headless && o.frames < 0) return usageError("--headless needs --frames N");
  for (const auto& s : o.screenshots)
    if (o.frames >= 0 && s.frame >= o.frames)
      return usageError("screenshot frame " + std::to_string(s.frame) + " is past the last tick (" +
                        std::to_string(o.frames - 1) + ")");
  p.run = true;
  return p;
}

}  // namespace zen
