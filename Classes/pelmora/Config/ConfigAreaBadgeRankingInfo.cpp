/*
 * Asks for the badge rankings of one area and keeps the lists of the reply. The area id ties the
 * steps together: sendApi stores it, putBack writes it as text, and setup holds the reply against
 * it.
 */
#include "Classes/pelmora/Config/ConfigAreaBadgeRankingInfo.h"

#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"

using engine::Value;
using engine::ValueMap;
using namespace questreply;

void ConfigAreaBadgeRankingInfo::sendApi(std::int64_t id) {
    // Set before sending, because both putBack and setup read it.
    areaId = id;
    sendTo(reqpath::ConfigAreaBadgeRankingInfo::areaBadgeRankingInfo, false, false);
}

bool ConfigAreaBadgeRankingInfo::isSameUrl(const std::string& path) {
    return path == reqpath::ConfigAreaBadgeRankingInfo::areaBadgeRankingInfo;
}

ValueMap ConfigAreaBadgeRankingInfo::putBack() {
    return ValueMap{{"areaId", Value(std::to_string(static_cast<long long>(areaId)))}};
}

void ConfigAreaBadgeRankingInfo::setup(const ValueMap& reply) {
    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    // When area 3 is requested and then area 5, a late reply for area 3 is dropped here and the
    // lists stay as they were.
    if (getLL(result, "areaId") != areaId) return;
    questGroupDetailList = QuestGroupDetailDtoList::get(result);
    rankingAccountList = QuestRankingAccountDtoList::get(result);
}

const QuestGroupDetailDto&
ConfigAreaBadgeRankingInfo::getQuestGroupDetailDto(std::int64_t questGroupId) const {
    // Static, so the returned reference outlives the call. A reference to a found entry lasts only
    // until setup replaces the list.
    static const QuestGroupDetailDto empty;
    for (const QuestGroupDetailDto& detail : questGroupDetailList)
        if (detail.questGroupId == questGroupId) return detail;
    return empty;
}
