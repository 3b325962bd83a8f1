#include "AdRoutes.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "AdPages.h"

namespace zen::server {

const char* const kEmptyAdPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Zenfall</title></head>"
    "<body style=\"margin:0;background:#000003\"></body></html>";

namespace {

namespace fs = std::filesystem;

// Language codes as the game sends them ("ja", "zh-TW"): anything else names no file.
bool plainLanguage(const std::string& l) {
  if (l.empty() || l.size() > 8) return false;
  for (char c : l)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

bool readFile(const fs::path& p, std::string& out) {
  std::error_code ec;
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

void addAdRoutes(httplib::Server& http, const std::string& pagesDir) {
  http.Get(R"(/app_ad/Zenfall/v135/ad_1_(ios|android)_(32050|300250|icon)\.php)",
           [pagesDir](const httplib::Request& req, httplib::Response& res) {
             const std::string l = req.has_param("l") ? req.get_param_value("l") : "";
             res.set_content(adPage(pagesDir, req.matches[1], req.matches[2], l), "text/html; charset=utf-8");
             res.set_header("Cache-Control", "no-store");
           });
  http.Get(R"(/app_ad/house/leaderboard\.html)", [](const httplib::Request& req, httplib::Response& res) {
    const bool ja = req.has_param("l") && req.get_param_value("l") == "ja";
    res.set_content(houseLeaderboardPage(ja), "text/html; charset=utf-8");
  });
  if (pagesDir.empty()) return;
  // Only plain names: nothing outside the folder can be named.
  http.Get(R"(/app_ad/Zenfall/v135/files/([A-Za-z0-9_-]{1,64})\.(png|jpg|jpeg|gif|svg|css))",
           [pagesDir](const httplib::Request& req, httplib::Response& res) {
             std::string body;
             const std::string name = std::string(req.matches[1]) + "." + std::string(req.matches[2]);
             if (!readFile(fs::path(pagesDir) / "files" / name, body)) {
               res.status = 404;
               return;
             }
             res.set_content(body, contentType(req.matches[2]));
           });
}

}  // namespace zen::server
