// The play-start and play-finish replies, the status readers that other quest replies
// share, and what a first clear of a quest group opens on the maps.
#include <cjson/cJSON.h>

#include <unordered_map>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/network/LogRedaction.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using namespace questreply;

namespace {

// Types 12 and 20 take a path of their own: updateQuestStatusCommon lists them in
// openAreaStoryQuestGroupIdList, setVisibleMapVignetteNewMark marks countries for these two alone,
// and setQuestIdsJustOpen leaves them out. A further type added here changes all three.
bool isAreaStoryType(int questGroupType) {
    return questGroupType == 12 || questGroupType == 20;
}

// Inclusive play window of a group, by the synchronised clock.
bool withinPlayableDates(const MQuestGroup& group) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    return now >= DateUtil::timeValueOf(group.playableStartDate) &&
           now <= DateUtil::timeValueOf(group.playableEndDate);
}

// The reply's "storyStatus" row, when it has one, under the player's account.
void storeStoryStatus(const ValueMap& result, std::int64_t account) {
    const ValueMap& s = getMap(result, "storyStatus");
    if (s.empty()) return;
    TStoryStatus row;
    row.setup(s);
    // The account goes in after setup, so the row is keyed to the player whatever account the
    // reply's map carried or left out. The other status rows built with setup and then given an
    // account follow the same order.
    row.accountId = account;
    TStoryStatusDao::updateEntity(row);
}

} // namespace

// --- play start and finish replies ---

void ConfigQuest::setupPlayStart(const ValueMap& reply) {
    // A start reply mostly patches stored rows: read the row, change the few fields the reply
    // carries, write it back, so that its other columns survive. Rows that the reply gives whole
    // are built with setup instead.
    logMap("play start reply", reply);
    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    const std::int64_t account = me();
    // Rows the player does not have yet are not made up from a start reply.
    if (const ValueMap& g = getMap(result, "questGroupStatus"); !g.empty()) {
        TQuestGroupStatus row = TQuestGroupStatusDao::selectById(account, getLL(g, "questGroupId"));
        // An id of 0 in the row read back means the player has no such row. The quest, area and
        // card story blocks below test their own id in the same way before they write.
        if (row.questGroupId != 0) {
            row.clearQuestCount = getInt(g, "clearQuestCount");
            row.playableEndDate = getStr(g, "playableEndDate");
            row.playStatus = getInt(result, "playStatus");
            TQuestGroupStatusDao::updateEntity(row);
        }
    }
    if (const ValueMap& q = getMap(result, "questStatus"); !q.empty()) {
        TQuestStatus row = TQuestStatusDao::selectById(account, getLL(q, "questId"));
        if (row.questId != 0) {
            row.playStatus = getInt(q, "playStatus");
            TQuestStatusDao::updateEntity(row);
        }
    }
    if (const ValueMap& a = getMap(result, "areaStatus"); !a.empty()) {
        TAreaStatus row = TAreaStatusDao::selectById(account, getLL(a, "areaId"));
        if (row.areaId != 0) {
            row.playStatus = getInt(a, "playStatus");
            TAreaStatusDao::updateEntity(row);
        }
    }
    if (const ValueMap& s = getMap(result, "userCardStoryStatus"); !s.empty()) {
        const std::int64_t userCard = getLL(s, "userCardId");
        // The reply names the user card and the story number but not the card's master id, which
        // is part of the story row's key. It is therefore taken from the player's stored card
        // first.
        const TUserCard& card = TUserCardDao::selectById(userCard);
        TUserCardStoryStatus row =
            TUserCardStoryStatusDao::selectById(userCard, card.cardId, getInt(s, "cardStorySeqNo"));
        if (row.userCardId != 0) {
            row.playStatus = static_cast<PlayStatus>(getInt(s, "playStatus"));
            TUserCardStoryStatusDao::updateEntity(row);
        }
    }
    if (const ValueMap& q = getMap(result, "userCardQuestStatus"); !q.empty()) {
        // This row is built from the reply alone, with no earlier row read, so the map has to
        // carry each field that should be kept.
        TUserCardQuestStatus row;
        row.setup(q);
        row.accountId = account;
        TUserCardQuestStatusDao::updateEntity(row);
    }
    if (const ValueMap& heal = getMap(result, "healResultDto"); !heal.empty()) {
        // The three stamina fields describe one state, the amount and the moment it was counted
        // from, so they are taken together or not at all. New stamina beside an old update time
        // would make later recovery start from the wrong moment.
        if (has(heal, "stamina") && has(heal, "lastStaminaModSec") && has(heal, "lastStaminaUpdDate")) {
            TAccount row = TAccountDao::selectById(account);
            row.stamina = getInt(heal, "stamina");
            row.lastStaminaModSec = getLL(heal, "lastStaminaModSec");
            row.lastStaminaUpdDate = getStr(heal, "lastStaminaUpdDate");
            TAccountDao::updateEntity(row);
        }
        TCoin coin = TCoinDao::selectById(account);
        // Each balance is replaced, not added to, and a key that is absent leaves the stored
        // figure alone. getCount turns a negative figure into 0.
        if (has(heal, "coin")) coin.coin = getCount(heal, "coin");
        if (has(heal, "fcoin")) coin.fCoin = getCount(heal, "fcoin");
        // The account is set even when no coin row was found, so a first balance is stored under
        // the player and not under account 0.
        coin.accountId = account;
        TCoinDao::updateEntity(coin);
        if (has(heal, "itemId") && has(heal, "count")) {
            TUserItem item = TUserItemDao::selectById(account, getLL(heal, "itemId"));
            // The reply gives the new count of an owned item, not a difference.
            if (item.itemId != 0) {
                item.num = getInt(heal, "count");
                TUserItemDao::updateEntity(item);
            }
        }
    }
    // These records are written as the reply gives them, after the patches above. A quest that is
    // in both questStatus and tQuestStatusList is thus written twice, the list's row last.
    storeRecord<TQuestLimitStatus, TQuestLimitStatusDao>(result, "tQuestLimitStatus");
    storeRecords<TQuestStatus, TQuestStatusDao>(result, "tQuestStatusList");
    storeRecords<TQuestGroupStatus, TQuestGroupStatusDao>(result, "tQuestGroupStatusList");
    updateUserStatus(result);
}

