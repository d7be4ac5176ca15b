/*
 * Builds the member replace screen's arguments, with houseScrolls sized from the configured house
 * count, so houses 1 to that count find their entry at houseId - 1.
 */
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"

#include <algorithm>

#include "Classes/pelmora/data/PelmoraAppConfig.h"

MemberReplaceLayerParameter* MemberReplaceLayerParameter::create(int houseId, int tab) {
    auto* parameter = new MemberReplaceLayerParameter();
    parameter->houseId = houseId;
    parameter->tab = tab;
    const int houses = PelmoraAppConfig::getWarehouseHouseCount();
    parameter->houseScrolls.assign(static_cast<std::size_t>(houses), 0.0f);
    return parameter;
}
