#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"

namespace {
ConfigPrinceStoryList* s_instance = nullptr;

std::int64_t dateOf(const engine::ValueMap& row) {
    const std::string text = PartsBaseObj::getDataStr(row, "updDate");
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

void ConfigPrinceStoryList::request() {
    sendTo(reqpath::ConfigPrinceStoryList::cardStory, false, false);
}

void ConfigPrinceStoryList::setup(const engine::ValueMap& reply) {
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        // Keep the last lists rather than showing every story as gone.
        engine::log(engine::LogLevel::Warn, "%s: the reply has no result; the story lists stay as they were",
                    kApiPath);
        return;
    }
    const engine::ValueMap& result = it->second.asValueMap();
    _princeStoryInfoList.clear();
    _memoryPieceStoryList.clear();
    for (const engine::Value& v : PartsBaseObj::getDataVec(result, "cardStoryStatusList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& row = v.asValueMap();
        TUserCardStoryStatusInfo info;
        info.userCardId = PartsBaseObj::getDataLL(row, "userCardId");
        info.cardId = PartsBaseObj::getDataLL(row, "cardId");
        info.cardStorySeqNo = PartsBaseObj::getDataInt(row, "cardStorySeqNo");
        info.updDate = dateOf(row);
        info.isMeetStoryWithChoices = PartsBaseObj::getDataInt(row, "isMeetStoryWithChoices") == 1;
        info.isReadBackFlg = PartsBaseObj::getDataInt(row, "isReadBackFlg") == 1;
        info.hasAdditionalReward = PartsBaseObj::getDataInt(row, "hasAdditionalReward") == 1;
        // The level the owned card has as the list arrives.
        if (TUserCardDao::isById(info.userCardId))
            info.cardLevel = TUserCardDao::selectById(info.userCardId).cardLevel;
        _princeStoryInfoList.push_back(info);
    }
    for (const engine::Value& v : PartsBaseObj::getDataVec(result, "memoryPieceStoryList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& row = v.asValueMap();
        MemoryPieceStory story;
        story.userMemoryPieceId = PartsBaseObj::getDataLL(row, "userMemoryPieceId");
        story.memoryPieceId = PartsBaseObj::getDataLL(row, "memoryPieceId");
        story.storyId = PartsBaseObj::getDataLL(row, "storyId");
        story.playStatus = PartsBaseObj::getDataInt(row, "playStatus");
        story.updDate = dateOf(row);
        _memoryPieceStoryList.push_back(story);
    }
}
