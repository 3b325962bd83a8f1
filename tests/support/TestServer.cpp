/*
 * Runs the real server executable as a child process and gives tests a way to talk to it. The
 * constructor makes a temporary folder, spawns the server on a port the system picks and learns
 * that port from its first line of output. Requests then go over loopback, while rows() opens the
 * database file directly and log() reads the child's stderr file. One-off commands share the same
 * spawn, read and wait helpers, but get a folder of their own for stderr.
 */
#include "support/TestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Database.h"

namespace zen::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// execv does not search PATH, so the fallback name is taken relative to the working directory.
const char* executable() {
#ifdef ZEN_SERVER_EXE
  return ZEN_SERVER_EXE;
#else
  return "zenfall-server";
#endif
}

// Starts the executable with stdout on a pipe (returned in outFd) and stderr into errPath.
pid_t spawn(const std::vector<std::string>& args, int& outFd, const std::string& errPath) {
  // Everything the child needs is made before fork: between fork and exec it only calls
  // what is safe in a copy of a threaded process.
  std::string exe = executable();
  // argv needs writable strings, and its pointers stay valid because copy is not changed after
  // they are taken.
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  argv.push_back(exe.data());
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (e >= 0) ::dup2(e, 2);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return -1;
  }
  // The parent has closed its write end, so a reader gets end of file once the child's side is
  // closed, also when execv failed and the child left with 127.
  outFd = fds[0];
  return pid;
}

// Reads until end of file or the deadline.
std::string readAll(int fd, std::chrono::milliseconds limit, bool untilNewline) {
  std::string out;
  auto deadline = std::chrono::steady_clock::now() + limit;
  char buf[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    // A negative timeout would make poll wait forever, and 0 would spin, so at least 1 ms is
    // passed. A timeout or an interrupted poll goes back to the deadline check.
    if (::poll(&p, 1, std::max(left, 1)) <= 0) continue;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
    // Whatever arrived in the same chunk after the newline is returned too.
    if (untilNewline && out.find('\n') != std::string::npos) break;
  }
  return out;
}

// Gives the child's own exit code, or -1 if a signal ended it or the limit ran out. In the last
// case it is killed and then reaped with a blocking wait, so no zombie is left.
int waitExit(pid_t pid, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(5ms);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return -1;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string makeTempDir() {
  // mkdtemp replaces the six X characters in place, so tmpl holds the real folder name afterwards.
  std::string tmpl = (fs::temp_directory_path() / "zen-server-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return {};
  return tmpl;
}

}  // namespace

TestServer::TestServer() : TestServer(Options{}) {}

// dbPath_ is built from dir_, which works because dir_ is declared first in the class.
TestServer::TestServer(Options options) : dir_(makeTempDir()), dbPath_(dir_ + "/server.sqlite") {
  int outFd = -1;
  pid_ = spawn({"--listen", "127.0.0.1:0", "--db", dbPath_, "--rate-limit", std::to_string(options.ratePerMinute),
                "--connections", std::to_string(options.connectionsPerAddress)},
               outFd, dir_ + "/server.log");
  if (pid_ < 0) return;
  // The first line names the port the server bound; under the sanitizers start-up is slow.
  std::string line = readAll(outFd, 20s, true);
  ::close(outFd);
  auto colon = line.rfind(':');
  if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
}

TestServer::~TestServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // The server gets 10 seconds to end on SIGTERM before waitExit kills it; the folder goes only
    // after that, when the process no longer uses its files.
    waitExit(pid_, 10s);
  }
  // With an error code, remove_all reports file system errors there instead of throwing out of the
  // destructor.
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

void TestServer::crash() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Keeps the destructor and a second crash() from signalling a process number that has been
  // reaped and may be reused.
  pid_ = -1;
}

std::string TestServer::host() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string TestServer::url(const std::string& script) const {
  return host() + "/app_game/zenfall/var135/" + script;
}

TestServer::Reply TestServer::post(const std::string& script, const std::string& body) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(5, 0);
  client.set_read_timeout(10, 0);
  auto res = client.Post(("/app_game/zenfall/var135/" + script).c_str(), body, "application/x-www-form-urlencoded");
  if (!res) return {};
  return {res->status, res->body};
}

TestServer::Reply TestServer::postFrom(const std::string& address, const std::string& script,
                                      const UrlVariables& vars) const {
  const std::string body = UrlCodec::encodeForm(vars);
  // Written by hand on a plain socket so that the source address can be bound. "Connection: close"
  // matters: readAll runs until end of file, and on a connection kept open it would wait out its
  // 10 seconds.
  const std::string request = "POST /app_game/zenfall/var135/" + script +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return {};
  sockaddr_in from{};
  from.sin_family = AF_INET;
  ::inet_pton(AF_INET, address.c_str(), &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port_));
  ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  std::string answer;
  // The source port stays 0, so the system picks one. If any step fails, or send takes only part
  // of the request, answer stays empty and the status is 0.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
      ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size()))
    answer = readAll(fd, 10s, false);
  ::close(fd);
  Reply r;
  const size_t headEnd = answer.find("\r\n\r\n");
  if (answer.rfind("HTTP/1.1 ", 0) != 0 || headEnd == std::string::npos) return r;
  // "HTTP/1.1 " is 9 characters long, so for "HTTP/1.1 200 OK" atoi starts at the 2 and gives 200.
  r.status = std::atoi(answer.c_str() + 9);
  r.body = answer.substr(headEnd + 4);
  return r;
}

std::vector<std::vector<std::string>> TestServer::rows(const std::string& sql,
                                                       const std::vector<std::string>& params) const {
  server::Database db(dbPath_);
  std::vector<server::DbValue> values(params.begin(), params.end());
  // Declared after db, so the lock is released before the database object is destroyed.
  auto lock = db.lock();
  return db.rows(sql, values);
}

TestServer::Run TestServer::runExecutable(const std::vector<std::string>& args) {
  std::string dir = makeTempDir();
  Run run;
  int outFd = -1;
  pid_t pid = spawn(args, outFd, dir + "/err.txt");
  if (pid < 0) return run;
  // Output is drained before waiting for the exit: a child that filled the pipe would block and
  // never end. Stderr goes to a file, so there is no second pipe to drain.
  run.out = readAll(outFd, 20s, false);
  ::close(outFd);
  run.exitCode = waitExit(pid, 20s);
  run.err = slurp(dir + "/err.txt");
  std::error_code ec;
  fs::remove_all(dir, ec);
  return run;
}

TestServer::Run TestServer::command(const std::vector<std::string>& args) const {
  std::vector<std::string> all = args;
  all.push_back("--db");
  all.push_back(dbPath_);
  return runExecutable(all);
}

std::string TestServer::log() const { return slurp(dir_ + "/server.log"); }

}  // namespace zen::test
