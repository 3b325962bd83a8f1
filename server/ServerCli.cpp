/*
 * Turns the command line into a running server or a one-off edit of its database. runServerCli
 * answers --help and --version, then hands the arguments to rank, notice or serve, which read
 * their options through readOptions into a map and check them before opening the database. Exit
 * status 2 means wrong usage, 1 a failure while doing the work and 0 success. serve blocks the
 * stop signals, builds and binds the server, then runs it on the calling thread while a second
 * thread waits for a signal.
 */
#include "ServerCli.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "GameServer.h"
#include "scripts/Info.h"
#include "scripts/Ranking.h"

namespace zen::server {
namespace {

// The defaults named here are plain text. The real ones come from ServerOptions and from the
// Notice built in notice(), so a change there has to be copied here.
constexpr const char* kUsage =
    "Usage: zenfall-server [--listen HOST:PORT] [--db FILE] [--rate-limit N] [--connections N]\n"
    "                      [--ad-pages DIR]\n"
    "       zenfall-server notice add --id ID --url URL --content TEXT [--times N]\n"
    "                                 [--bl1 TEXT] [--bl2 TEXT] [--db FILE]\n"
    "       zenfall-server notice list [--db FILE]\n"
    "       zenfall-server notice remove --id ID [--db FILE]\n"
    "       zenfall-server rank prune --older-than DAYS [--db FILE]\n"
    "       zenfall-server rank remove --board normal|hard --id ID [--db FILE]\n"
    "\n"
    "Serves the game's scripts under /app_game/zenfall/var135/ until SIGINT or SIGTERM.\n"
    "\n"
    "  --listen HOST:PORT  address to serve on (default 127.0.0.1:8135; port 0 picks a free one)\n"
    "  --db FILE           the server's SQLite database (default zenfall-server.sqlite)\n"
    "  --rate-limit N      requests a minute one address may make (default 600; 0: no limit)\n"
    "  --connections N     connections one address may hold open (default 64)\n"
    "  --ad-pages DIR      house-advertisement pages to serve (default: the built-in ones)\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Notices: the game shows the notice added last. --times is how many receptions of its id\n"
    "show it on one device (default 1); --bl1 labels the button that opens URL (default\n"
    "\"はい\"), --bl2 the one that closes (default \"いいえ\"). Adding an existing id replaces it.\n";

// The whole string must be the number: "12x" stops the parse before the end and is refused, as are
// an empty string, a leading '+' or space, and a value that overflows 64 bits. A leading '-' is
// accepted, so callers check the range themselves.
std::optional<int64_t> wholeNumber(const std::string& s) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// --name value pairs; false (with a message) for an unknown option or a missing value.
bool readOptions(const std::vector<std::string>& args, size_t from, const std::vector<std::string>& known,
                 std::map<std::string, std::string>& out, std::ostream& err) {
  for (size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string name = a, value;
    bool inlineValue = false;
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      inlineValue = true;
    }
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      err << "zenfall-server: unknown argument '" << a << "'\nTry 'zenfall-server --help'.\n";
      return false;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        err << "zenfall-server: " << name << " needs a value\n";
        return false;
      }
      // The next argument is the value whatever it looks like, even if it starts with "--"; the
      // increment keeps the loop from reading it as an option.
      value = args[++i];
    }
    // An option given twice keeps its last value.
    out[name] = value;
  }
  return true;
}

std::string dbOf(const std::map<std::string, std::string>& o) {
  auto it = o.find("--db");
  return it == o.end() ? ServerOptions{}.dbPath : it->second;
}

