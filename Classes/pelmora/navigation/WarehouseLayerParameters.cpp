#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"

#include <algorithm>

#include "Classes/pelmora/data/PelmoraAppConfig.h"

MemberReplaceLayerParameter* MemberReplaceLayerParameter::create(int houseId, int tab) {
    auto* parameter = new MemberReplaceLayerParameter();
    parameter->houseId = houseId;
    parameter->tab = tab;
    const int houses = std::max(0, PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_WAREHOUSE_MAX_HOUSE_NUM, 0));
    parameter->houseScrolls.assign(static_cast<std::size_t>(houses), 0.0f);
    return parameter;
}
