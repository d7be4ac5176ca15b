/*
 * Turns server replies into the home screen's shared state, held by one instance. The send methods
 * record their path in currentApiPath, and putBack and setup branch on it to choose the body and
 * the handling of the reply. A full reply runs through setup from top to bottom: restricted
 * functions first, then counts and flags, the parts handed to other Config singletons, and the
 * item and quest rows passed to their DAOs. A restrict-only request stops after the function list,
 * and the reply to a read mark changes nothing. The date flags go through setters that also update
 * the hideout's copy.
 */
#include "Classes/pelmora/Config/ConfigMypage.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* API_INFORMATION_MARK = "account/information/mark";

// The home state keeps its own copies of the hideout replies' date flags.
[[maybe_unused]] const bool kDateFlagsFollowTheHideout = HideoutApiResponseManager::setDateFlagHooks(
    [](bool flag) { ConfigMypage::getInstance()->setDateTodayFlg(flag); },
    [](bool flag) { ConfigMypage::getInstance()->setDateReserveFlg(flag); });
ConfigMypage* s_instance = nullptr;

// Empty text becomes 0 without reaching the date parser; getEffectiveDate relies on that to fall
// back to the start date when no display date is given.
std::int64_t dateOf(const engine::ValueMap& map, const char* key) {
    const std::string text = PartsBaseReader::getDataStr(map, key);
    return text.empty() ? 0 : DateUtil::timeValueOf(text);
}

// Each map of the list read into a row that replaces the stored one of its key.
template <class Row, class Dao> void updateRows(const engine::ValueMap& r, const char* key) {
    for (const engine::Value& v : PartsBaseReader::getDataVec(r, key)) {
        // One element of the wrong type is passed over, so the rows after it are still stored.
        if (v.getType() != engine::Value::Type::MAP) continue;
        Row row;
        row.setup(v.asValueMap());
        Dao::updateEntity(row);
    }
}

// "newFlg" arrives as a number or a boolean.
bool newFlgSet(const engine::ValueMap* entry) {
    if (!entry) return false;
    auto it = entry->find("newFlg");
    if (it == entry->end()) return false;
    // setRestrictFunctionData writes a boolean over whatever the server sent, so the same entry
    // may hold a number at first and a boolean later.
    if (it->second.getType() == engine::Value::Type::BOOLEAN) return it->second.asBool();
    return it->second.asInt() != 0;
}
} // namespace

void TopInformationListItemDto::setup(const engine::ValueMap& map) {
    informationId = PartsBaseReader::getDataInt(map, "informationId");
    startDate = dateOf(map, "startDate");
    endDate = dateOf(map, "endDate");
    displayDate = dateOf(map, "displayDate");
}

ConfigMypage* ConfigMypage::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigMypage();
        s_instance->init();
    }
    return s_instance;
}

// The next getInstance builds a fresh object, so counts, queues and client flags start again from
// their defaults.
void ConfigMypage::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigMypage::~ConfigMypage() = default;

bool ConfigMypage::sendTo(const std::string& apiPath, bool retry, bool directGet) {
    // Recorded before the base class takes over, because putBack reads it to build the body and
    // setup reads it to recognise the reply.
    currentApiPath = apiPath;
    return ConfigBase::sendTo(apiPath, retry, directGet);
}

bool ConfigMypage::sendToTop() {
    // setup decides by this flag, not by the path, so one left over from an unanswered
    // restrict-only request would cut the full reply short after the function list.
    restrictOnlyRequest = false;
    return sendTo(API_TOP, false, false);
}

bool ConfigMypage::sendToRestrictFunction() {
    restrictOnlyRequest = true;
    return sendTo(API_RESTRICT_FUNCTION, false, false);
}

int ConfigMypage::getNextAttentionInfomationAndNotifyServer() {
    if (attentionInformationIds.empty()) return -1;
    const int id = attentionInformationIds.front();
    // Kept apart from the queue because the id is erased below while putBack may still need it.
    // With ids 7 and 9 queued, 7 is stored, sent and returned, and 9 moves to the front.
    markedInformationId = id;
    sendTo(API_INFORMATION_MARK, false, false);
    attentionInformationIds.erase(attentionInformationIds.begin());
    return id;
}

engine::ValueMap ConfigMypage::putBack() {
    if (currentApiPath == API_INFORMATION_MARK)
        return {{"informationIds", engine::Value(engine::ValueVector{engine::Value(markedInformationId)})}};
    return {};
}

// The pointer refers into restrictFunctionList, so it holds only until that list is replaced or
// changed; getRestrictFunctionData therefore hands outside callers a copy.
const engine::ValueMap* ConfigMypage::findRestrictEntry(int type) const {
    for (const engine::Value& v : restrictFunctionList) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        if (PartsBaseReader::getDataInt(v.asValueMap(), "functionType") == type) return &v.asValueMap();
    }
    return nullptr;
}