// Here args[0] is the program name, so options start at 1; notice and rank get a list without it
// and start at 2, after their verb.
int serve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::map<std::string, std::string> o;
  if (!readOptions(args, 1, {"--listen", "--db", "--rate-limit", "--connections", "--ad-pages"}, o, err)) return 2;
  ServerOptions opts;
  if (auto it = o.find("--listen"); it != o.end() && !parseListen(it->second, opts.host, opts.port)) {
    err << "zenfall-server: --listen wants HOST:PORT, not '" << it->second << "'\n";
    return 2;
  }
  if (auto it = o.find("--rate-limit"); it != o.end()) {
    auto n = wholeNumber(it->second);
    // The range is checked on the 64-bit value, so the cast to int below cannot cut it off.
    if (!n || *n < 0 || *n > 1000000) {
      err << "zenfall-server: --rate-limit wants a number from 0 to 1000000\n";
      return 2;
    }
    opts.ratePerMinute = static_cast<int>(*n);
  }
  if (auto it = o.find("--connections"); it != o.end()) {
    auto n = wholeNumber(it->second);
    if (!n || *n < 1 || *n > 100000) {
      err << "zenfall-server: --connections wants a number from 1 to 100000\n";
      return 2;
    }
    opts.connectionsPerAddress = static_cast<size_t>(*n);
  }
  opts.dbPath = dbOf(o);
  if (auto it = o.find("--ad-pages"); it != o.end()) opts.adPagesDir = it->second;

  // Stop signals are taken by one waiting thread, never by whichever thread they hit.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // This has to come before any thread is started, because new threads inherit the mask. A signal
  // that arrives before the waiter reaches sigwait stays pending and is taken then.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Every connection is a descriptor: take all the system allows this process.
  if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    // A process may raise its soft limit as far as the hard one without privileges. If the call
    // fails, the server runs on with the limit it had.
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
  }

  // Declared outside the try block because the server is used long after it; only the construction
  // is covered by the DbError handler.
  std::unique_ptr<GameServer> server;
  try {
    server = std::make_unique<GameServer>(opts);
  } catch (const DbError& e) {
    err << "zenfall-server: " << e.what() << "\n";
    return 1;
  }
  int port = server->bind();
  if (port < 0) {
    err << "zenfall-server: cannot listen on " << opts.host << ":" << opts.port << "\n";
    return 1;
  }
  // This prints the port that was bound, which differs from opts.port when 0 was asked for. endl
  // flushes, so a program reading the output sees the line at once.
  out << "zenfall-server: listening on " << opts.host << ":" << port << std::endl;

  // The lambda holds server and stopSignals by reference, so it must be joined before serve
  // returns.
  std::thread waiter([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    server->stop();
  });
  server->run();
  // run() also returns when listening fails: wake the waiter so it can be joined.
  kill(getpid(), SIGTERM);
  // If an earlier signal has already ended the waiter, the SIGTERM just sent stays pending, since
  // it is blocked in this thread and in those started after the mask was set.
  waiter.join();
  return 0;
}

int notice(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) {
    err << "zenfall-server: notice wants add, list or remove\nTry 'zenfall-server --help'.\n";
    return 2;
  }
  const std::string& verb = args[1];
  std::map<std::string, std::string> o;
  try {
    if (verb == "add") {
      if (!readOptions(args, 2, {"--db", "--id", "--url", "--content", "--times", "--bl1", "--bl2"}, o, err)) return 2;
      // Only presence is checked here. An option given with an empty value passes and is judged by
      // noticeProblem below.
      for (const char* need : {"--id", "--url", "--content"})
        if (!o.count(need)) {
          err << "zenfall-server: notice add needs " << need << "\n";
          return 2;
        }
      Notice n{o["--id"], 1, o["--url"], o["--content"], "はい", "いいえ"};
      if (o.count("--times")) {
        auto t = wholeNumber(o["--times"]);
        if (!t) {
          err << "zenfall-server: --times wants a whole number\n";
          return 2;
        }
        n.idtimes = *t;
      }
      if (o.count("--bl1")) n.bl1 = o["--bl1"];
      if (o.count("--bl2")) n.bl2 = o["--bl2"];
      // addNotice makes the same check but throws BadInput, which the handler below does not
      // catch; asking first turns a bad field into a message and status 2. It also covers the
      // range of --times, which was only parsed above.
      if (auto why = noticeProblem(n)) {
        err << "zenfall-server: " << *why << "\n";
        return 2;
      }
      Database db(dbOf(o));
      addNotice(db, n);
      out << "notice " << n.id << " added\n";
      return 0;
    }
    if (verb == "list") {
      if (!readOptions(args, 2, {"--db"}, o, err)) return 2;
      Database db(dbOf(o));
      for (const Notice& n : listNotices(db))
        out << n.id << "\t" << n.idtimes << "\t" << n.url << "\t" << n.bl1 << "\t" << n.bl2 << "\t" << n.content
            << "\n";
      return 0;
    }
    if (verb == "remove") {
      if (!readOptions(args, 2, {"--db", "--id"}, o, err)) return 2;
      if (!o.count("--id")) {
        err << "zenfall-server: notice remove needs --id\n";
        return 2;
      }
      Database db(dbOf(o));
      // A missing id is reported with status 1, not 2: the command was well formed but found
      // nothing to remove.
      if (!removeNotice(db, o["--id"])) {
        err << "zenfall-server: no notice " << o["--id"] << "\n";
        return 1;
      }
      out << "notice " << o["--id"] << " removed\n";
      return 0;
    }
  } catch (const DbError& e) {
    err << "zenfall-server: " << e.what() << "\n";
    return 1;
  }
  err << "zenfall-server: notice wants add, list or remove, not '" << verb << "'\n";
  return 2;
}