// Takes the screen flags and the opened areas out of the finish reply first, then hands the whole
// reply to updateUserData, which stores the statuses and adds the rewards. One reply must pass
// through here once, because the rewards are added to what the player owns.
void ConfigQuest::setupPlayFinish(const ValueMap& reply) {
    logMap("play finish reply", reply);
    const ValueMap& result = getMap(reply, "result");
    // Cleared before the result is looked at, so a reply with an empty result does not leave the
    // areas of the previous play in the list.
    nowOpenAreaIds.clear();
    if (!result.empty()) {
        // An absent isOpenedNewObject reads as 0 and resets the field. The flags guarded by has()
        // below behave differently: when their key is absent they keep the value they had before
        // this reply.
        isOpenedNewObject = getInt(result, "isOpenedNewObject");
        compRewardList.clear();
        if (has(result, "compRewardList")) compRewardList = getVec(result, "compRewardList");
        if (has(result, "isOpenedRoadNow")) isOpenedRoadNow = getBool(result, "isOpenedRoadNow");
        if (has(result, "isCurrentFinalQuest")) isCurrentFinalQuest = getBool(result, "isCurrentFinalQuest");
        if (has(result, "updateEscortStatus")) updateEscortStatus = getInt(result, "updateEscortStatus");
        ConfigReward::getInstance()->setupCompFlg(result);
        for (const Value& v : getVec(result, "selectedPrinceChoiceList")) {
            // A row of no account or no choice id is not the player's choice, yet stored it would
            // be counted by the choice banner, which reads no account.
            if (v.getType() != Value::Type::MAP || !has(v.asValueMap(), "accountId") ||
                !has(v.asValueMap(), "choicePrinceStoryId")) {
                engine::log(engine::LogLevel::Warn,
                            "play finish reply: a prince choice without its key is skipped");
                continue;
            }
            TSelectedStoryPrinceChoice row;
            row.setup(v.asValueMap());
            TSelectedStoryPrinceChoiceDao::updateEntity(row);
        }
        if (has(result, "nowOpenAreaIds")) {
            // The presence of the key raises the flag, even when its list is empty. Nothing in
            // this method lowers it again.
            hasNewOpenedArea = true;
            for (const Value& v : getVec(result, "nowOpenAreaIds"))
                nowOpenAreaIds.push_back(v);
        }
        if (has(result, "openMainQuestAeraId")) openMainQuestAeraId = getLL(result, "openMainQuestAeraId");
        if (const ValueMap& k = getMap(result, "tKeyquestStatus"); !k.empty()) {
            TKeyquestStatus row;
            row.setup(k);
            TKeyquestStatusDao::updateEntity(row);
        }
        storeRecord<TQuestLimitStatus, TQuestLimitStatusDao>(result, "tQuestLimitStatus");
    }
    updateUserData(reply, true);
}

