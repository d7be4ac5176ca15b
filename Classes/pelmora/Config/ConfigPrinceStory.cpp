/*
 * Holds the story archive's state in one lazily made instance and carries out the unlock of a
 * story. The caller sets story, object type, item and count, then sends; putBack turns those
 * fields into the request's parameters, and setup later writes the reply's rows to the local
 * tables. The story and item ids are read again when the reply comes, so they must stay unchanged
 * between send and reply. The linked-story questions are handed on to CorrelativeStoryLogic.
 */
#include "Classes/pelmora/Config/ConfigPrinceStory.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCustomDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"
#include "Classes/pelmora/logic/CorrelativeStoryLogic.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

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

// Drops the instance's own reference and clears the pointer, so the next getInstance builds a
// fresh object with empty lists and searches. Pointers fetched earlier do not follow to the new
// one.
void ConfigPrinceStory::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

ConfigPrinceStory::ConfigPrinceStory() {
    PayingSend::setPaying(this, true);
}

// Leaves the built story lists, the selected cards and the unlock fields as they are.
void ConfigPrinceStory::clearParam() {
    _searchParamGallery.reset();
    _searchParamPrince.reset();
    _searchParamStoryPrinceChoice.reset();
    _generalStoryType = 0;
}

void ConfigPrinceStory::sendUseKeyItem() {
    sendTo(reqpath::ConfigPrinceStory::usekeyitem, false, false);
}

// The two 64-bit ids travel as decimal text, the type and the count as plain ints.
engine::ValueMap ConfigPrinceStory::putBack() {
    return {{"storyId", engine::Value(std::to_string(_storyId))},
            {"gameObjectType", engine::Value(_gameObjectType)},
            {"itemId", engine::Value(std::to_string(_itemId))},
            {"useCount", engine::Value(_useCount)}};
}

void ConfigPrinceStory::setup(const engine::ValueMap& reply) {
    // A refused use of a key item changes no row.
    if (PartsBaseReader::getDataInt(reply, "status") != 0) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // Each map updates the stored row of its key (the empty record when absent). The key
    // fields are put back after the map is read: a reply map without them must not write a
    // row under id 0, nor move the row to another key.
    auto apply = [&result](const char* key, auto record, auto setKeys, auto update) {
        // A key that is absent or not a map is skipped by itself, so a reply carrying only "tCoin"
        // still updates the coins and leaves the other two rows alone.
        auto it = result.find(key);
        if (it == result.end() || it->second.getType() != engine::Value::Type::MAP) return;
        // The record starts as the stored row and the reply is read over it; only then are the
        // keys set, since setup could have changed them.
        record.setup(it->second.asValueMap());
        setKeys(record);
        update(record);
    };
    const std::int64_t storyId = _storyId;
    const std::int64_t itemId = _itemId;
    apply(
        "tUseStoryItem", TUseStoryItemDao::selectById(account, storyId),
        [&](TUseStoryItem& r) {
            r.accountId = account;
            r.storyId = storyId;
        },
        [](const TUseStoryItem& r) { TUseStoryItemDao::updateEntity(r); });
    apply(
        "tUserItem", TUserItemDao::selectById(account, itemId),
        [&](TUserItem& r) {
            r.accountId = account;
            r.itemId = itemId;
        },
        [](const TUserItem& r) { TUserItemDao::updateEntity(r); });
    apply(
        "tCoin", TCoinDao::selectById(account), [&](TCoin& r) { r.accountId = account; },
        [](const TCoin& r) { TCoinDao::updateEntity(r); });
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
    // A filled list is kept even when the server time moves on, so a group released later appears
    // only in a new instance. An empty result is asked for again on the next call.
    if (!_groupList.empty()) return;
    _groupList = MCorrelationStoryGroupCustomDao::selectByReleaseDate(ConfigBase::_ttServerTime).collectTo();
    // The stable sort leaves groups with equal groupSeqNo in the order the query gave them.
    std::stable_sort(_groupList.begin(), _groupList.end(),
                     [](const MCorrelationStoryGroup& a, const MCorrelationStoryGroup& b) {
                         return a.groupSeqNo < b.groupSeqNo;
                     });
}

void ConfigPrinceStory::createNewCorrelativeStoryData() {
    // Unlike the group list, this one is replaced on each call, so it follows the current server
    // time and the player's progress.
    _newCorrelativeStoryList = CorrelativeStoryLogic::newCorrelativeStories(ConfigBase::_ttServerTime);
}