engine::ValueMap ConfigMypage::getRestrictFunctionData(int type) const {
    const engine::ValueMap* entry = findRestrictEntry(type);
    return entry ? *entry : engine::ValueMap{};
}

bool ConfigMypage::isOpenFunction(FunctionType type) const {
    const engine::ValueMap* entry = findRestrictEntry(type);
    // A type the server did not list counts as closed, the same as a "playStatus" other than 2.
    return entry && PartsBaseReader::getDataInt(*entry, "playStatus") == 2;
}

void ConfigMypage::setRestrictFunctionData(int type, bool newFlg) {
    for (engine::Value& v : restrictFunctionList) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        engine::ValueMap& entry = v.asValueMap();
        if (PartsBaseReader::getDataInt(entry, "functionType") != type) continue;
        auto it = entry.find("newFlg");
        // The key is never added: an entry that came without "newFlg" stays as it is, and later
        // entries of the same type are not touched.
        if (it != entry.end()) it->second = engine::Value(newFlg);
        return;
    }
}

// Relies on setup having sorted the list by effective date, newest first, so the first match is
// the newest. A notice with start 100, no display date (0) and end 200 is current at 150 and gives
// 100; at 200 it is over, since the end is exclusive.
std::int64_t ConfigMypage::getStartTimeNewInformation(bool consume) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const TopInformationListItemDto& item : topInformationList) {
        if (now < item.getEndDate() && now >= item.getDisplayDate() && now >= item.getStartDate()) {
            // Taken by value before the clear below, which destroys the item that the loop refers
            // to.
            const std::int64_t date = item.getEffectiveDate();
            if (consume) topInformationList.clear();
            return date;
        }
    }
    return 0;
}