// --- readers shared by the quest replies ---

void ConfigQuest::updateUserStatus(const ValueMap& result) {
    const std::int64_t account = me();
    storeStoryStatus(result, account);
    if (const ValueMap& s = getMap(result, "userCardStoryStatus"); !s.empty()) {
        TUserCardStoryStatus row;
        row.setup(s);
        row.accountId = account;
        TUserCardStoryStatusDao::updateEntity(row);
    }
    if (const ValueMap& q = getMap(result, "userCardQuestStatus"); !q.empty()) {
        TUserCardQuestStatus row;
        row.setup(q);
        row.accountId = account;
        TUserCardQuestStatusDao::updateEntity(row);
    }
}

// Brings the four status tables in line with the reply's lists and notes on the way what the
// screens should announce: new areas, area stories and fresh quest clears. To do so it compares
// each stored row with the incoming one, so the old value must be read before the row is
// overwritten.
void ConfigQuest::updateQuestStatusCommon(const ValueMap& result) {
    openAreaStoryQuestGroupIdList.clear();
    const std::int64_t account = me();
    // Raised by a finished group in an area of type 1 or 2, and from then on it holds back the new
    // area popup of the ordinary groups later in the list. The order of questGroupList therefore
    // matters: a group that comes before the finished one still raises the popup.
    bool clearedStoryArea = false;
    for (const Value& e : getVec(result, "questGroupList")) {
        const ValueMap& g = asMap(e);
        if (g.empty()) continue;
        const std::int64_t groupId = getLL(g, "questGroupId");
        TQuestGroupStatus row = TQuestGroupStatusDao::selectById(account, groupId);
        // Kept from the stored row before the reply's count replaces it; the first clear test
        // below depends on this old value.
        const int before = row.clearQuestCount;
        // Unlike setupPlayStart, this method creates a row for a group the player has none for.
        // Starting from a blank row and setting both key fields keeps leftovers of the failed
        // lookup out of the table.
        if (row.questGroupId <= 0) {
            row = TQuestGroupStatus{};
            row.accountId = account;
            row.questGroupId = groupId;
        }
        row.clearQuestCount = getInt(g, "clearQuestCount");
        row.playStatus = getInt(g, "playStatus");
        row.playableEndDate = getStr(g, "playableEndDate");
        TQuestGroupStatusDao::updateEntity(row);
        // True only for the step from 0 to 1. A stored count of 1 with 1 in the reply is no first
        // clear, so the same reply read again marks nothing new, and neither does a step from 1 to
        // 2.
        if (row.clearQuestCount == 1 && before == 0) {
            setVisibleMapVignetteNewMark(row);
            setQuestIdsJustOpen(row);
        }
        const MQuestGroup& q = MQuestGroupDao::selectById(groupId);
        const MArea& a = MAreaDao::selectById(q.areaId);
        if (row.playStatus == 2) {
            if (a.areaType == 1 || a.areaType == 2) clearedStoryArea = true;
        } else {
            const int t = q.questGroupType;
            // Types 0, 17 and 21 can announce a new area while their status is 0 or 4, type 21
            // only inside its play window. When several groups qualify, the ids of the last one
            // stand.
            if ((t == 0 || t == 17 || t == 21) && (row.playStatus == 0 || row.playStatus == 4)) {
                if (t != 21 || withinPlayableDates(q)) {
                    // Only the popup is held back after a cleared story area. The group and area
                    // ids are set all the same, so they can be newer than the flag.
                    if (!clearedStoryArea) newAreaPopupFlag = 1;
                    newAreaQuestGroupId = q.questGroupId;
                    newAreaId = q.areaId;
                }
            } else if (isAreaStoryType(t) && row.playStatus == 0) {
                openAreaStoryQuestGroupIdList.push_back(q.questGroupId);
            }
        }
        // An event country's new group announces itself whatever was cleared before it.
        if (MAreaGroupDao::selectById(a.areaGroupId).planEventId != 0 && q.compType == 1 &&
            (q.questGroupType == 9 || q.questGroupType == 14) &&
            (row.playStatus == 0 || row.playStatus == 4) && withinPlayableDates(q)) {
            newAreaQuestGroupId = q.questGroupId;
            newAreaPopupFlag = 1;
            newAreaId = q.areaId;
        }
    }
    for (const Value& e : getVec(result, "questList")) {
        const ValueMap& q = asMap(e);
        if (q.empty()) continue;
        const std::int64_t id = getLL(q, "questId");
        // A row under quest 0 would pass for a found row with the writers, and its clear
        // would play the effect for no quest.
        if (id <= 0) {
            engine::log(engine::LogLevel::Warn, "ConfigQuestPlay: quest status without a quest id; skipped");
            continue;
        }
        TQuestStatus row = TQuestStatusDao::selectById(account, id);
        // The status before the update tells a fresh clear from a repeated one. With 0 stored and
        // 2 in the reply the effect is due; with 2 stored and 2 in the reply nothing is raised.
        // With several fresh clears, questNewClearId ends as the last of them.
        const int old = row.playStatus;
        if (row.questId == 0) {
            row = TQuestStatus{};
            row.accountId = account;
            row.questId = id;
        }
        row.playStatus = getInt(q, "playStatus");
        TQuestStatusDao::updateEntity(row);
        if (row.playStatus == 2 && old != 2) {
            playQuestClearEffect = true;
            questNewClearOnlyStory = true;
            questNewClearId = id;
        }
    }
    for (const Value& e : getVec(result, "areaList")) {
        const ValueMap& a = asMap(e);
        if (a.empty()) continue;
        // Area rows, and the area group rows after them, are looked up, created when missing and
        // then given the reply's figures. A key absent from the entry reads as 0 and overwrites
        // the stored figure.
        TAreaStatus row = TAreaStatusDao::selectById(account, getLL(a, "areaId"));
        if (row.areaId == 0) {
            row = TAreaStatus{};
            row.accountId = account;
            row.areaId = getLL(a, "areaId");
        }
        row.playStatus = getInt(a, "playStatus");
        row.clearQuestGroupCount = getInt(a, "clearQuestGroupCount");
        row.rewardObjectType = getInt(a, "rewardObjectType");
        TAreaStatusDao::updateEntity(row);
    }
    for (const Value& e : getVec(result, "areaGroupList")) {
        const ValueMap& a = asMap(e);
        if (a.empty()) continue;
        TAreaGroupStatus row = TAreaGroupStatusDao::selectById(account, getLL(a, "areaGroupId"));
        if (row.areaGroupId == 0) {
            row = TAreaGroupStatus{};
            row.accountId = account;
            row.areaGroupId = getLL(a, "areaGroupId");
        }
        row.clearAreaCount = getInt(a, "clearAreaCount");
        row.playStatus = getInt(a, "playStatus");
        TAreaGroupStatusDao::updateEntity(row);
    }
}

