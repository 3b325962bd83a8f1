#pragma once
#include <string>

namespace zen::server {

class Router;

// The house-advertisement pages the game's slots ask for:
//   GET /app_ad/Zenfall/v135/ad_1_<ios|android>_<32050|300250|icon>.php?...&l=<language>
// From the operator's folder when one is given: <system>_<kind>.<l>.html, <kind>.<l>.html,
// <system>_<kind>.html, then <kind>.html; a slot with none of them gets the empty page, which
// the game counts as nothing to show. Without a folder, the house pages built in. Pictures and
// style sheets the pages use are served from the folder under /app_ad/Zenfall/v135/files/.
void addAdRoutes(Router& router, const std::string& pagesDir);

// The page for one slot request (empty language: none given).
std::string adPage(const std::string& pagesDir, const std::string& system, const std::string& kind,
                   const std::string& language);

// Painted in the colour 0x000003 all over, which the slots read as "nothing to show".
extern const char* const kEmptyAdPage;

}  // namespace zen::server
