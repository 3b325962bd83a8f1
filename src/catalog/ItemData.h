#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Image.h"

namespace zen {

struct ItemLists;

// The fixed stock of weapons, armours and accessories, and the accessory upgrade chains.
// itemload appends every row in shop order to the hub's lists, which the caller has emptied;
// names and descriptions come out already resolved to one language, so a language change
// means a rebuild.
class ItemData {
 public:
  explicit ItemData(ItemLists* ga);

  // In the current language (L::LNum).
  void itemload();
  // lan: 0 ja, 1 en, 2 zh-TW, 3 zh-CN, 4 ko, 5 es, 6 id (others read as English).
  void itemload(int32_t lan);

 private:
  void ItemBUKIpush(int32_t listnum, const std::string& name, int32_t x, int32_t y, int32_t kakaku,
                    int32_t t1, int32_t t2, int32_t hardmode = 0);
  void ItemBOUGUpush(int32_t listnum, const std::string& name, int32_t x, int32_t y,
                     int32_t kakaku, int32_t t1, int32_t t2, int32_t hardmode = 0);
  void ItemAkusesaripush(int32_t listnum, const std::string& name, int32_t x, int32_t y,
                         int32_t kakaku, int32_t t1, const std::string& setumei, int32_t t2 = 0,
                         int32_t hardmode = 0);
  void ItemZyouiGokan(std::vector<int32_t> intV);

  ItemLists* ga;
  // The three icon sheets (shared from the asset cache), held for one itemload.
  std::shared_ptr<const Image> sheets[3];
};

}  // namespace zen