// Stores everything a reply says about the player's progress and, when asked, adds its rewards.
// The status part writes the reply's own values, so reading it twice does no harm; the reward part
// adds to balances and counts, so it must run once for each reply.
void ConfigQuest::updateUserData(const ValueMap& reply, bool withRewards) {
    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    updateQuestStatusCommon(result);
    const std::int64_t account = me();
    for (const Value& v : getVec(result, "storyList")) {
        const ValueMap& entry = asMap(v);
        if (entry.empty()) continue;
        const std::int64_t storyId = getLL(entry, "storyId");
        TStoryStatus row = TStoryStatusDao::selectById(account, storyId);
        // The key fields are set whether or not a row was found, so a story met for the first time
        // gets a row and a known one keeps its other columns.
        row.accountId = account;
        row.storyId = storyId;
        row.playStatus = getInt(entry, "playStatus");
        TStoryStatusDao::updateEntity(row);
    }
    // The elements are bare ids, not maps, and the id with the account is all that is filled in.
    for (const Value& v : getVec(result, "stillIdList")) {
        TGetStill still;
        still.accountId = account;
        still.stillId = v.asInt();
        TGetStillDao::updateEntity(still);
    }
    storeStoryStatus(result, account);
    // A reply can carry the story just played and the one it opened under separate keys. Both are
    // stored alike, the new one second; the quest statuses below follow the same pattern.
    for (const char* key : {"userCardStoryStatus", "newUserCardStoryStatus"})
        if (const ValueMap& s = getMap(result, key); !s.empty()) {
            TUserCardStoryStatus row;
            row.setup(s);
            row.accountId = account;
            TUserCardStoryStatusDao::updateEntity(row);
        }
    for (const char* key : {"userCardQuestStatus", "newUserCardQuestStatus"})
        if (const ValueMap& q = getMap(result, key); !q.empty()) {
            TUserCardQuestStatus row;
            row.setup(q);
            row.accountId = account;
            TUserCardQuestStatusDao::updateEntity(row);
        }
    if (!withRewards) return;
    for (const Value& e : getVec(result, "questRewardList")) {
        const ValueMap& r = asMap(e);
        // "o" is the kind of reward, "i" the item's id and "c" the amount. An element that is no
        // map reads as kind 0 and falls to the default, as do kinds not handled here.
        switch (getInt(r, "o")) {
        case 1: {
            TUserCard card;
            card.setup(getMap(r, "card"));
            // A card without its id is a damaged entry: stored, it would be a card under the
            // key 0 that no screen can show or part with, and its book row a prince never met.
            if (card.userCardId == 0) break;
            TUserCardDao::updateEntity(card);
            // The book row is written only for a card the book does not know yet. Writing it each
            // time would set enhanceType and the party flag of a known card back to these starting
            // values.
            if (!TUserCardBookDao::isById(account, card.cardId)) {
                TUserCardBook book;
                book.accountId = account;
                book.cardId = card.cardId;
                book.enhanceType = 0;
                book.welcomePartyOpenFlg = 1;
                TUserCardBookDao::updateEntity(book);
            }
            break;
        }
        case 2: {
            TUserItem item;
            item.accountId = account;
            item.itemId = getLL(r, "i");
            item.num = getInt(r, "c");
            const TUserItem& owned = TUserItemDao::selectById(account, item.itemId);
            // Here the reply gives the amount won, not the new total as in the heal result: 3 won
            // with 5 owned stores 8. An item not owned yet is stored with the amount won.
            if (owned.itemId > 0) saturate::addTo(item.num, owned.num);
            TUserItemDao::updateEntity(item);
            break;
        }
        case 3: {
            TAccount row = TAccountDao::selectById(account);
            // Without the player's own row there is nothing to add to: the null row stored
            // would be an account 0 holding only this reward.
            if (row.accountId == 0) break;
            saturate::addTo(row.gold, getLL(r, "c"));
            // Only a configured positive limit caps; a missing entry must not wipe the gold.
            const int limit = PelmoraAppConfig::getAsInt(PelmoraAppConfigKey::APP_CONFIG_HAS_GOLD_LIMIT, 0);
            // The cap applies to the sum, after the reward is added: with a limit of 1000, 900
            // held and 200 won, 1000 is stored.
            if (limit > 0 && row.gold > limit) row.gold = limit;
            TAccountDao::updateEntity(row);
            break;
        }
        case 6: {
            TCoin coin = TCoinDao::selectById(account);
            // Coins need no check for a missing row as gold does: the account is set here, so a
            // first reward makes a proper row for the player.
            coin.accountId = account;
            saturate::addTo(coin.fCoin, getLL(r, "c"));
            TCoinDao::updateEntity(coin);
            break;
        }
        case 9: {
            TAccount row = TAccountDao::selectById(account);
            if (row.accountId == 0) break; // as for gold: no account 0 made of one reward
            saturate::addTo(row.freeGachaPoint, getInt(r, "c"));
            TAccountDao::updateEntity(row);
            break;
        }
        default:
            break;
        }
    }
}

