#include "Classes/pelmora/Config/RefusalScreens.h"

#include <set>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Config/ConfigTutorialRegistName.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/RefusalReaders.h"

namespace refusalscreens {
namespace {

// Added by screens of their own, at start-up.
std::set<std::string_view>& added() {
    static std::set<std::string_view> all;
    return all;
}

// The paths whose screens read their refusals, other than those a request reader claims
// (friend actions, profile, takeover, presents, missions, raffle, quest, score mode, ...).
// Each screen compares the status with its own codes or shows its own refusal popup. Made at
// the first refusal, when every path constant is there.
const std::set<std::string_view>& listed() {
    static const std::set<std::string_view> all{
        // Prince screens, the favourite prince, the supporters.
        reqpath::ConfigOthersAttributeSupport::others,
        reqpath::ConfigOthersStatus::RequestTag,
        reqpath::ConfigCardReleaseInfo::RequestTag,
        reqpath::ConfigPrinceProtection::RequestTag,
        reqpath::ConfigFavoritePrinceUpdate::RequestTag,
        reqpath::ConfigOtherFavoritePrince::RequestTag,
        reqpath::PrinceDetailLayer::styleEquip,
        reqpath::ConfigSupportUpdate::setAttrSupport,
        // Events.
        reqpath::ConfigAwardTop::top,
        reqpath::ConfigAwardEventVote::vote,
        reqpath::ConfigEventBonusTime::url,
        reqpath::ConfigBp::receiveReward,
        reqpath::ConfigEvent::top,
        reqpath::ConfigJewelExchangeTop::RequestTag,
        reqpath::EventCoinRewardLayer::url,
        reqpath::ConfigEventPuzzleMission::change,
        reqpath::ConfigPuzzleMissionReward::rewardList,
        reqpath::ConfigPuzzleMissionStill::change,
        reqpath::RankingEventReward::guildRewardList,
        reqpath::ConfigEventRanking::rankingList,
        reqpath::RankingEventReward::rewardList,
        // Gacha and exchanges.
        reqpath::Paying::objectExchange,
        reqpath::Paying::objectMultipleExchange,
        reqpath::Paying::decideChoiceGacha,
        reqpath::Paying::playGacha,
        // Guild: each screen shows a refusal of its requests in its own popup.
        reqpath::Guild::entryAccept,
        reqpath::Guild::entryReject,
        reqpath::Guild::entryCandidates,
        reqpath::Guild::entryComment,
        reqpath::Guild::entry,
        reqpath::Guild::facilityInvest,
        reqpath::Guild::facilityReceiveItem,
        reqpath::Guild::inviteAccept,
        reqpath::Guild::inviteAwaiting,
        reqpath::Guild::inviteCancel,
        reqpath::Guild::inviteCandidates,
        reqpath::Guild::create,
        reqpath::Guild::edit,
        reqpath::Guild::leave,
        reqpath::Guild::dissolve,
        reqpath::Guild::role,
        reqpath::Guild::dismiss,
        reqpath::Guild::validateCreation,
        // Hideout (its requests hand a refusal to the screens as an error themselves).
        reqpath::HideoutApiRequest::dateTop,
        reqpath::HideoutApiRequest::getPoint,
        reqpath::HideoutApiRequest::goodNight,
        // Parties, quests, tutorials.
        reqpath::ConfigPartyCelebrate::celebrate,
        reqpath::ConfigPartyCelebrate::celebrateAll,
        reqpath::ConfigPartyDispComment::comment,
        reqpath::ConfigPartyDispList::listAll,
        reqpath::ConfigPartyUpdateMessage::updatePartyMessage,
        reqpath::ConfigQuest::battleStart,
        reqpath::ConfigQuest::playFinish,
        reqpath::ConfigQuest::playStart,
        reqpath::ConfigQuest::ultimateStart,
        ConfigSectionTutorial::kFinishPath,
        ConfigTutorialRegistName::kPath,
        // Raffle.
        reqpath::ConfigRaffle::API_RAFFLE_PRIZE_RECEIVE,
        reqpath::ConfigRaffleApply::apply,
        reqpath::ConfigRaffleApply::doubleChance,
        reqpath::ConfigRaffle::API_RAFFLE_TOP,
        // Shop and purchases.
        reqpath::ConfigSalesPurchase::putAndroid,
        reqpath::Paying::purchaseStart,
        reqpath::Paying::shopBuyItem,
        reqpath::ShopMonthCardLayer::monthCardDailyPresent,
        reqpath::Paying::shopRecoverStamina,
        // Score mode.
        reqpath::ConfigScoreModeOrbCure::recovery,
        reqpath::ConfigScoreModeOrbPresent::send,
        // The challenge's top fills its reward panel from the stored tables before the popup.
        reqpath::ConfigScoreMode::dispInfoUltimate,
        // Suggestions.
        ConfigSuggestionboxPost::API_PATH,
    };
    return all;
}

[[maybe_unused]] const bool kReadsRefusalScreens = refusalreaders::add(
    [](ConfigBase& request, const engine::ValueMap&) { return reads(request.getApiPath()); });

} // namespace

bool add(std::initializer_list<std::string_view> list) {
    added().insert(list.begin(), list.end());
    return true;
}

bool reads(std::string_view path) {
    return listed().count(path) != 0 || added().count(path) != 0;
}

} // namespace refusalscreens
