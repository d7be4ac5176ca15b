#include "Classes/pelmora/Config/ConfigPrinceStory.h"

#include <algorithm>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCustomDao.h"
#include "Classes/pelmora/logic/CorrelativeStoryLogic.h"

namespace {
ConfigPrinceStory* g_instance = nullptr;
} // namespace

ConfigPrinceStory* ConfigPrinceStory::getInstance() {
    if (!g_instance) {
        g_instance = new ConfigPrinceStory();
        g_instance->init();
    }
    return g_instance;
}

void ConfigPrinceStory::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void ConfigPrinceStory::sendUseKeyItem() {
    sendTo(reqpath::ConfigPrinceStory::usekeyitem, false, false);
}

engine::ValueMap ConfigPrinceStory::putBack() {
    return {{"storyId", engine::Value(static_cast<long long>(_storyId))},
            {"gameObjectType", engine::Value(_gameObjectType)},
            {"itemId", engine::Value(static_cast<long long>(_itemId))},
            {"useCount", engine::Value(_useCount)}};
}

bool ConfigPrinceStory::isCorrelativeSubQuest(std::int64_t storyId) {
    return CorrelativeStoryLogic::isCorrelativeSubQuest(storyId);
}

bool ConfigPrinceStory::isCorrelativeStoryClear(std::int64_t storyId, MQuest& firstOpenQuest) {
    return CorrelativeStoryLogic::isCorrelativeStoryClear(storyId, firstOpenQuest);
}

MQuest ConfigPrinceStory::getFirstCorrelativeQuestData(std::int64_t storyId) {
    return CorrelativeStoryLogic::getFirstCorrelativeQuestData(storyId);
}

void ConfigPrinceStory::createCorrelativeStoryData() {
    if (!_groupList.empty()) return;
    _groupList = MCorrelationStoryGroupCustomDao::selectByReleaseDate(ConfigBase::_ttServerTime).collectTo();
    std::stable_sort(_groupList.begin(), _groupList.end(),
                     [](const MCorrelationStoryGroup& a, const MCorrelationStoryGroup& b) {
                         return a.groupSeqNo < b.groupSeqNo;
                     });
}

void ConfigPrinceStory::createNewCorrelativeStoryData() {
    _newCorrelativeStoryList = CorrelativeStoryLogic::newCorrelativeStories(ConfigBase::_ttServerTime);
}
