#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "engine/base/Log.h"

const std::string& ConfigPrinceStoryList::kApiPath = reqpath::ConfigPrinceStoryList::cardStory;

namespace {
ConfigPrinceStoryList* s_instance = nullptr;

std::int64_t dateOf(const engine::ValueMap& row) {
    const std::string text = PartsBaseReader::getDataStr(row, "updDate");
    return text.empty() ? 0 : DateUtil::timeValueOf(text);
}
} // namespace

ConfigPrinceStoryList* ConfigPrinceStoryList::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigPrinceStoryList();
        s_instance->init();
    }
    return s_instance;
}

void ConfigPrinceStoryList::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

bool ConfigPrinceStoryList::request() {
    return sendTo(reqpath::ConfigPrinceStoryList::cardStory, false, false);
}

void ConfigPrinceStoryList::setup(const engine::ValueMap& reply) {
    if (PartsBaseReader::getDataInt(reply, "status") != 0) return;
    _princeStoryInfoList.clear();
    _memoryPieceStoryList.clear();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "%s: the reply has no result; the story lists are empty",
                    kApiPath.c_str());
        return;
    }
    const engine::ValueMap& result = it->second.asValueMap();
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "cardStoryStatusList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& row = v.asValueMap();
        // The ids come in the entry's "tUserCardStoryStatus"; an entry without one has none.
        const engine::ValueMap& status = PartsBaseReader::getDataMap(row, "tUserCardStoryStatus");
        TUserCardStoryStatusInfo info;
        info.userCardId = PartsBaseReader::getDataLL(status, "userCardId");
        info.cardId = PartsBaseReader::getDataLL(status, "cardId");
        info.cardStorySeqNo = PartsBaseReader::getDataInt(status, "cardStorySeqNo");
        info.updDate = dateOf(status);
        info.isMeetStoryWithChoices = PartsBaseReader::getDataInt(row, "isMeetStoryWithChoices") == 1;
        info.isReadBackFlg = PartsBaseReader::getDataInt(row, "isReadBackFlg") == 1;
        info.hasAdditionalReward = PartsBaseReader::getDataInt(row, "hasAdditionalReward") == 1;
        // The level the owned card has as the list arrives.
        if (TUserCardDao::isById(info.userCardId))
            info.cardLevel = TUserCardDao::selectById(info.userCardId).cardLevel;
        _princeStoryInfoList.push_back(info);
    }
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "memoryPieceStoryList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& row = v.asValueMap();
        MemoryPieceStory story;
        story.userMemoryPieceId = PartsBaseReader::getDataLL(row, "userMemoryPieceId");
        story.memoryPieceId = PartsBaseReader::getDataLL(row, "memoryPieceId");
        story.storyId = PartsBaseReader::getDataLL(row, "storyId");
        story.playStatus = PartsBaseReader::getDataInt(row, "playStatus");
        story.updDate = dateOf(row);
        _memoryPieceStoryList.push_back(story);
    }
    rebuildAdditionalRewards();
}

void ConfigPrinceStoryList::rebuildAdditionalRewards() {
    _additionalRewards.clear();
    for (const TUserCardStoryStatusInfo& info : _princeStoryInfoList)
        if (info.isReadBackFlg || info.hasAdditionalReward)
            _additionalRewards.push_back(
                {info.cardId, info.cardStorySeqNo, info.isReadBackFlg, info.hasAdditionalReward});
}

const AdditionalReward* ConfigPrinceStoryList::findAdditionalReward(std::int64_t cardId,
                                                                    int cardStorySeqNo) const {
    for (const AdditionalReward& r : _additionalRewards)
        if (r.cardId == cardId && r.cardStorySeqNo == cardStorySeqNo) return &r;
    return nullptr;
}

bool ConfigPrinceStoryList::getIsReadBackFlgByCardIdAndCardStorySeqNo(std::int64_t cardId,
                                                                      int cardStorySeqNo) const {
    const AdditionalReward* r = findAdditionalReward(cardId, cardStorySeqNo);
    return r && r->isReadBackFlg;
}

bool ConfigPrinceStoryList::getHasAdditionalRewardByCardIdAndCardStorySeqNo(std::int64_t cardId,
                                                                            int cardStorySeqNo) const {
    const AdditionalReward* r = findAdditionalReward(cardId, cardStorySeqNo);
    return r && r->hasAdditionalReward;
}
