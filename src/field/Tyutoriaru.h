#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zen {

class Game;

// Four one-time tutorial pages: when the first run's map opens and after each of the first
// three battles ever won. Which page is due follows the lifetime number of wins; the save
// keeps which pages were shown.
class Tyutoriaru {
 public:
  explicit Tyutoriaru(Game* ga);

  // Shows the due page if it was not shown yet; true when a page is shown.
  bool startf();
  // Page texts in the current language; each sets its page's flag, or answers "" when the
  // page was shown already.
  std::string gamekaisi();
  std::string sentousyuuryou1();
  std::string sentousyuuryou2();
  std::string sentousyuuryou3();
  // 0 loads dataV from the store, 1 stores it and flushes.
  void sodataFunc(int32_t syu);

  Game* ga;
  std::vector<int32_t> dataV;

 private:
  std::string page(int32_t i);
};

// The texts of the four pages in the current language.
std::string TyutoriaruPageText(int32_t page);

}  // namespace zen