void ConfigMypage::setup(const engine::ValueMap& reply) {
    // The home state stays untouched by the answer to a read mark, whatever it carries.
    if (currentApiPath == API_INFORMATION_MARK) return;
    auto found = reply.find("result");
    // A "result" that is no map is as good as none: read as empty it would reset every count,
    // list and flag of the home screen.
    if (found == reply.end() || found->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& r = found->second.asValueMap();

    // Comes before the restrict-only exit because both kinds of request deliver this list, and the
    // new-flag checks below search it.
    restrictFunctionList = PartsBaseReader::getDataVec(r, "restrictFunctionList");
    // The flag is only ever raised here: a later reply without the mark leaves it set until the
    // setter lowers it. The hideout flag below follows the same rule.
    if (!isScoreChallengeNewFlg && newFlgSet(findRestrictEntry(FUNCTION_TYPE_SCORE_CHALLENGE)))
        isScoreChallengeNewFlg = true;
    if (!isHideoutNewFlg && newFlgSet(findRestrictEntry(FUNCTION_TYPE_HIDEOUT))) isHideoutNewFlg = true;
    if (restrictOnlyRequest) {
        // Used up by this reply, so the next one is read in full unless sendToRestrictFunction
        // sets it again. Everything below keeps its previous values.
        restrictOnlyRequest = false;
        return;
    }

    // Cleared even when the key is missing, so icons of an earlier reply do not linger in this
    // list.
    shopTypeSaleIconList.clear();
    if (r.count("undiscountedSaleIds")) {
        shopTypeSaleIconList = PartsBaseReader::getDataVec(r, "undiscountedSaleIds");
        PlatformUtils::setShopTypeSaleIconList(shopTypeSaleIconList);
    }

    newPartyCount = PartsBaseReader::getDataInt(r, "newPartyCount");
    friendReceivedCount = PartsBaseReader::getDataInt(r, "friendReceivedCount");
    presentCount = PartsBaseReader::getDataInt(r, "presentCount");
    unreadGuildChatCount = PartsBaseReader::getDataInt(r, "unreadGuildChatCount");
    applyModeFlg = PartsBaseReader::getDataBool(r, "applyModeFlg");
    hasUnreceivedEventReward = PartsBaseReader::getDataBool(r, "hasUnreceivedEventReward");
    hasUnreceivedKeyquestItem = PartsBaseReader::getDataBool(r, "hasUnreceivedKeyquestItem");
    isBeginnerGachaExist = PartsBaseReader::getDataBool(r, "containBeginnerGacha");

    const engine::ValueMap& mission = PartsBaseReader::getDataMap(r, "topMissionDto");
    missionButtonType = PartsBaseReader::getDataInt(mission, "missionButtonType");
    lessonMessage = PartsBaseReader::getDataStr(mission, "lessonMessage");
    lessonClearFlag = PartsBaseReader::getDataBool(mission, "lessonClearFlag");
    newMissionFlg = PartsBaseReader::getDataInt(mission, "newMissionFlg") == 1;
    clearedMissionCount = PartsBaseReader::getDataInt(mission, "clearedMissionCount");
    missionPointRewardCount = PartsBaseReader::getDataInt(mission, "missionPointRewardCount");

    // Without the key the last known status stays, unlike the counts above, which are read anew
    // from each full reply.
    if (r.count("missionPassRewardType"))
        missionPassStatus = PartsBaseReader::getDataInt(r, "missionPassRewardType");

    const engine::ValueMap& raffle = PartsBaseReader::getDataMap(r, "raffleInfoDto");
    raffleNotifyVisible = PartsBaseReader::getDataBool(raffle, "raffleNotifyVisible");
    rafflePrizeUnreceived = PartsBaseReader::getDataBool(raffle, "rafflePrizeUnreceived");
    raffleNotifyImageFile = PartsBaseReader::getDataStr(raffle, "raffleNotifyImageFile");

    // An empty map leaves that queue as it is, so a reply without "interuptDto" does not discard
    // actions still waiting.
    ConfigMypageAction::getInstance()->setupData(PartsBaseReader::getDataMap(r, "interuptDto"));

    for (const engine::Value& entry : PartsBaseReader::getDataVec(r, "removeItemList")) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& item = PartsBaseReader::getDataMap(entry.asValueMap(), "tUserItem");
        // Without its row an element would be stored as an empty item under (0, 0).
        if (item.empty()) {
            engine::log(engine::LogLevel::Error, "top: a removeItemList element has no tUserItem");
            continue;
        }
        TUserItem row;
        row.setup(item);
        TUserItemDao::updateEntity(row);
    }

    ConfigChangeDeviceStatus::getInstance()->setupSNSReward(
        PartsBaseReader::getDataVec(r, "integrateSnsRewardDtoList"));

    if (r.count("loginjackDto"))
        ConfigLoginJack::getInstance()->setupLoginJack(PartsBaseReader::getDataMap(r, "loginjackDto"));

    bannerIdList.clear();
    // Goes through text to get 64-bit ids: "5000000000" would not fit an int. Text without leading
    // digits gives 0.
    for (const engine::Value& id : PartsBaseReader::getDataVec(r, "mBannerIdList"))
        bannerIdList.push_back(std::strtoll(id.asString().c_str(), nullptr, 10));

    // The queue is replaced, not extended, so notices not yet taken by
    // getNextAttentionInfomationAndNotifyServer remain only if the server lists them again.
    attentionInformationIds.clear();
    for (const engine::Value& id : PartsBaseReader::getDataVec(r, "popupInformationIdList"))
        attentionInformationIds.push_back(id.asInt());

    ConfigCompensation::getInstance()->setup(r);

    if (r.count("topInformationList")) {
        for (const engine::Value& v : PartsBaseReader::getDataVec(r, "topInformationList")) {
            TopInformationListItemDto item;
            // An element that is no map is still added with all dates 0; its end date then keeps
            // getStartTimeNewInformation from choosing it.
            if (v.getType() == engine::Value::Type::MAP) item.setup(v.asValueMap());
            topInformationList.push_back(item);
        }
        // Gives the order getStartTimeNewInformation depends on. A notice with start 100 and
        // display 300 sorts as 300, ahead of one with start 200 and no display date.
        std::sort(topInformationList.begin(), topInformationList.end(),
                  [](const TopInformationListItemDto& a, const TopInformationListItemDto& b) {
                      return a.getEffectiveDate() > b.getEffectiveDate();
                  });
    }

    if (r.count("topHideoutDto")) {
        const engine::ValueMap& hideout = PartsBaseReader::getDataMap(r, "topHideoutDto");
        badgeVisibleFlg = PartsBaseReader::getDataBool(hideout, "badgeVisibleFlg");
        // Each date flag changes only when the reply names it; reading a missing key as false
        // would clear a flag set by a hideout reply.
        if (hideout.count("dateTodayFlg")) {
            setDateTodayFlg(PartsBaseReader::getDataBool(hideout, "dateTodayFlg"));
        }
        if (hideout.count("dateReserveFlg")) {
            setDateReserveFlg(PartsBaseReader::getDataBool(hideout, "dateReserveFlg"));
        }
    }

    // Only rows present in the reply are written; stored quest rows it does not mention stay as
    // they are.
    updateRows<TQuestLimitStatus, TQuestLimitStatusDao>(r, "tQuestLimitStatusList");
    updateRows<TQuestStatus, TQuestStatusDao>(r, "tQuestStatusList");
    updateRows<TQuestGroupStatus, TQuestGroupStatusDao>(r, "tQuestGroupStatusList");

    serialCampaignViewFlg = PartsBaseReader::getDataBool(r, "serialCampaignViewFlg");
}

// Not plain setters: the hideout's replies reach the home flags through these (the hooks
// above), and the hideout reads its own copy ORed with the home one. Set here only, a
// hideout reply that clears a flag would leave the hideout's copy set and the flag read true.
void ConfigMypage::setDateTodayFlg(bool flag) {
    dateTodayFlg = flag;
    HideoutWork::setDateTodayFlg(flag);
}

void ConfigMypage::setDateReserveFlg(bool flag) {
    dateReserveFlg = flag;
    HideoutWork::setDateReserveFlg(flag);
}
