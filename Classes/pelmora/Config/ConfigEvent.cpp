/*
 * Turns event replies into the state that the event screens read, and builds the body of the next
 * event request. An event top reply wipes most of the old state and refills it key by key, then
 * hands the puzzle and escort parts to their own readers. A battle result takes a separate path:
 * it is kept whole, and its items, stories and stills are written to the user tables. The
 * point-reward helpers walk that kept result, so they reflect the last battle and not the last
 * event top.
 */
#include "Classes/pelmora/Config/ConfigEvent.h"

#include <algorithm>
#include <limits>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/utils/Saturate.h"

using namespace questreply;
using engine::Value;
using engine::ValueMap;

namespace {
ConfigEvent* s_instance = nullptr;
// The objectType numbers of rewards that need handling of their own here; getItemName leaves other
// types to PelmoraResourceUtil.
constexpr int kObjectTypeEventPoint = 8;
constexpr int kObjectTypePlanEventItem = 10;
constexpr int kObjectTypeStory = 14;
using R = PartsBaseReader;
} // namespace

ConfigEvent* ConfigEvent::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigEvent();
        s_instance->init();
    }
    return s_instance;
}

void ConfigEvent::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// Building the body uses up the pending partner change: a second call without a new setReleaseFlg
// sends the event id alone. Setting card 12 sends eventCardId "12" with escortReleaseFlg "0";
// releasing it sends "1". The card id and flag must therefore be set before each request that
// changes the partner.
engine::ValueMap ConfigEvent::putBack() {
    engine::ValueMap body{{"eventId", Value(std::to_string(eventId))}};
    if (releaseFlg == kReleaseSet || releaseFlg == kReleaseRelease) {
        body["eventCardId"] = Value(std::to_string(eventCardId));
        body["escortReleaseFlg"] = Value(releaseFlg == kReleaseSet ? "0" : "1");
    }
    releaseFlg = kReleaseNone;
    return body;
}

// Resets what an event top reply describes. The last battle result, the how-to pages, the pending
// releaseFlg and the puzzle completion mark are left alone, since they come from other replies or
// from setters. The event id is zeroed too, so a caller that clears by hand must set it again
// before a request.
void ConfigEvent::clearList() {
    beforeStoryId = afterStoryId = guildBeforeStoryId = guildAfterStoryId = 0;
    nextPointRewardDto.clear();
    eventStoryPointReward.clear();
    nextGuildPointRewardDto.clear();
    exchangeItemDto.clear();
    puzzleEventStillStatusDto.clear();
    for (std::string* text : {&eventPeriod, &bonusEffect, &guildEventPeriod, &guildSumaryFixPeriod,
                              &eventImageId, &effectFile, &frontEffectFile})
        text->clear();
    for (engine::ValueVector* list : {&rewardResultDtoList, &guildRewardResultDtoList, &guildPointRewardList,
                                      &userItemList, &pointRewardList, &ownedPiecesVector})
        list->clear();
    eventId = 0;
    informationId = princeInformationId = 0;
    oneExpendAmount = remainGachaConditionCount = 0;
    eventCardId = 0;
    nextObjectNum = nextObjectType = 0;
    nextObjectId = 0;
    puzzleMissionProgressAmount = 0;
    nextReleasePuzzleStillId = 0;
    newPrizeInfoList.clear();
}

