#pragma once
#include <string>
#include <vector>

namespace zen {

// What a slot does with the addresses its page moves to and the errors it reports. An
// address that contains the slot's keyword is one of the advertisement server's own pages,
// wherever the server is reached (http or https, any host name or port). Only web addresses
// and the configured store addresses are ever handed to the system to open.
class AdPageRules {
 public:
  // keyword: the piece of address that marks the server's pages ("app_ad/Zenfall");
  // storePrefixes: where store pages begin (empty: the setting ZENFALL_AD_STORE_PREFIXES,
  // space-separated, else the stores' web hosts).
  explicit AdPageRules(const std::string& keyword, std::vector<std::string> storePrefixes = {});

  bool isAdPage(const std::string& url) const;

  enum class Action {
    Load,          // the page goes there in the view
    OpenWindow,    // cancelled; opened outside in a new window
    OpenNoTarget,  // cancelled; opened outside without a window target (the store app's scheme)
    Drop,          // cancelled and opened nowhere: not an address this game hands out
  };
  struct Decision {
    Action action;
    std::string url;         // the address to open (after the store scheme is rewritten)
    bool hideCheck = false;  // an icon strip checks its hide switch
  };

  // The page is about to move to url.
  Decision beforeMove(const std::string& url) const;
  // The page has moved to url.
  Decision afterMove(const std::string& url) const;

  enum class ErrorAction { Ignore, OpenWindow, Blank };
  struct ErrorDecision {
    ErrorAction action;
    std::string url;
  };
  // A load error with its text, while the view is at location with that title.
  ErrorDecision onError(const std::string& errorText, const std::string& location, const std::string& title) const;

  // A store page or a plain web address: what may be opened outside.
  bool mayOpenOutside(const std::string& url) const;

  static std::vector<std::string> defaultStorePrefixes();

 private:
  bool isStore(const std::string& url) const;

  std::string keyword_;
  std::vector<std::string> stores_;
};

}  // namespace zen
