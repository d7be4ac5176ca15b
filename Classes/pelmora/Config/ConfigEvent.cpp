#include "Classes/pelmora/Config/ConfigEvent.h"

#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"

using namespace questreply;
using engine::Value;
using engine::ValueMap;

namespace {
ConfigEvent* s_instance = nullptr;
constexpr int kObjectTypeStory = 14;
} // namespace

ConfigEvent* ConfigEvent::getInstance() {
    if (!s_instance) s_instance = new ConfigEvent();
    return s_instance;
}

void ConfigEvent::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void ConfigEvent::setupRankingBattleResult(const ValueMap& reply) {
    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    eventQuestBattleResDto.clear();
    eventQuestBattleResDto =
        has(result, "eventQuestBattleResDto") ? getMap(result, "eventQuestBattleResDto") : result;
    const std::int64_t account = me();
    for (const Value& v : getVec(eventQuestBattleResDto, "additionalItemList")) {
        const ValueMap& added = asMap(v);
        const std::int64_t itemId = getLL(added, "itemId");
        if (itemId == 0) continue;
        TUserItem item = TUserItemDao::selectById(account, itemId);
        item.accountId = account;
        item.itemId = itemId;
        item.num += getInt(added, "amount");
        TUserItemDao::updateEntity(item);
    }
    updateStoryReward();
    for (const Value& v : getVec(eventQuestBattleResDto, "stillList")) {
        TGetStill still;
        still.setup(asMap(v));
        TGetStillDao::updateEntity(still);
    }
}

void ConfigEvent::setupPuzzleEventStillData(const ValueMap& result) {
    if (!has(result, "puzzleEventStillStatusDto")) return;
    puzzleEventStillStatusDto = getMap(result, "puzzleEventStillStatusDto");
    const ValueMap& d = puzzleEventStillStatusDto;
    if (has(d, "puzzleEventStillId")) puzzleEventStillId = getInt(d, "puzzleEventStillId");
    if (has(d, "status") && getInt(d, "status") == 2) hasPuzzleStillCompleted = true;
    // The how-to pages wait for HowToPlayPopup::HowToInformation.
    if (has(d, "ownedPiecesJson")) ownedPiecesVector = getVec(getMap(d, "ownedPiecesJson"), "l");
    nextReleasePuzzleStillId = getInt(d, "nextReleasePuzzleStillId");
    const int releasedStillId = getInt(d, "releasedStillId");
    const std::int64_t account = me();
    if (releasedStillId > 0 && !TGetStillDao::isById(account, releasedStillId)) {
        TGetStill still;
        still.accountId = account;
        still.stillId = releasedStillId;
        TGetStillDao::updateEntity(still);
    }
    // The new prizes wait for JewelExchangePrize.
}

void ConfigEvent::eachPointRewardItem(const std::function<void(ValueMap)>& function) const {
    for (const char* list : {"pointRewardList", "guildPointRewardList"})
        for (const Value& step : getVec(eventQuestBattleResDto, list)) {
            const engine::ValueVector& rewards = getVec(asMap(step), "pointRewardResultDtoList");
            if (!rewards.empty()) function(asMap(rewards.front()));
        }
}

// Each rewarded story counts as read; a story that is neither open nor in the master
// data is skipped.
void ConfigEvent::updateStoryReward() {
    const std::int64_t account = me();
    eachPointRewardItem([account](const ValueMap& reward) {
        if (getInt(reward, "objectType") != kObjectTypeStory) return;
        const std::int64_t storyId = getLL(reward, "objectId");
        TStoryStatus row;
        if (TStoryStatusDao::isById(account, storyId)) {
            row = TStoryStatusDao::selectById(account, storyId);
        } else if (MStoryDao::isById(storyId)) {
            row.accountId = account;
            row.storyId = storyId;
            row.storyType = MStoryDao::selectById(storyId).storyType;
        } else {
            return;
        }
        row.playStatus = 2;
        TStoryStatusDao::updateEntity(row);
    });
}

bool ConfigEvent::hasStoryReward() const {
    bool found = false;
    eachPointRewardItem(
        [&](const ValueMap& reward) { found = found || getInt(reward, "objectType") == kObjectTypeStory; });
    return found;
}