// Ids are read in 64 bits whatever the server's number or text: event and story ids pass
// 2^31 on long-running servers.
void ConfigEvent::setup(const engine::ValueMap& reply) {
    // A failed reply leaves the earlier event on display untouched.
    if (getResultCode() != 0) return;
    // Clearing comes before the empty check, so a successful reply without a result leaves no
    // stale event behind, and eventId is 0.
    clearList();
    const ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    // These readers skip an absent key, so the field stays as clearList left it: zero or empty if
    // it was reset there, otherwise the value of an earlier reply.
    auto readInt = [&](const char* key, int& field) {
        if (has(result, key)) field = R::getDataInt(result, key);
    };
    auto readLL = [&](const char* key, std::int64_t& field) {
        if (has(result, key)) field = R::getDataLL(result, key);
    };
    auto readBool = [&](const char* key, bool& field) {
        if (has(result, key)) field = R::getDataBool(result, key);
    };
    auto readStr = [&](const char* key, std::string& field) {
        if (has(result, key)) field = R::getDataStr(result, key);
    };
    auto readMap = [&](const char* key, ValueMap& field) {
        if (has(result, key)) field = R::getDataMap(result, key);
    };
    auto readVec = [&](const char* key, engine::ValueVector& field) {
        if (has(result, key)) field = R::getDataVec(result, key);
    };
    readInt("planEventType", planEventType);
    readInt("myRanking", myRanking);
    readBool("joinGuildFlg", joinGuildFlg);
    readInt("guildRanking", guildRanking);
    readInt("eventStatus", eventStatus);
    readInt("guildEventStatus", guildEventStatus);
    readLL("beforeStoryId", beforeStoryId);
    readLL("afterStoryId", afterStoryId);
    readLL("guildBeforeStoryId", guildBeforeStoryId);
    readLL("guildAfterStoryId", guildAfterStoryId);
    readMap("nextPointRewardDto", nextPointRewardDto);
    readVec("guildPointRewardList", guildPointRewardList);
    readMap("nextGuildPointRewardDto", nextGuildPointRewardDto);
    readMap("eventStoryPointReward", eventStoryPointReward);
    readStr("eventPeriod", eventPeriod);
    readStr("guildEventPeriod", guildEventPeriod);
    readStr("summaryfixPeriod", summaryfixPeriod);
    readStr("guildSumaryFixPeriod", guildSumaryFixPeriod);
    readStr("bonusEffect", bonusEffect);
    readLL("eventId", eventId);
    readVec("rewardResultDtoList", rewardResultDtoList);
    readVec("guildRewardResultDtoList", guildRewardResultDtoList);
    readInt("informationId", informationId);
    readInt("princeInformationId", princeInformationId);
    readBool("addRewardFlg", addRewardFlg);
    readBool("guildAddRewardFlg", guildAddRewardFlg);
    readStr("eventImageId", eventImageId);
    readVec("userItemList", userItemList);
    readInt("oneExpendAmount", oneExpendAmount);
    readInt("remainGachaConditionCount", remainGachaConditionCount);
    readBool("hasExchangableItem", hasExchangableItem);
    readMap("exchangeItemDto", exchangeItemDto);
    readStr("effectFile", effectFile);
    readStr("frontEffectFile", frontEffectFile);
    readBool("storyFlg", storyFlg);
    readVec("pointRewardList", pointRewardList);
    readStr("lastHalfStartTime", lastHalfStartTime);
    readMap("coinEventStatusDto", coinEventStatusDto);
    readInt("nextObjectNum", nextObjectNum);
    readLL("nextObjectId", nextObjectId);
    readInt("nextObjectType", nextObjectType);
    // Runs after clearList, which has emptied the prize list that this call appends to.
    setupPuzzleEventStillData(result);
    // Without this key eventCardId stays at the 0 set by clearList, meaning no partner.
    if (has(result, "eventEscortStatusDto")) readEscort(R::getDataMap(result, "eventEscortStatusDto"));
}

// The partner is the first prince in status 4 or 1, and only while the escort is in
// status 0 or 2.
void ConfigEvent::readEscort(const ValueMap& escort) {
    eventEscortStatusDto = escort;
    if (has(escort, "questStatusCommonDto")) {
        const ValueMap& common = R::getDataMap(escort, "questStatusCommonDto");
        ConfigQuest* quest = ConfigQuest::getInstance();
        // The quest state travels inside the escort part and belongs to ConfigQuest, so it is
        // passed on before the partner is looked for; the early return below must not skip it.
        quest->updateQuestStatusCommon(common);
        if (has(common, "isOpenedNewObject"))
            quest->setIsOpenedNewObject(R::getDataInt(common, "isOpenedNewObject"));
        if (has(common, "isOpenedRoadNow"))
            quest->isOpenedRoadNow = R::getDataBool(common, "isOpenedRoadNow");
    }
    const int status = R::getDataInt(escort, "escortStatus");
    // In other states eventCardId is not written, so after an event top it remains 0.
    if (status != 0 && status != 2) return;
    for (const Value& v : R::getDataVec(escort, "escortPrinceStatusDtoList")) {
        const ValueMap& prince = asMap(v);
        const int princeStatus = R::getDataInt(prince, "escortPrinceStatus");
        // The server's order decides between several matches: for statuses 0, 1, 4 the second
        // prince is taken and the third is not looked at.
        if (princeStatus == 4 || princeStatus == 1) {
            eventCardId = R::getDataLL(prince, "eventCardId");
            return;
        }
    }
}

