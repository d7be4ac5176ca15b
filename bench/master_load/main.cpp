// Loading a 32 MB master document that holds every registered master table into the
// tables, against cJSON's and simdjson's bare parse of the same bytes, and the memory
// the loaded tables take against the document's size.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <malloc.h>
#include <simdjson.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MCampaignDao.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/MComicPrinceDao.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/data/MMissionPassRewardSeasonDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/MPremiumMissionPassCampaignDao.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/MStudioTweetMessageDao.h"
#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/MTopBackgroundDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MCardTextOptionDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/MEvolutionSacrificeDao.h"
#include "Classes/pelmora/data/card/MImageBoxQoroDao.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/MStyleOpenConditionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/event/MAwardEventDao.h"
#include "Classes/pelmora/data/event/MAwardEventStoryDao.h"
#include "Classes/pelmora/data/event/MDefaultTweetMessageDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardDao.h"
#include "Classes/pelmora/data/event/MNominatedCardDao.h"
#include "Classes/pelmora/data/event/MPlanGuildEventDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/data/event/MPuzzleMissionHintDao.h"
#include "Classes/pelmora/data/event/MRaffleBoxDao.h"
#include "Classes/pelmora/data/event/MVotingItemDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MCardEntryConditionDao.h"
#include "Classes/pelmora/data/quest/MDailyItemReceiveLimitDao.h"
#include "Classes/pelmora/data/quest/MDamageRateDao.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistanceDao.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"
#include "Classes/pelmora/data/quest/MNpcSkillLvDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"
#include "Classes/pelmora/data/quest/MQuestNpcDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/MScoreCoefficientDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/data/quest/MScoremodeMissionDao.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/pelmora/data/quest/MVignetteEffectDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MCorrelationTextDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/MMemoryPieceCameraWorkDao.h"
#include "Classes/pelmora/data/story/MStillCameraWorkDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryEffectDelayDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/data/story/MStoryMobDao.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupDao.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "bench/support/PairedRounds.h"
// The shop, account and guild tables.
#include "Classes/pelmora/data/MBpCrownQoroDao.h"
#include "Classes/pelmora/data/MBpRewardQoroDao.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/MPaymentStatusDao.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/MShopItemUnitConditionDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
// The hideout, date and dearness tables.
#include "Classes/pelmora/data/MDatePresentDao.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "engine/base/Log.h"

