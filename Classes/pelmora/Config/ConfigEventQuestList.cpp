/*
 * Requests the quest groups of one area and replaces the whole list with the reply's, while a
 * failed or empty reply leaves the former list in place.
 */
#include "Classes/pelmora/Config/ConfigEventQuestList.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

engine::ValueMap ConfigEventQuestList::putBack() {
    return {{"areaId", engine::Value(std::to_string(areaId))}};
}

void ConfigEventQuestList::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    eventQuestGroupDtoList = R::getDataVec(result, "eventQuestDtoList");
}