// This object's own result code belongs to the event top: the battle reply's own code decides.
void ConfigEvent::setupRankingBattleResult(const ValueMap& reply) {
    if (R::getDataInt(reply, "status") != 0) return;
    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    eventQuestBattleResDto.clear();
    // The battle data comes either wrapped in its own key or as the result itself; both forms end
    // up in the same field, so later readers need not tell them apart.
    eventQuestBattleResDto =
        has(result, "eventQuestBattleResDto") ? getMap(result, "eventQuestBattleResDto") : result;
    const std::int64_t account = me();
    // Amounts are added to the stored count, not set, so passing the same reply in twice would
    // grant the items twice.
    for (const Value& v : getVec(eventQuestBattleResDto, "additionalItemList")) {
        const ValueMap& added = asMap(v);
        const std::int64_t itemId = getLL(added, "itemId");
        TUserItem item = TUserItemDao::selectById(account, itemId);
        // The key fields are written again so that the row is stored under this account and item
        // whatever the lookup gave back.
        item.accountId = account;
        item.itemId = itemId;
        // Summed with saturation and clamped so that a large grant cannot wrap the stored count.
        const std::int64_t sum = saturate::add(static_cast<std::int64_t>(item.num), getLL(added, "amount"));
        // A stored 2147483600 plus 100 sums to 2147483700 in 64 bits and is stored as 2147483647;
        // a sum below zero is stored as 0.
        item.num = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
        TUserItemDao::updateEntity(item);
    }
    // Must come after eventQuestBattleResDto is filled, because it reads its rewards from there.
    updateStoryReward();
    for (const Value& v : getVec(eventQuestBattleResDto, "stillList")) {
        TGetStill still;
        still.setup(asMap(v));
        TGetStillDao::updateEntity(still);
    }
}

void ConfigEvent::setupPuzzleEventStillData(const ValueMap& result) {
    // A result without puzzle data changes nothing, so callers can pass in any result map.
    if (!has(result, "puzzleEventStillStatusDto")) return;
    puzzleEventStillStatusDto = getMap(result, "puzzleEventStillStatusDto");
    const ValueMap& d = puzzleEventStillStatusDto;
    if (has(d, "puzzleEventStillId")) puzzleEventStillId = getInt(d, "puzzleEventStillId");
    // This mark is only ever raised here; a later reply with another status does not lower it, so
    // whoever has dealt with the completion must reset it through the setter.
    if (has(d, "status") && getInt(d, "status") == 2) hasPuzzleStillCompleted = true;
    // The pages are rebuilt from each reply that has puzzle data, so repeated calls do not pile
    // them up.
    howToInfoList.clear();
    for (const Value& v : getVec(d, "informationList")) {
        const ValueMap& page = asMap(v);
        HowToInformation info;
        info.seq = R::getDataInt(page, "seq");
        info.imageId = R::getDataStr(page, "imageId");
        info.message = R::getDataStr(page, "message");
        info.fontSize = R::getDataInt(page, "fontSize");
        howToInfoList.push_back(std::move(info));
    }
    // Stable, so pages with the same seq keep the order in which the server sent them.
    std::stable_sort(howToInfoList.begin(), howToInfoList.end(),
                     [](const HowToInformation& a, const HowToInformation& b) { return a.seq < b.seq; });
    // The pieces are the list under "l" inside ownedPiecesJson; without that key the earlier
    // pieces stay.
    if (has(d, "ownedPiecesJson")) ownedPiecesVector = getVec(getMap(d, "ownedPiecesJson"), "l");
    nextReleasePuzzleStillId = getInt(d, "nextReleasePuzzleStillId");
    const int releasedStillId = getInt(d, "releasedStillId");
    const std::int64_t account = me();
    // An id of 0 means that no still was released. The ownership test keeps a row the player
    // already has from being overwritten by this bare one.
    if (releasedStillId > 0 && !TGetStillDao::isById(account, releasedStillId)) {
        TGetStill still;
        still.accountId = account;
        still.stillId = releasedStillId;
        TGetStillDao::updateEntity(still);
    }
    // Prizes are appended, so several puzzle replies between two event tops add up.
    for (const Value& v : getVec(d, "newPrizeInfoList")) {
        JewelExchangePrize prize;
        prize.setup(asMap(v));
        newPrizeInfoList.push_back(std::move(prize));
    }
    // Sorts the whole list again, because new prizes may belong before those already held.
    std::stable_sort(newPrizeInfoList.begin(), newPrizeInfoList.end(),
                     [](const JewelExchangePrize& a, const JewelExchangePrize& b) { return a.seq < b.seq; });
}