namespace {

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// One JSON cell in the form the server sends for a column of that name and kind.
void appendCell(std::string& out, const std::string& name, const engine::Value& kind, int row, int column) {
    char buf[160];
    const int v = row * 31 + column;
    switch (kind.getType()) {
    case engine::Value::Type::INTEGER:
        // Codes and flags arrive as decimal text, counts and ids as numbers.
        if (endsWith(name, "Type") || endsWith(name, "Flg") || endsWith(name, "Status") ||
            endsWith(name, "Visible"))
            std::snprintf(buf, sizeof buf, "\"%d\"", v % 5);
        else
            std::snprintf(buf, sizeof buf, "%d", column == 0 ? row : v % 100000);
        break;
    case engine::Value::Type::STRING:
        if (name.find("Date") != std::string::npos)
            std::snprintf(buf, sizeof buf, "\"2026-%02d-%02d 15:06:26\"", v % 12 + 1, v % 28 + 1);
        else if (endsWith(name, "Id") || column == 0)
            std::snprintf(buf, sizeof buf, "\"%lld\"", 100000000000LL + (column == 0 ? row : v));
        else if (v % 23 == 0)
            std::snprintf(buf, sizeof buf, "\"第%d章\\nChapter %d of the story\"", row, row);
        else if (v % 3 == 0)
            std::snprintf(buf, sizeof buf, "\"\"");
        else
            std::snprintf(buf, sizeof buf, "\"王子%d号 Prince %d, a few words of text\"", row, v);
        break;
    case engine::Value::Type::BOOLEAN:
        std::snprintf(buf, sizeof buf, "%s", v % 2 ? "true" : "false");
        break;
    default: // "...Json" lists
        std::snprintf(buf, sizeof buf, "{\"l\":[%d,%d,%d]}", v % 9, v % 11, v % 13);
        break;
    }
    out += buf;
}

// A table of the document: its name, its rows in JSON and its row count once loaded.
struct BenchTable {
    std::string name;
    std::function<std::string(std::size_t bytes)> json;
    std::function<std::size_t()> count;
};

template <class Dao> BenchTable entry(const char* name) {
    using R = typename Dao::RecordType;
    return {name,
            [](std::size_t bytes) {
                const auto& schema = R::schema();
                const engine::ValueMap kinds = R{}.toValueMap();
                std::string t = "{\"meta\":[";
                for (std::size_t c = 0; c < schema.size(); ++c)
                    t += std::string(c ? "," : "") + "\"" + schema.at(c).name + "\"";
                t += ",\"unusedColumn\"],\"records\":[";
                for (int row = 1; t.size() < bytes; ++row) {
                    t += row > 1 ? ",[" : "[";
                    for (std::size_t c = 0; c < schema.size(); ++c) {
                        if (c) t += ",";
                        appendCell(t, schema.at(c).name, kinds.at(schema.at(c).name), row,
                                   static_cast<int>(c));
                    }
                    t += ",null]";
                }
                return t + "]}";
            },
            [] { return static_cast<std::size_t>(Dao::countAll()); }};
}

const std::vector<BenchTable>& benchTables() {
    static const std::vector<BenchTable> tables = {
        entry<MMasterVersionDao>("MMasterVersion"),
        entry<MAppConfigDao>("MAppConfig"),
        entry<MMasterOptionDao>("MMasterOption"),
        entry<MCardDao>("MCard"),
        entry<MCardCountryDao>("MCardCountry"),
        entry<MCharacterDao>("MCharacter"),
        entry<MAlternativeCardDao>("MAlternativeCard"),
        entry<MCardViewOptionDao>("MCardViewOption"),
        entry<MCardTextOptionDao>("MCardTextOption"),
        entry<MCardLevelUpExpDao>("MCardLevelUpExp"),
        entry<MCardEvolutionDao>("MCardEvolution"),
        entry<MEvolutionSacrificeDao>("MEvolutionSacrifice"),
        entry<MObjectResourceVersionDao>("MObjectResourceVersion"),
        entry<MPreloadCardDao>("MPreloadCard"),
        entry<MImageBoxQoroDao>("MImageBoxQoro"),
        entry<MCardHaveSkillDao>("MCardHaveSkill"),
        entry<MCardSkillDao>("MCardSkill"),
        entry<MCardSkillEffectDao>("MCardSkillEffect"),
        entry<MCardSkillLevelDao>("MCardSkillLevel"),
        entry<MSkillTypeDao>("MSkillType"),
        entry<MCardStoryDao>("MCardStory"),
        entry<MCardVoiceDao>("MCardVoice"),
        entry<MVoiceDao>("MVoice"),
        entry<MPrinceStyleDao>("MPrinceStyle"),
        entry<MStyleOpenConditionDao>("MStyleOpenCondition"),
        entry<MMemoryPieceDao>("MMemoryPiece"),
        entry<MMemoryPieceLimitBreakSkillDao>("MMemoryPieceLimitBreakSkill"),
        entry<MMemoryPieceRelationshipCardDao>("MMemoryPieceRelationshipCard"),
        entry<MPlanEventDao>("MPlanEvent"),
        entry<MKeyquestOpenGroupDao>("MKeyquestOpenGroup"),
        entry<MQuestGroupDao>("MQuestGroup"),
        entry<MStoryMovieDao>("MStoryMovie"),
        entry<MWebAnimationDao>("MWebAnimation"),
        entry<MAnimationDao>("MAnimation"),
        entry<MItemDao>("MItem"),
        entry<MHowtoInfoDao>("MHowtoInfo"),
        entry<MBannerDao>("MBanner"),
        entry<MExchangeItemDao>("MExchangeItem"),
        entry<MHideoutActionDao>("MHideoutAction"),
        entry<MHideoutClothesGroupDao>("MHideoutClothesGroup"),
        entry<MDearnessLevelDao>("MDearnessLevel"),
        entry<MDearnessLevelClothesQoroDao>("MDearnessLevelClothesQoro"),
        entry<MLocalPushDao>("MLocalPush"),
        entry<MPhotoStampDao>("MPhotoStamp"),
        entry<MPlayerLevelDao>("MPlayerLevel"),
        entry<MTitleDao>("MTitle"),
        entry<MGachaDao>("MGacha"),
        entry<MSaleDao>("MSale"),
        entry<MPaymentItemDao>("MPaymentItem"),
        entry<MKeyquestDao>("MKeyquest"),
        entry<MDateActivationConditionDao>("MDateActivationCondition"),
        entry<MSceneBgmDao>("MSceneBgm"),
        entry<MCvDao>("MCv"),
        entry<MCvInsideDao>("MCvInside"),
        entry<MTipsGroupDao>("MTipsGroup"),
        entry<MTipsDao>("MTips"),
        entry<MAreaGroupDao>("MAreaGroup"),
        entry<MAreaGroupBadgeDao>("MAreaGroupBadge"),
        entry<MAreaBadgeQuestOpenConditionDao>("MAreaBadgeQuestOpenCondition"),
        entry<MKeyquestOpenItemDao>("MKeyquestOpenItem"),
        entry<MKeyquestFreeTimeDao>("MKeyquestFreeTime"),
        entry<MNpcSkillLvDao>("MNpcSkillLv"),
        entry<MBonusEffectDao>("MBonusEffect"),
        entry<MQuestGroupBonusEffectTermDao>("MQuestGroupBonusEffectTerm"),
        entry<MAreaEffectDao>("MAreaEffect"),
        entry<MVignetteEffectDao>("MVignetteEffect"),
        entry<MDetailMapEffectDao>("MDetailMapEffect"),
        entry<MDetailAreaChangeDao>("MDetailAreaChange"),
        entry<MQuestRestrictionDao>("MQuestRestriction"),
        entry<MQuestPlayLimitCountDao>("MQuestPlayLimitCount"),
        entry<MDailyItemReceiveLimitDao>("MDailyItemReceiveLimit"),
        entry<MOpenConditionDao>("MOpenCondition"),
        entry<MScoremodeMissionDao>("MScoremodeMission"),
        entry<MScoreCoefficientDao>("MScoreCoefficient"),
        entry<MQuestRootDao>("MQuestRoot"),
        entry<MAreaDao>("MArea"),
        entry<MAreaGroupEffectDao>("MAreaGroupEffect"),
        entry<MQuestGroupAreaStoryAppearanceDao>("MQuestGroupAreaStoryAppearance"),
        entry<MQuestGroupBadgeDao>("MQuestGroupBadge"),
        entry<MQuestConditionDao>("MQuestCondition"),
        entry<MQuestGroupOpenConditionWeekDao>("MQuestGroupOpenConditionWeek"),
        entry<MTermQuestEffectDao>("MTermQuestEffect"),
        entry<MPanelProbDao>("MPanelProb"),
        entry<MDamageRateDao>("MDamageRate"),
        entry<MQuestNpcDao>("MQuestNpc"),
        entry<MKeyquestAreaDao>("MKeyquestArea"),
        entry<MQuestDao>("MQuest"),
        entry<MScoremodeDao>("MScoremode"),
        entry<MSuddenQuestGroupDao>("MSuddenQuestGroup"),
        entry<MQuestGroupCompItemDao>("MQuestGroupCompItem"),
        entry<MCardEntryConditionDao>("MCardEntryCondition"),
        entry<MNpcDao>("MNpc"),
        entry<MBannerGroupDao>("MBannerGroup"),
        entry<MCampaignDao>("MCampaign"),
        entry<MMissionPassRewardSeasonDao>("MMissionPassRewardSeason"),
        entry<MMissionPassRewardDao>("MMissionPassReward"),
        entry<MPremiumMissionPassCampaignDao>("MPremiumMissionPassCampaign"),
        entry<MMessageTemplateDao>("MMessageTemplate"),
        entry<MPhotoForegroundDao>("MPhotoForeground"),
        entry<MStudioTweetMessageDao>("MStudioTweetMessage"),
        entry<MPhotoBackgroundDao>("MPhotoBackground"),
        entry<MComicDao>("MComic"),
        entry<MComicPrinceDao>("MComicPrince"),
        entry<MBeginnerLessonGuideDao>("MBeginnerLessonGuide"),
        entry<MTutorialDao>("MTutorial"),
        entry<MTopBackgroundDao>("MTopBackground"),
        entry<MMonsterAbnormalConditionEffectDao>("MMonsterAbnormalConditionEffect"),
        entry<MMonsterAbnormalConditionResistanceDao>("MMonsterAbnormalConditionResistance"),
        entry<MStoryDao>("MStory"),
        entry<MStoryExpendDao>("MStoryExpend"),
        entry<MStoryPrinceChoiceDao>("MStoryPrinceChoice"),
        entry<MStoryTextEffectDao>("MStoryTextEffect"),
        entry<MStoryEffectDelayDao>("MStoryEffectDelay"),
        entry<MStoryMobDao>("MStoryMob"),
        entry<MStoryQuestGroupDao>("MStoryQuestGroup"),
        entry<MStillDao>("MStill"),
        entry<MCardStillDao>("MCardStill"),
        entry<MStoryStillDao>("MStoryStill"),
        entry<MStillCameraWorkDao>("MStillCameraWork"),
        entry<MMemoryPieceCameraWorkDao>("MMemoryPieceCameraWork"),
        entry<MEventGroupDao>("MEventGroup"),
        entry<MEventStoryGroupDao>("MEventStoryGroup"),
        entry<MEventStoryDao>("MEventStory"),
        entry<MEventStoryRelationalCardDao>("MEventStoryRelationalCard"),
        entry<MCorrelationStoryGroupDao>("MCorrelationStoryGroup"),
        entry<MCorrelationStoryGroupCardDao>("MCorrelationStoryGroupCard"),
        entry<MCorrelationStoryCardDao>("MCorrelationStoryCard"),
        entry<MCorrelationTextDao>("MCorrelationText"),
        // The shop, account and guild tables.
        entry<MStampCardDao>("MStampCard"),
        entry<MStampCardDetailDao>("MStampCardDetail"),
        entry<MShopItemUnitDao>("MShopItemUnit"),
        entry<MShopItemDao>("MShopItem"),
        entry<MShopItemUnitConditionDao>("MShopItemUnitCondition"),
        entry<MPackDao>("MPack"),
        entry<MPaymentAgeLimitDao>("MPaymentAgeLimit"),
        entry<MPaymentStatusDao>("MPaymentStatus"),
        entry<MBpCrownQoroDao>("MBpCrownQoro"),
        entry<MBpRewardQoroDao>("MBpRewardQoro"),
        entry<MGuildOptionDao>("MGuildOption"),
        entry<MFacilityDao>("MFacility"),
        entry<MFacilityLevelDao>("MFacilityLevel"),
        entry<MFacilityBonusDao>("MFacilityBonus"),
        entry<MFacilityVisitCardDao>("MFacilityVisitCard"),
        // The puzzle mission and score challenge tables.
        entry<MPuzzleBonusEffectDao>("MPuzzleBonusEffect"),
        entry<MPuzzleMissionDao>("MPuzzleMission"),
        entry<MScoremodeUltimateDao>("MScoremodeUltimate"),
        entry<MUltimateDao>("MUltimate"),
        // The event tables.
        entry<MPlanGuildEventDao>("MPlanGuildEvent"),
        entry<MEventPointRewardDao>("MEventPointReward"),
        entry<MEventGuildPointRewardDao>("MEventGuildPointReward"),
        entry<MEventCardDao>("MEventCard"),
        entry<MEventCardSceneConfigDao>("MEventCardSceneConfig"),
        entry<MEventCardVoiceDao>("MEventCardVoice"),
        entry<MPuzzleEventDao>("MPuzzleEvent"),
        entry<MPuzzleEventStillDao>("MPuzzleEventStill"),
        entry<MPuzzleMissionHintDao>("MPuzzleMissionHint"),
        entry<MAwardEventDao>("MAwardEvent"),
        entry<MAwardEventStoryDao>("MAwardEventStory"),
        entry<MNominatedCardDao>("MNominatedCard"),
        entry<MVotingItemDao>("MVotingItem"),
        entry<MRaffleBoxDao>("MRaffleBox"),
        entry<MDefaultTweetMessageDao>("MDefaultTweetMessage"),
        // The hideout, date and dearness tables.
        entry<MHideoutDao>("MHideout"),
        entry<MHideoutTimeSlotDao>("MHideoutTimeSlot"),
        entry<MHideoutConfigDao>("MHideoutConfig"),
        entry<MHideoutPrinceDao>("MHideoutPrince"),
        entry<MHideoutPrinceClothesDao>("MHideoutPrinceClothes"),
        entry<MHideoutClothesDao>("MHideoutClothes"),
        entry<MHideoutPrincePresentDao>("MHideoutPrincePresent"),
        entry<MDearnessStoryRewardDao>("MDearnessStoryReward"),
        entry<MDateSpotDao>("MDateSpot"),
        entry<MDatePresentDao>("MDatePresent"),
        entry<MDatePrinceDao>("MDatePrince"),
        entry<MHideoutFurnitureDao>("MHideoutFurniture"),
        entry<MHideoutPrinceActionDao>("MHideoutPrinceAction"),
        entry<MHideoutSeasonDao>("MHideoutSeason"),
        entry<MHideoutBgmDao>("MHideoutBgm"),
    };
    return tables;
}

std::string makeDocument(std::size_t targetBytes) {
    const std::size_t perTable = targetBytes / benchTables().size();
    std::string groups;
    for (const BenchTable& t : benchTables())
        groups += (groups.empty() ? "\"" : ",\"") + t.name + "\":" + t.json(perTable);
    return "{\"master\":{" + groups + "}}";
}

const std::string& document() {
    static const std::string doc = makeDocument(32u << 20);
    return doc;
}

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogLevel(engine::LogLevel::Warn);
    PelmoraGameDataRegistrar::getInstance()->registAll();
    std::set<std::string> inDocument;
    for (const BenchTable& t : benchTables())
        inDocument.insert(t.name);
    // The figures hold for the whole set only when every registered table is loaded.
    bool missing = false;
    for (const auto& [name, repo] : MasterDataManager::getInstance()->repositories()) {
        if (inDocument.count(name)) continue;
        std::fprintf(stderr, "master_load: %s is registered but not in the document\n", name.c_str());
        missing = true;
    }
    if (missing) std::exit(1);
}

