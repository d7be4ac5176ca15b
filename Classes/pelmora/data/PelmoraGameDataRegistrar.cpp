/*
 * Builds the lists of player tables and master tables and hands each table object to the manager
 * that looks it up by name. The append functions fill a list in any convenient order, inOrder
 * sorts it by a fixed name list and then makes the table objects, and registAll registers the
 * result. Player tables also get a reader that gives their rows by table name, and two more
 * readers serve data held on the client. The registrar object holds no state of its own; what it
 * registers lives in the managers and in PlayerTableReaders.
 */
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"

namespace {
// Null until the first getInstance and again after destroyInstance.
PelmoraGameDataRegistrar* s_pelmoraGameDataRegistrar = nullptr;

// The score challenge's record is kept on the client only: never loaded with the player's
// data, yet readable by name like the loaded tables.
PlayerTableReader ultimateRecordReader() {
    // Neither function captures anything. They go to the Dao when called, so each read shows the
    // records of that moment and the reader can be registered before any exist.
    PlayerTableReader reader;
    reader.rows = [] {
        std::vector<engine::ValueMap> out;
        // Each record is turned into a ValueMap, the same row form that guildBelongingReader
        // returns. With no records the result is an empty list.
        for (const TScoremodeUltimateRecode& row : TScoremodeUltimateRecodeDao::select(nullptr))
            out.push_back(row.toValueMap());
        return out;
    };
    reader.hasColumn = [](std::string_view column) {
        // Column names are checked against the record's schema, so a field added to the schema is
        // known here without an edit.
        return TScoremodeUltimateRecode::schema().indexOf(column) >= 0;
    };
    return reader;
}

// Whether the player is in a guild and the last chat post read: kept in memory from the guild
// replies, read as one row like the tables. Flags are 1 or 0, ids decimal text.
PlayerTableReader guildBelongingReader() {
    // The column names appear twice below, as keys of the row and in hasColumn. A new column needs
    // both, or it would be present in the row but reported as unknown.
    PlayerTableReader reader;
    reader.rows = [] {
        const GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
        // Gives exactly one row, even for a player without a guild. A member whose party is not
        // opened and whose last read post is 42 gives joinedGuild 1, partyOpened 0 and readChatId
        // "42".
        return std::vector<engine::ValueMap>{
            {{"joinedGuild", engine::Value(belonging->isJoinedGuild() ? 1 : 0)},
             {"partyOpened", engine::Value(belonging->isPartyOpened() ? 1 : 0)},
             {"readChatId", engine::Value(std::to_string(belonging->getReadChatId()))}}};
    };
    reader.hasColumn = [](std::string_view column) {
        // Compares exact, case-sensitive names.
        return column == "joinedGuild" || column == "partyOpened" || column == "readChatId";
    };
    return reader;
}
} // namespace

// Creates the object on first use and returns the same one until destroyInstance. Callers must not
// delete it.
PelmoraGameDataRegistrar* PelmoraGameDataRegistrar::getInstance() {
    if (!s_pelmoraGameDataRegistrar) s_pelmoraGameDataRegistrar = new PelmoraGameDataRegistrar();
    return s_pelmoraGameDataRegistrar;
}

// Harmless when no instance exists, since deleting null does nothing. Pointers obtained earlier
// from getInstance are invalid afterwards. Tables already registered stay registered, because they
// are not held by this object.
void PelmoraGameDataRegistrar::destroyInstance() {
    delete s_pelmoraGameDataRegistrar;
    // Without this reset the next getInstance would return the deleted object.
    s_pelmoraGameDataRegistrar = nullptr;
}