void ConfigEvent::eachPointRewardItem(const std::function<void(ValueMap)>& function) const {
    for (const char* list : {"pointRewardList", "guildPointRewardList"})
        for (const Value& step : getVec(eventQuestBattleResDto, list)) {
            // A step may carry several rewards; just its first one is passed on, and a step
            // without rewards is skipped.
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
        // An existing row is loaded first so that its other fields survive the update. A new row
        // takes its storyType from the master data.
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

// The walk cannot be stopped early, so the result is carried through the remaining rewards: once
// true, it stays true.
bool ConfigEvent::hasStoryReward() const {
    bool found = false;
    eachPointRewardItem(
        [&](const ValueMap& reward) { found = found || getInt(reward, "objectType") == kObjectTypeStory; });
    return found;
}

std::string ConfigEvent::getItemName(GameObjectType type, long count, long objectId) {
    const int t = static_cast<int>(type);
    // Event points have no name of their own, so the count with "pt" behind it is the whole text.
    if (t == kObjectTypeEventPoint) return PartsBaseReader::longToStringWithComma(count, false) + "pt";
    if (t == kObjectTypePlanEventItem) {
        CCINIParserManager* lang = CCINIParserManager::getInstance();
        auto [it, end] = MPlanEventDao::selectAll();
        // The rows are searched one by one because the id to match is the planEventId field; the
        // first match wins.
        for (; it != end; ++it)
            if (it->second.planEventId == objectId) break;
        if (it != end && !it->second.halfName.empty())
            return PelmoraFormat::format(lang->getCNLang("00232"), it->second.halfName,
                                         PartsBaseReader::longToStringWithComma(count, false));
        // Reached when no plan event matches or its halfName is empty; this text is used without
        // name or count.
        return lang->getCNLang("00231");
    }
    // The count plays no part for a story: the title and subtitle are joined with nothing between
    // them.
    if (t == kObjectTypeStory) {
        const MStory& story = MStoryDao::selectById(objectId);
        return story.storyTitle + story.storySubtitle;
    }
    return PelmoraResourceUtil::createItemNameAndCountString(type, count, objectId, "", false);
}

std::string ConfigEvent::getImageName(GameObjectType type, std::int64_t objectId) {
    const int t = static_cast<int>(type);
    std::string path = PelmoraResourceUtil::getObjectImagePath(type, objectId);
    // The fixed pictures below are just fallbacks for a reward that has no path of its own. Types
    // without a fallback return an empty path, which the caller must expect.
    if (!path.empty()) return path;
    if (t == kObjectTypePlanEventItem) return "images/ui/ite_94000024.png";
    if (t == kObjectTypeStory) return "images/ui/ite_140000001.png";
    return path;
}