std::size_t residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The memory one full load leaves in the tables, over the document's size.
double residentRatio() {
    setUp();
    const std::string& doc = document();
    MasterDataManager::getInstance()->clearTableData();
    malloc_trim(0);
    const std::size_t before = residentBytes();
    if (!MasterDataManager::getInstance()->setTableData(doc.c_str(), "master", false)) return 0;
    malloc_trim(0);
    const std::size_t after = residentBytes();
    std::size_t rows = 0;
    for (const BenchTable& t : benchTables())
        rows += t.count();
    std::printf("tables: %zu, rows: %zu\n", benchTables().size(), rows);
    MasterDataManager::getInstance()->clearTableData();
    return after > before ? static_cast<double>(after - before) / static_cast<double>(doc.size()) : 0.0;
}

// One parse of the document by cJSON, by simdjson, and one load of it into the tables.
void cjsonParse() {
    const std::string& doc = document();
    cJSON* j = cJSON_ParseWithLength(doc.data(), doc.size());
    benchmark::DoNotOptimize(j);
    cJSON_Delete(j);
}

simdjson::dom::parser& simdjsonParser() {
    static simdjson::dom::parser parser;
    return parser;
}

void simdjsonParse() {
    static const simdjson::padded_string doc(document());
    simdjson::dom::element root;
    if (simdjsonParser().parse(doc).get(root)) {
        std::fprintf(stderr, "master_load: simdjson parse failed\n");
        std::exit(1);
    }
    benchmark::DoNotOptimize(root);
}

