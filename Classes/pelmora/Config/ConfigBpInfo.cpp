/*
 * Fetches the state of the pass and its rewards, and keeps it up to date after rewards are taken.
 * sendRequest asks the server and setup replaces the fields with the answer. The two receive
 * methods then change reward states on this object alone, without a new request, so they need a
 * list that setup has filled.
 */
#include "Classes/pelmora/Config/ConfigBpInfo.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

ConfigBpInfo* ConfigBpInfo::create() {
    return engine::createAutoreleased<ConfigBpInfo>();
}

ConfigBpInfo::~ConfigBpInfo() = default;

std::string ConfigBpInfo::toApiTag() {
    return reqpath::ConfigBp::getBpInfo;
}

bool ConfigBpInfo::sendRequest() {
    // The first flag is the retry flag, left off here.
    return sendTo(toApiTag(), false, false);
}

void ConfigBpInfo::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    informationId = PartsBaseReader::getDataInt(result, "informationId");
    isPurchase = PartsBaseReader::getDataBool(result, "isPurchase");
    // The two dates arrive as text and are stored as time values, while dateInfo stays text.
    startDate = DateUtil::timeValueOf(PartsBaseReader::getDataStr(result, "startDate"));
    endDate = DateUtil::timeValueOf(PartsBaseReader::getDataStr(result, "endDate"));
    crownNum = PartsBaseReader::getDataInt(result, "crownNum");
    dateInfo = PartsBaseReader::getDataStr(result, "dateInfo");
    bannerId = PartsBaseReader::getDataInt(result, "bannerId");
    // Rebuilt from each reply, so states changed locally give way to the server's.
    rewardDtoList.clear();
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "rewardDtoList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = v.asValueMap();
        BpInfoRewardDto dto;
        dto.lv = PartsBaseReader::getDataInt(entry, "lv");
        dto.type = PartsBaseReader::getDataInt(entry, "type");
        dto.state = PartsBaseReader::getDataInt(entry, "state");
        rewardDtoList.push_back(dto);
    }
}

void ConfigBpInfo::receiveAllLogic() {
    // Only receivable entries move on; rewards in another state keep it.
    for (BpInfoRewardDto& dto : rewardDtoList)
        if (dto.state == kStateReceivable) dto.state = kStateReceived;
}

void ConfigBpInfo::receiveLogic(int level) {
    // A level can have several entries, and each receivable one changes: for level 3 with one
    // receivable and one in another state, only the first becomes received.
    for (BpInfoRewardDto& dto : rewardDtoList)
        if (dto.lv == level && dto.state == kStateReceivable) dto.state = kStateReceived;
}
