/*
 * Turns the command line into a LaunchParse: options to run with, or text to print and an exit
 * code. One table of options drives both the name matching and the help text, and small strict
 * parsers check the values. The first mistake ends the parse with a usage error, so what was read
 * before it is dropped. Parsing leaves LaunchOptions::current() alone; App::run stores the options
 * there once they are accepted, before the services that read them are made.
 */
#include "platform/app/LaunchOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/base/ShownText.h"
#include "platform/device/DeviceInfo.h"

namespace zen {
namespace {

// Dates hold milliseconds within 100,000,000 days of 1970, as the clock's calendar does.
constexpr double kClockLimitMs = 8.64e15;

// The whole string must be the number: "12x", " 12" and "+12" fail, and so does a value too large
// for T. A failure may still have written out ("12x" leaves 12 there), so callers must give up on
// false.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

bool parseFrame(const std::string& s, int& out) { return parseNumber(s, out) && out >= 0; }

// For "640x960" w is 640 and h is 960. A second x, as in "640x960x2", stays in the height's text
// and makes it fail.
bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  if (!parseNumber(s.substr(0, x), w) || !parseNumber(s.substr(x + 1), h)) return false;
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// A language as people write it: "zh", "pt-BR", "zh_CN.UTF-8", "sr@latin", "zh-Hant".
bool wellFormedLanguage(const std::string& s) {
  // Without a '.' or '@' the search gives npos, and substr then keeps the whole string.
  const std::string base = s.substr(0, s.find_first_of(".@"));
  std::size_t i = 0;
  while (i < base.size() && std::isalpha(static_cast<unsigned char>(base[i]))) ++i;
  if (i < 2 || i > 3) return false;
  while (i < base.size()) {
    if (base[i] != '-' && base[i] != '_') return false;
    // Steps over the separator, so a trailing one ("zh-") leaves an empty part and is refused by
    // the length check.
    std::size_t j = ++i;
    while (j < base.size() && std::isalnum(static_cast<unsigned char>(base[j]))) ++j;
    if (j - i < 2 || j - i > 8) return false;
    i = j;
  }
  // The loop above saw just the part before '.' or '@'; this covers the rest, such as the "UTF-8"
  // of "zh_CN.UTF-8".
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.' && c != '@') return false;
  return true;
}

enum class Id { Help, Version, Verbose, DataDir, Lang, Headless, Frames, Seed, Clock, Input, Screenshot, Window };

struct Option {
  Id id;
  const char* name;  // without the dashes
  const char* value;  // the value's name in the help, nullptr for a flag
  bool testing;       // listed under the testing heading
  const char* help;
};

// The help lists the options in this order. A new row also needs a case in parseLaunchOptions, in
// the flag switch or the value switch, or the option is accepted and does nothing. A new name can
// also make a prefix ambiguous that worked before.
const Option kOptions[] = {
    {Id::DataDir, "data-dir", "DIR", false, "keep the save in DIR"},
    {Id::Lang, "lang", "LANG", false, "play in LANG (ja, en, zh_TW.UTF-8 ...)"},
    {Id::Verbose, "verbose", nullptr, false, "write the developer trace to standard error"},
    {Id::Help, "help", nullptr, false, "display this help and exit"},
    {Id::Version, "version", nullptr, false, "output version information and exit"},
    {Id::Headless, "headless", nullptr, true, "no window and no audio device (needs --frames)"},
    {Id::Frames, "frames", "N", true, "run N ticks, then quit"},
    {Id::Seed, "seed", "S", true, "seed the random source"},
    {Id::Clock, "clock", "MS", true, "fix the clock at MS, stepping it each tick"},
    {Id::Input, "input", "FILE", true, "replay lines of FRAME down|move|up X Y"},
    {Id::Screenshot, "screenshot-at", "F:FILE", true, "write a PNG of the stage after tick F"},
    {Id::Window, "window", "WxH", true, "the screen size reported (default 640x960)"},
};

// App::run prints err and returns exitCode, as run is not set here.
LaunchParse usageError(const std::string& message) {
  LaunchParse p;
  p.exitCode = 2;
  p.err = "zenfall: " + message + "\n" + kTryHelp + "\n";
  return p;
}

std::string helpLine(const Option& o) {
  std::string left = std::string("      --") + o.name;
  // As wide as "      --help", so the long names stay in one column.
  if (o.id == Id::Help) left = "  -h, --help";
  if (o.value) left += std::string(" ") + o.value;
  // Two spaces at least between an option and its text, the texts in one column.
  if (left.size() + 2 <= 31) left.resize(31, ' ');
  else left += "  ";
  return left + o.help + "\n";
}

}  // namespace

LaunchOptions& LaunchOptions::current() {
  static LaunchOptions o;
  return o;
}

std::string launchUsage() {
  std::string u =
      "Usage: zenfall [OPTION]...\n"
      "Plays Zenfall in a window.\n"
      "\n";
  for (const auto& o : kOptions)
    if (!o.testing) u += helpLine(o);
  u += "\nTesting and tools (no window with --headless):\n";
  for (const auto& o : kOptions)
    if (o.testing) u += helpLine(o);
  u += "\n"
       "Long options may be shortened to any unambiguous prefix.\n"
       "The trace also goes to standard error when ZENFALL_TRACE=1 is set.\n"
       "The save is kept in $XDG_DATA_HOME/zenfall unless --data-dir says otherwise.\n"
       "Exit status: 0 done, 1 a failure while running, 2 a command-line mistake.\n";
  return u;
}

std::string launchVersion() {
  return std::string("zenfall ") + ZEN_APP_VERSION +
         "\n"
         "Copyright (C) 2026 The Zenfall developers.\n"
         "License: proprietary; all rights reserved.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

LaunchParse parseLaunchOptions(const std::vector<std::string>& args) {
  LaunchParse p;
  LaunchOptions& o = p.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      if (i + 1 < args.size()) return usageError("unexpected argument '" + shownText(args[i + 1]) + "'");
      break;
    }
    const Option* opt = nullptr;
    std::string value;
    bool inlineValue = false;
    if (arg.rfind("--", 0) == 0) {
      std::string name = arg.substr(2);
      // Splits at the first '=', so a value may hold others: "--data-dir=a=b" gives "a=b".
      if (auto eq = name.find('='); eq != std::string::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
        inlineValue = true;
      }
      // An exact name wins; otherwise a prefix must name exactly one option.
      std::vector<const Option*> matches;
      for (const auto& c : kOptions) {
        if (name == c.name) {
          matches = {&c};
          break;
        }
        // Without the check for an empty name, "--=x" would be a prefix of every option. "--se"
        // finds seed alone, while "--he" finds both help and headless and is refused.
        if (!name.empty() && std::string(c.name).rfind(name, 0) == 0) matches.push_back(&c);
      }
      if (matches.empty()) return usageError("unrecognized option '--" + shownText(name) + "'");
      if (matches.size() > 1) {
        std::string all;
        for (const Option* m : matches) all += std::string(" '--") + m->name + "'";
        return usageError("option '--" + shownText(name) + "' is ambiguous; possibilities:" + all);
      }
      opt = matches[0];
    } else if (arg == "-h") {
      for (const auto& c : kOptions)
        if (c.id == Id::Help) opt = &c;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is too short for this branch and is reported as an unexpected argument.
      return usageError("invalid option -- '" + shownText(arg.substr(1, 1)) + "'");
    } else {
      return usageError("unexpected argument '" + shownText(arg) + "'");
    }
    // The full name, so messages about a shortened option still show which one was meant.
    const std::string flag = std::string("--") + opt->name;
    if (!opt->value) {
      if (inlineValue) return usageError("option '" + flag + "' doesn't allow an argument");
      switch (opt->id) {
        // Answers at once with a fresh result: arguments after it are not looked at, but a mistake
        // before it has already been reported.
        case Id::Help: {
          LaunchParse h;
          h.out = launchUsage();
          return h;
        }
        case Id::Version: {
          LaunchParse v;
          v.out = launchVersion();
          return v;
        }
        case Id::Headless: o.headless = true; break;
        case Id::Verbose: o.verbose = true; break;
        default: break;
      }
      continue;
    }
    // The next argument is taken whatever it looks like: "--data-dir --verbose" names a directory
    // "--verbose". An inline value may be empty, so the cases below check for that themselves.
    if (!inlineValue) {
      if (i + 1 >= args.size()) return usageError("option '" + flag + "' requires an argument");
      value = args[++i];
    }
    const std::string bad = "invalid value '" + shownText(value) + "' for " + flag;
    switch (opt->id) {
      case Id::Frames:
        if (!parseFrame(value, o.frames)) return usageError(bad);
        break;
      case Id::Seed: {
        uint64_t s;
        if (!parseNumber(value, s)) return usageError(bad);
        o.seed = s;
        break;
      }
      case Id::Clock: {
        double ms;
        // from_chars also reads "inf" and "nan", which are no dates. Negative values, before 1970,
        // are accepted.
        if (!parseNumber(value, ms) || !std::isfinite(ms) || std::fabs(ms) > kClockLimitMs)
          return usageError(bad + " (a date's milliseconds since 1970, at most 8.64e15 either way)");
        o.clockMs = ms;
        break;
      }
      case Id::Input:
        if (value.empty()) return usageError(bad);
        o.inputFile = value;
        break;
      case Id::Screenshot: {
        auto colon = value.find(':');
        LaunchOptions::Screenshot s;
        // "10:a:b.png" is frame 10 and path "a:b.png", as the first colon splits. An empty path is
        // refused.
        if (colon == std::string::npos || !parseFrame(value.substr(0, colon), s.frame) || colon + 1 >= value.size())
          return usageError(bad);
        s.path = value.substr(colon + 1);
        // Repeats add up here, while for the other options with a value the last one wins.
        o.screenshots.push_back(s);
        break;
      }
      case Id::Window:
        if (!parseSize(value, o.screenWidth, o.screenHeight)) return usageError(bad);
        // The size alone can't tell a requested 640x960 from the default.
        o.screenSizeGiven = true;
        break;
      case Id::DataDir:
        // App::run takes an empty dataDir to mean that the player named none, so an empty value
        // can't be let through.
        if (value.empty()) return usageError(bad);
        o.dataDir = value;
        break;
      case Id::Lang:
        if (!wellFormedLanguage(value)) return usageError(bad);
        // The same reading as the system's language, so zh_CN.UTF-8 and zh-CN mean one thing.
        o.lang = DesktopDevice::languageFromLocale(value);
        break;
      default: break;
    }
  }
  // Checked after the loop, so --headless and --frames may come in either order. A negative count
  // means --frames was not given, since parseFrame refuses one.
  if (o.headless && o.frames < 0) return usageError("--headless needs --frames N");
  // Ticks count from 0: with --frames 10 the last is 9, and a screenshot at 10 would never be
  // taken. Without --frames there is no last tick to check against.
  for (const auto& s : o.screenshots)
    if (o.frames >= 0 && s.frame >= o.frames)
      return usageError("screenshot frame " + std::to_string(s.frame) + " is past the last tick (" +
                        std::to_string(o.frames - 1) + ")");
  // Set once everything has passed; the earlier returns leave it alone, and App::run then stops
  // after printing.
  p.run = true;
  return p;
}

}  // namespace zen