void masterLoad() {
    if (!MasterDataManager::getInstance()->setTableData(document().c_str(), "master", true)) {
        std::fprintf(stderr, "master_load: load failed\n");
        std::exit(1);
    }
}

} // namespace

int main() {
    std::printf("document: %zu bytes\n", document().size());
    const double rss = residentRatio();
    setUp();
    // Same bytes on every side: throughput ratio = their time / our time.
    const bench::PairedFigure simdjson = bench::pairedRatio(simdjsonParse, masterLoad);
    const bench::PairedFigure cjson = bench::pairedRatio(cjsonParse, masterLoad);
    std::printf("load: %.2f ms, simdjson parse: %.2f ms, cJSON parse: %.2f ms (medians)\n",
                simdjson.secondSeconds * 1e3, simdjson.firstSeconds * 1e3, cjson.firstSeconds * 1e3);
    bench::printSpread("master_load_vs_cjson_ratio", cjson);
    std::printf("master_load_vs_cjson_ratio: %.3f\n", cjson.ratio);
    std::printf("master_rss_vs_json_ratio: %.3f\n", rss);
    bench::printSpread("master_load_vs_simdjson_ratio", simdjson);
    std::printf("master_load_vs_simdjson_ratio: %.3f\n", simdjson.ratio);
    return 0;
}
