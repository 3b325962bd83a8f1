#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/net/UrlCodec.h"

namespace zen::test {

// A real zenfall-server on a free loopback port with a database of its own in a temporary
// folder, started by the constructor and stopped (and the folder removed) by the destructor.
class TestServer {
 public:
  struct Options {
    int ratePerMinute = 0;  // no limit unless a test wants one
    int connectionsPerAddress = 64;
  };
  TestServer();
  explicit TestServer(Options options);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  bool running() const { return port_ > 0; }
  int port() const { return port_; }
  // "http://127.0.0.1:PORT": what ZENFALL_SERVER or Sys::setServerHost take.
  std::string host() const;
  // The full address of one script.
  std::string url(const std::string& script) const;
  const std::string& dbPath() const { return dbPath_; }
  const std::string& dir() const { return dir_; }
  pid_t pid() const { return pid_; }

  struct Reply {
    int status = 0;  // 0 when no reply came
    std::string body;
  };
  // A blocking POST of a raw body to one script, for tests of the server itself.
  Reply post(const std::string& script, const std::string& body) const;
  Reply post(const std::string& script, const UrlVariables& vars) const {
    return post(script, UrlCodec::encodeForm(vars));
  }
  // The same from another loopback address (127.0.0.2 and so on): another client to the server.
  Reply postFrom(const std::string& address, const std::string& script, const UrlVariables& vars) const;

  // Rows of a query on the server's database (columns as text), bound parameters only.
  std::vector<std::vector<std::string>> rows(const std::string& sql, const std::vector<std::string>& params = {}) const;

  // Runs the executable with these arguments (--db of this server is added) and waits.
  struct Run {
    int exitCode = -1;
    std::string out;
    std::string err;
  };
  Run command(const std::vector<std::string>& args) const;
  // The same without the added --db, for --help and friends.
  static Run runExecutable(const std::vector<std::string>& args);

  // Kills the server with SIGKILL, as a crash would; its folder and database stay for rows().
  void crash();

  // The request log the server wrote so far.
  std::string log() const;

 private:
  std::string dir_;
  std::string dbPath_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace zen::test