// --- what a first clear opens ---

void ConfigQuest::setVisibleMapVignetteNewMark(const TQuestGroupStatus& cleared) {
    if (!MQuestGroupDao::isById(cleared.questGroupId)) return;
    const MQuestGroup& g0 = MQuestGroupDao::selectById(cleared.questGroupId);
    if (!MAreaDao::isById(g0.areaId)) return;
    const std::int64_t ownCountry = MAreaDao::selectById(g0.areaId).areaGroupId;
    const std::vector<MQuestGroup> roots = MQuestGroupCustomDao::selectByRootId(g0.questRootId);
    if (roots.empty()) return;

    // The table's key is (questGroupId, priority): a group's conditions already come by priority.
    std::vector<MOpenCondition> conditions;
    auto [begin, end] = MOpenConditionDao::selectAll();
    // App-config 173 indexes the conditions once instead of scanning them per root group.
    if (PelmoraAppConfig::getAsBool(PelmoraAppConfigKey::APP_CONFIG_QORO_ROAD_BONUS_TREASURE_SWITCH, true)) {
        // The index holds pointers into the open condition table, so it serves only while that
        // table stays unchanged; the matches are copied into conditions before it goes away. Both
        // branches give the same list in the same order: by root group, then in table order.
        std::unordered_map<std::int64_t, std::vector<const MOpenCondition*>> byGroup;
        for (auto it = begin; it != end; ++it)
            if (it->second.playStatus == 0) byGroup[it->second.questGroupId].push_back(&it->second);
        for (const MQuestGroup& g : roots)
            if (auto found = byGroup.find(g.questGroupId); found != byGroup.end())
                for (const MOpenCondition* c : found->second)
                    conditions.push_back(*c);
    } else {
        for (const MQuestGroup& g : roots)
            for (auto it = begin; it != end; ++it)
                if (it->second.questGroupId == g.questGroupId && it->second.playStatus == 0)
                    conditions.push_back(it->second);
    }

    for (const MOpenCondition& c : conditions) {
        // A condition counts only when its condition group names the cleared group as needed. This
        // checks that one requirement, not whether the player has met the others of the same
        // condition group.
        if (!MQuestConditionDao::isById(c.conditionGroupId, cleared.questGroupId)) continue;
        if (!MQuestGroupDao::isById(c.questGroupId)) continue;
        const MQuestGroup& g1 = MQuestGroupDao::selectById(c.questGroupId);
        if (!isAreaStoryType(g1.questGroupType) || !MAreaDao::isById(g1.areaId)) continue;
        const std::int64_t country = MAreaDao::selectById(g1.areaId).areaGroupId;
        // The country of the cleared group gets no mark, since the mark is meant for a story
        // opened elsewhere.
        if (country == ownCountry) continue;
        PelmoraOptionManager::getInstance()->setVisibleMapVignetteNewMark(static_cast<long>(country), true,
                                                                          true);
    }
}