namespace pelmora_registrar {
namespace {
// The order in which the tables are registered: the player's tables, then the master tables.
constexpr const char* kUserOrder[] = {
    "TAccount",
    "TAccountByAttributeSupport",
    "TAccountInvite",
    "TTutorial",
    "TBeginnerLesson",
    "TBeginnerLessonStatus",
    "TUserRaffleBoxPartStatus",
    "TUserRafflePrizeStatus",
    "TPhotoForeground",
    "TPhotoBackground",
    "TPhotoStamp",
    "TUserCard",
    "TUserCardStoryStatus",
    "TUserDeck",
    "TUserCardBook",
    "TUserCardQuestStatus",
    "TUserCardWarehouse",
    "TUserCardWarehouseStatus",
    "TUserFavoritePrince",
    "TResourceLogTargetAccount",
    "TUserPrinceStyle",
    "TUserMemoryPiece",
    "TAreaGroupStatus",
    "TAreaStatus",
    "TQuestGroupStatus",
    "TQuestStatus",
    "TScoremodeRecode",
    "TQuestCalculateTmp",
    "TQuestGroupCompItemStatus",
    "TKeyquestStatus",
    "TSuddenQuestStatus",
    "TAreaEffectStatus",
    "TAreaGroupBadgeStatus",
    "TQuestGroupBadgeStatus",
    "TQuestLimitStatus",
    "TCoin",
    "TUserItem",
    "TSaleBuyCount",
    "TShopBuyCount",
    "TIncentiveStatus",
    "TPaymentStatus",
    "TGetStill",
    "TSelectedChoice",
    "TStoryStatus",
    "TUseStoryItem",
    "TSelectedStoryPrinceChoice",
    "TReadAwardStory",
    "TReceivedVotingReward",
    "TVotingStatus",
    "TEventBonusEffectTime",
    "TConversationBook",
    "TFacilityItemStatus",
    "TGuildInviteAwaiting",
    "TAccountHideout",
    "TAccountHideoutPrince",
    "TAccountHideoutPresent",
    "TAccountHideoutClothes",
    "TAccountDate",
};
// Position decides the order, not the append functions: MCard has rank 0, MMasterVersion 37 and
// MImageBoxQoro, the last, 177. A name listed here without a matching entry has no effect, as the
// list only ranks entries and never creates them.
constexpr const char* kMasterOrder[] = {
    "MCard",
    "MCardEvolution",
    "MEvolutionSacrifice",
    "MCardHaveSkill",
    "MCardLevelUpExp",
    "MCardSkill",
    "MCardSkillLevel",
    "MCardSkillEffect",
    "MCardVoice",
    "MCardTextOption",
    "MVoice",
    "MAlternativeCard",
    "MCardViewOption",
    "MPreloadCard",
    "MObjectResourceVersion",
    "MPrinceStyle",
    "MStyleOpenCondition",
    "MCardCountry",
    "MMemoryPiece",
    "MMemoryPieceRelationshipCard",
    "MMemoryPieceLimitBreakSkill",
    "MSkillType",
    "MCharacter",
    "MBanner",
    "MBannerGroup",
    "MDateActivationCondition",
    "MCv",
    "MCvInside",
    "MPlayerLevel",
    "MCampaign",
    "MLocalPush",
    "MMessageTemplate",
    "MTipsGroup",
    "MTips",
    "MSceneBgm",
    "MBeginnerLessonGuide",
    "MAnimation",
    "MMasterVersion",
    "MAppConfig",
    "MRaffleBox",
    "MPhotoForeground",
    "MPhotoBackground",
    "MStudioTweetMessage",
    "MHowtoInfo",
    "MComic",
    "MComicPrince",
    "MTutorial",
    "MPhotoStamp",
    "MMissionPassReward",
    "MMissionPassRewardSeason",
    "MPremiumMissionPassCampaign",
    "MAreaBadgeQuestOpenCondition",
    "MArea",
    "MAreaGroup",
    "MQuest",
    "MQuestGroup",
    "MCardEntryCondition",
    "MQuestGroupOpenConditionWeek",
    "MQuestGroupBonusEffectTerm",
    "MBonusEffect",
    "MQuestRoot",
    "MTopBackground",
    "MPanelProb",
    "MScoremode",
    "MTitle",
    "MScoremodeMission",
    "MScoreCoefficient",
    "MDamageRate",
    "MQuestGroupCompItem",
    "MKeyquestArea",
    "MKeyquest",
    "MKeyquestOpenItem",
    "MKeyquestFreeTime",
    "MKeyquestOpenGroup",
    "MDailyItemReceiveLimit",
    "MNpc",
    "MNpcSkillLv",
    "MQuestNpc",
    "MSuddenQuestGroup",
    "MQuestRestriction",
    "MTermQuestEffect",
    "MAreaEffect",
    "MAreaGroupEffect",
    "MAreaGroupBadge",
    "MQuestGroupBadge",
    "MQuestGroupAreaStoryAppearance",
    "MOpenCondition",
    "MQuestCondition",
    "MMonsterAbnormalConditionResistance",
    "MMonsterAbnormalConditionEffect",
    "MDetailMapEffect",
    "MQuestPlayLimitCount",
    "MVignetteEffect",
    "MDetailAreaChange",
    "MItem",
    "MGacha",
    "MPaymentItem",
    "MPack",
    "MSale",
    "MShopItem",
    "MShopItemUnitCondition",
    "MShopItemUnit",
    "MPaymentAgeLimit",
    "MStampCard",
    "MStampCardDetail",
    "MPaymentStatus",
    "MCardStill",
    "MCardStory",
    "MStill",
    "MStillCameraWork",
    "MStory",
    "MStoryTextEffect",
    "MStoryStill",
    "MStoryMob",
    "MCorrelationStoryCard",
    "MCorrelationStoryGroup",
    "MCorrelationStoryGroupCard",
    "MCorrelationText",
    "MStoryExpend",
    "MStoryQuestGroup",
    "MEventGroup",
    "MEventStoryGroup",
    "MEventStory",
    "MEventStoryRelationalCard",
    "MStoryPrinceChoice",
    "MStoryMovie",
    "MStoryEffectDelay",
    "MMemoryPieceCameraWork",
    "MPlanEvent",
    "MEventCard",
    "MEventCardSceneConfig",
    "MEventPointReward",
    "MEventGuildPointReward",
    "MPlanGuildEvent",
    "MEventCardVoice",
    "MAwardEvent",
    "MAwardEventStory",
    "MVotingItem",
    "MNominatedCard",
    "MDefaultTweetMessage",
    "MExchangeItem",
    "MPuzzleEventStill",
    "MPuzzleMission",
    "MPuzzleBonusEffect",
    "MPuzzleMissionHint",
    "MPuzzleEvent",
    "MFacilityBonus",
    "MFacility",
    "MFacilityLevel",
    "MFacilityVisitCard",
    "MGuildOption",
    "MWebAnimation",
    "MMasterOption",
    "MUltimate",
    "MUltimatePresent",
    "MScoremodeUltimate",
    "MDatePrince",
    "MDatePresent",
    "MDateSpot",
    "MDearnessLevel",
    "MDearnessLevelClothesQoro",
    "MDearnessStoryReward",
    "MHideoutAction",
    "MHideoutClothes",
    "MHideout",
    "MHideoutFurniture",
    "MHideoutPrinceAction",
    "MHideoutPrinceClothes",
    "MHideoutPrince",
    "MHideoutSeason",
    "MHideoutTimeSlot",
    "MHideoutPrincePresent",
    "MHideoutBgm",
    "MHideoutConfig",
    "MHideoutClothesGroup",
    "MBpRewardQoro",
    "MBpCrownQoro",
    "MImageBoxQoro",
};

// The entries in the listed order, their table objects made in it; a name the list lacks
// keeps its place after them.
template <std::size_t N> Entries inOrder(Entries entries, const char* const (&order)[N]) {
    // Gives the index of the entry's name in the list, or N when it is not there, which is larger
    // than any real index. For the master list N is 178. The counter is a size_t so that both
    // return statements have the same type, as the deduced return type of a lambda requires.
    auto rank = [&](const Entry& e) {
        for (std::size_t i = 0; i < N; ++i)
            if (e.name == order[i]) return i;
        return N;
    };
    // The sort has to be stable: names the list lacks all share rank N, and only stability keeps
    // them in the order they were appended. The same goes for two entries with one name, where the
    // earlier one stays first.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
    // Runs after the sort so that the table objects are made in list order. Calling make while the
    // entries were being appended would tie creation to the order of the append functions.
    for (Entry& e : entries)
        e.repository = e.make();
    return entries;
}
} // namespace

// The order of these calls matters only between entries of equal rank, that is, names missing from
// kUserOrder or used twice.
Entries userEntries() {
    Entries user;
    appendUserTables1(user);
    appendUserTables2(user);
    appendUserTablesShop(user);
    appendUserStoryTables(user);
    appendUserTablesEvent(user);
    appendUserTablesHideout(user);
    // The list is moved into inOrder's by-value parameter, which spares a copy; user must not be
    // read after this.
    return inOrder(std::move(user), kUserOrder);
}

// Each call adds its group at the end of the same list. A new append function has to be called
// here, or its tables are never made or registered.
Entries masterEntries() {
    Entries master;
    appendMasterTables1(master);
    appendMasterTables2(master);
    appendMasterTables3(master);
    appendMasterTables4(master);
    appendMasterTables5(master);
    appendMasterTables6(master);
    appendMasterTables7(master);
    appendMasterStoryTables(master);
    appendMasterTablesShop(master);
    appendMasterTablesEvent(master);
    appendMasterTablesHideout(master);
    return inOrder(std::move(master), kMasterOrder);
}
} // namespace pelmora_registrar

// Makes all table objects first, then registers them. Player tables go to UserDataManager and get
// a reader as well; master tables go to MasterDataManager and get none.
void PelmoraGameDataRegistrar::registAll() {
    using namespace pelmora_registrar;
    // The player's tables, then the master tables, each in registration order.
    const Entries user = userEntries();
    // Built after the player list, so the player's table objects are made before the master ones,
    // and both sets exist before the first registration below.
    const Entries master = masterEntries();
    for (const Entry& e : user) {
        // The stage is passed on as the entry carries it; sorting does not look at it.
        UserDataManager::getInstance()->registRepository(e.name, e.repository, e.stage);
        // Uses the same name as the repository, so one name leads to both the table object and its
        // rows.
        PlayerTableReaders::add(e.name, e.reader);
    }
    // These two have no entry in the player list, so they get a reader but no repository. The
    // names given here are the ones a reader is looked up by.
    PlayerTableReaders::add("TScoremodeUltimateRecode", ultimateRecordReader());
    PlayerTableReaders::add("GuildBelonging", guildBelongingReader());
    for (const Entry& e : master)
        MasterDataManager::getInstance()->registRepository(e.name, e.repository, e.stage);
}