int rank(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // With no verb this is empty, matches neither branch and ends at the usage message at the
  // bottom.
  const std::string verb = args.size() > 1 ? args[1] : "";
  std::map<std::string, std::string> o;
  try {
    if (verb == "prune") {
      if (!readOptions(args, 2, {"--db", "--older-than"}, o, err)) return 2;
      // A missing option and a malformed number both become nullopt, so one message serves for
      // both.
      auto days = o.count("--older-than") ? wholeNumber(o["--older-than"]) : std::nullopt;
      if (!days || *days < 0 || *days > 100000) {
        err << "zenfall-server: rank prune needs --older-than DAYS, a number from 0 to 100000\n";
        return 2;
      }
      const int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
      Database db(dbOf(o));
      // 86400000 is the milliseconds in a day: 30 days puts the cutoff 2592000000 ms before now,
      // and 0 days puts it at now. The limit of 100000 days keeps the product far inside 64 bits.
      out << pruneFlaggedRegistrations(db, nowMs - *days * 86400000) << " flagged registrations pruned\n";
      return 0;
    }
    if (verb == "remove") {
      if (!readOptions(args, 2, {"--db", "--board", "--id"}, o, err)) return 2;
      const std::string board = o.count("--board") ? o["--board"] : "";
      // -1 stands for a missing or unreadable id, and the check below refuses it together with
      // negative ids that were typed in.
      const int64_t sid = o.count("--id") ? wholeNumber(o["--id"]).value_or(-1) : -1;
      if ((board != "normal" && board != "hard") || sid < 0) {
        err << "zenfall-server: rank remove needs --board normal|hard and --id ID\n";
        return 2;
      }
      Database db(dbOf(o));
      // The boards are numbered in the database call: 0 is normal and 1 is hard.
      const int64_t n = removeRankedPlayer(db, board == "hard" ? 1 : 0, sid);
      if (n == 0) {
        err << "zenfall-server: player " << sid << " is not on the " << board << " board\n";
        return 1;
      }
      out << "player " << sid << " removed from the " << board << " board\n";
      return 0;
    }
  } catch (const DbError& e) {
    err << "zenfall-server: " << e.what() << "\n";
    return 1;
  }
  err << "zenfall-server: rank wants prune or remove\nTry 'zenfall-server --help'.\n";
  return 2;
}

}  // namespace

bool parseListen(const std::string& text, std::string& host, int& port) {
  // The last colon is the separator, so the colons of an IPv6 address stay in the host:
  // "[::1]:8135" splits into "[::1]" and "8135", and the brackets are then dropped. "[::1]" alone
  // splits inside the brackets, leaving "[:", which is refused.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string h = text.substr(0, colon);
  if (h.front() == '[') {
    if (h.size() < 3 || h.back() != ']') return false;
    h = h.substr(1, h.size() - 2);
  }
  auto p = wholeNumber(text.substr(colon + 1));
  if (!p || *p < 0 || *p > 65535) return false;
  // host and port are written only after every check has passed, so a false return leaves the
  // caller's values as they were.
  host = h;
  port = static_cast<int>(*p);
  return true;
}

int runServerCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The whole line is searched before anything else is checked, so --help works after a command or
  // beside a wrong option; whichever of the two comes first wins.
  for (const std::string& a : args) {
    if (a == "--help") {
      out << kUsage;
      return 0;
    }
    if (a == "--version") {
      out << "zenfall-server " << ZEN_APP_VERSION << "\n";
      return 0;
    }
  }
  // The program name is dropped, so the command itself becomes args[0] and its verb args[1].
  if (args.size() > 1 && args[1] == "rank") return rank(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  if (args.size() > 1 && args[1] == "notice") return notice(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  // Anything else counts as serving, so a mistyped command is reported by readOptions as an
  // unknown argument.
  return serve(args, out, err);
}

}  // namespace zen::server
