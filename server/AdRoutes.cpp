/*
 * Answers the slots' page requests, the leaderboard page and the files that the operator's pages
 * use. A slot request passes from the route's pattern to adPage, which takes a built-in page or
 * tries file names from the most specific to the least. Files are read anew on each request, so an
 * edited page shows without a restart.
 */
#include "AdRoutes.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "AdPages.h"
#include "Router.h"

namespace zen::server {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope is otherwise local to its file.
const char* const kEmptyAdPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Zenfall</title></head>"
    "<body style=\"margin:0;background:#000003\"></body></html>";

namespace {

namespace fs = std::filesystem;

// Language codes as the game sends them ("ja", "zh-TW"): anything else names no file.
bool plainLanguage(const std::string& l) {
  // The code becomes part of a file name, so dots and slashes are refused as well as long values.
  if (l.empty() || l.size() > 8) return false;
  for (char c : l)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

bool readFile(const fs::path& p, std::string& out) {
  std::error_code ec;
  // With the error_code overload a missing file gives false instead of an exception, and
  // directories are refused too.
  if (!fs::is_regular_file(p, ec)) return false;
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

const char* contentType(const std::string& ext) {
  if (ext == "png") return "image/png";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "gif") return "image/gif";
  if (ext == "svg") return "image/svg+xml";
  if (ext == "css") return "text/css; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace

std::string adPage(const std::string& pagesDir, const std::string& system, const std::string& kind,
                   const std::string& language) {
  if (pagesDir.empty()) return houseAdPage(kind, language);
  const fs::path dir(pagesDir);
  std::vector<std::string> names;
  // Language outranks system: for ios, icon and "ja" the order is ios_icon.ja.html, icon.ja.html,
  // ios_icon.html, icon.html.
  if (plainLanguage(language)) {
    names.push_back(system + "_" + kind + "." + language + ".html");
    names.push_back(kind + "." + language + ".html");
  }
  names.push_back(system + "_" + kind + ".html");
  names.push_back(kind + ".html");
  std::string page;
  for (const auto& n : names)
    if (readFile(dir / n, page)) return page;
  return kEmptyAdPage;
}

void addAdRoutes(Router& router, const std::string& pagesDir) {
  router.get(R"(/app_ad/Zenfall/v135/ad_1_(ios|android)_(32050|300250|icon)\.php)",
             [pagesDir](const HttpRequest& req, const std::smatch& m, HttpAnswer& res) {
               res.content(adPage(pagesDir, m[1], m[2], req.param("l")), "text/html; charset=utf-8");
               res.headers.emplace_back("Cache-Control", "no-store");
             });
  router.get(R"(/app_ad/house/leaderboard\.html)", [](const HttpRequest& req, const std::smatch&, HttpAnswer& res) {
    res.content(houseLeaderboardPage(req.param("l") == "ja"), "text/html; charset=utf-8");
  });
  // Without a folder the file route is not registered at all.
  if (pagesDir.empty()) return;
  // Only plain names: nothing outside the folder can be named.
  router.get(R"(/app_ad/Zenfall/v135/files/([A-Za-z0-9_-]{1,64})\.(png|jpg|jpeg|gif|svg|css))",
             [pagesDir](const HttpRequest&, const std::smatch& m, HttpAnswer& res) {
               std::string body;
               const std::string name = std::string(m[1]) + "." + std::string(m[2]);
               if (!readFile(fs::path(pagesDir) / "files" / name, body)) {
                 res.status = 404;
                 return;
               }
               res.content(body, contentType(m[2]));
             });
}

}  // namespace zen::server