// Finds the first quest of each group that the cleared group helps to open. With group 5 cleared,
// a need row of condition group 70 for group 5 and an open row of group 9 on condition 70 with
// status 0 give the first quest of group 9.
void ConfigQuest::setQuestIdsJustOpen(const TQuestGroupStatus& cleared) {
    if (!MQuestGroupDao::isById(cleared.questGroupId)) return;
    std::vector<std::int64_t> ids;
    // Keyed (conditionGroupId, needQuestGroupId): the rows come by condition group.
    auto [needBegin, needEnd] = MQuestConditionDao::selectAll();
    auto [openBegin, openEnd] = MOpenConditionDao::selectAll();
    for (auto need = needBegin; need != needEnd; ++need) {
        // The open conditions are scanned again for each need row that names the cleared group, so
        // this test comes before the inner loop to keep the cost down.
        if (need->second.needQuestGroupId != cleared.questGroupId) continue;
        for (auto open = openBegin; open != openEnd; ++open) {
            const MOpenCondition& c = open->second;
            if (c.conditionGroupId != need->second.conditionGroupId || c.playStatus != 0) continue;
            if (!MQuestGroupDao::isById(c.questGroupId)) continue;
            if (isAreaStoryType(MQuestGroupDao::selectById(c.questGroupId).questGroupType)) continue;
            const std::vector<MQuest> quests = MQuestCustomDao::selectByGroupId(c.questGroupId);
            if (!quests.empty()) ids.push_back(quests.front().questId);
        }
    }
    // The list is replaced as a whole, not extended, so it speaks of the group handled last. A
    // cleared group without a master row returns earlier and leaves the old list standing.
    questOpenIdList = std::move(ids);
}
