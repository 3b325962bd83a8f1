#include "battle/Battle.h"

namespace zen {

Battle::Battle(Game* g) : ga(g), enedata(std::make_unique<EneData>(this)) {}

void Battle::eneLoad(std::shared_ptr<BitmapData>, double, int32_t, int32_t, double, int32_t,
                     std::vector<int32_t>, std::optional<EneDrop>, std::optional<EneDrop>,
                     std::optional<EneDrop>, std::optional<EneDrop>, std::optional<EneDrop>,
                     std::optional<EneDrop>) {}

}  // namespace zen
