#pragma once
// API paths that request classes send and screens compare when a request ends,
// grouped by the class or file that owns them. The owner's source file reads them
// from here (class-static names such as ConfigRaffle::API_RAFFLE_TOP alias these).
#include <string>
#include <vector>

namespace reqpath {

// Paying paths whose request classes are still to come (rows of the path registry);
// such a class sends the constant here. The paying rule itself: Config/PayingRequests.h.
namespace Paying {
extern const std::string playGacha, decideChoiceGacha;
extern const std::string objectExchange, objectMultipleExchange;
extern const std::string shopBuyItem, shopRecoverStamina;
extern const std::string purchaseStart;
} // namespace Paying

namespace ConfigGachaList {
extern const std::string listAll;
}
namespace ConfigGachaExchange {
extern const std::string list, nabilist;
}
namespace ConfigSalesPurchase {
extern const std::string put, putAndroid, cancel, nativeErrorLog;
}
namespace ConfigSalesShopList {
extern const std::string list;
}
namespace ConfigPaymentAmountStatus {
extern const std::string status;
}
namespace ConfigShopAgeCheckRegist {
extern const std::string regist;
}
// The month card's daily present (a plain request of the screen).
namespace ShopMonthCardLayer {
extern const std::string monthCardDailyPresent;
}
// Sent as written, with the leading "/".
namespace ConfigPrinceFund {
extern const std::string getInfo, receiveReward;
}
namespace ConfigSaleVipCardStatus {
extern const std::string info;
}
namespace ConfigCardArchiveInfo {
extern const std::string RequestTag;
}
namespace ConfigCardReleaseInfo {
extern const std::string RequestTag;
}
namespace ConfigCardMaterial {
extern const std::string RequestTag;
}
namespace ConfigDeckUpdate {
extern const std::string RequestTag;
}
namespace ConfigPresentReceiveDirectWarehouse {
extern const std::string requestTag;
}
namespace ConfigPresent {
extern const std::string listEx, history;
}
namespace ConfigPresentReceive {
extern const std::string receiveOneEx, receiveOneOrbEx;
}
namespace ConfigPresentReceiveTogether {
extern const std::string receiveSelect, receiveAllOrbEx;
}
namespace ConfigPresentSaleOrb {
extern const std::string saleOneOrb, saleAllOrb;
}
namespace ConfigCardEnhance {
extern const std::string url;
}
namespace ConfigPrinceEvolution {
extern const std::string RequestTag;
}
namespace ConfigPrinceGoodbye {
extern const std::string RequestTag;
}
namespace ConfigPrinceEvolutionUseItem {
extern const std::string RequestTag;
}
namespace ConfigStyleNewFlg {
extern const std::string RequestTag;
}
namespace ConfigStyleChange {
extern const std::string changeStatus;
}
namespace ConfigFavoritePrinceUpdate {
extern const std::string RequestTag;
}
namespace ConfigOtherFavoritePrince {
extern const std::string RequestTag;
}
namespace ConfigMemopiEnhance {
extern const std::string url;
}
namespace ConfigShopPlusCardMax {
extern const std::string RequestTag;
}
namespace ConfigRaffle {
extern const std::string API_RAFFLE_TOP;
extern const std::string API_RAFFLE_PRIZE_RECEIVE;
extern const std::string API_RAFFLE_OPEN_ID;
} // namespace ConfigRaffle
namespace MissionPass {
extern const std::string top;
extern const std::string receive;
extern const std::string receiveAll;
} // namespace MissionPass
namespace ConfigWarehouseExpand {
extern const std::string RequestTag;
}
namespace ConfigWarehouseRename {
extern const std::string RequestTag;
}
namespace ConfigWarehousePutIn {
extern const std::string RequestTag;
}
namespace ConfigWarehouseMove {
extern const std::string RequestTag;
}
namespace ConfigWarehouseTakeOut {
extern const std::string RequestTag;
}
namespace ConfigPrinceProtection {
extern const std::string RequestTag;
}
namespace ConfigPlayMovieRecord {
extern const std::string RequestTag;
}
namespace ConfigPlayMovieGet {
extern const std::string RequestTag;
}
// Home interruptions: the request, the login sequence and the home screen all read these.
namespace MypageInterupt {
extern const std::string get;
extern const std::string update;
} // namespace MypageInterupt
namespace ConfigEventBonusTime {
extern const std::string url;
}
namespace ConfigEvent {
extern const std::string top;
extern const std::string rankingTop;
} // namespace ConfigEvent
namespace ConfigCampaign {
extern const std::string url;
}
namespace ConfigTicketExchange {
extern const std::string groupList;
}
namespace ConfigEventRanking {
extern const std::string rankingList;
}
namespace ConfigEventMap {
extern const std::string url;
}
namespace ConfigEventQuestList {
extern const std::string url;
}
namespace ConfigSerial {
extern const std::string regist;
}
namespace ConfigJewelExchangeExchange {
extern const std::string RequestTag;
}
namespace ConfigJewelExchangeTop {
extern const std::string RequestTag;
}
namespace ConfigMissionReceive {
extern const std::string receive;
extern const std::string receiveAll;
} // namespace ConfigMissionReceive
namespace RestoreAccountLayer {
extern const std::string url;
}
namespace SNSIntegrationLayer {
extern const std::string url;
}
namespace RankingEventReward {
extern const std::string rewardList;
extern const std::string guildRewardList;
} // namespace RankingEventReward
namespace EventCoinRewardLayer {
extern const std::string url;
}
namespace PrinceDetailLayer {
extern const std::string styleEquip;
extern const std::string styleRemove;
} // namespace PrinceDetailLayer

namespace ConfigQuest {
extern const std::string playStart;
extern const std::string battleStart;
extern const std::string battleFinish;
extern const std::string playFinish;
extern const std::string scoremodeStart;
extern const std::string scoremodeFinish;
extern const std::string puzzleMissionStart;
extern const std::string puzzleMissionFinish;
extern const std::string rankingBattleResult;
extern const std::string battleRetire;
extern const std::string ultimateStart;
extern const std::string ultimateFinish;
extern const std::string errorLogging;
} // namespace ConfigQuest
namespace ConfigSupporterList {
extern const std::string support;
}
namespace ConfigQuestContinue {
extern const std::string API_QUEST_CONTINUE;
}
namespace ConfigPrinceStoryList {
extern const std::string cardStory;
}
namespace ConfigPrinceStory {
extern const std::string usekeyitem;
}
namespace ConfigStaminaItemRecovery {
extern const std::string recover;
}
namespace ConfigQuestRoadBonus {
extern const std::string get;
}
namespace ConfigScoreMode {
extern const std::string dispInfo, dispInfoUltimate;
}
namespace ConfigScoreUltimate {
extern const std::string presentReceive;
}
namespace ConfigScoreModeOrbCure {
extern const std::string recovery;
}
namespace ConfigScoreModeFeedHighScore {
extern const std::string highScore;
}
namespace ConfigScoreModeOvertaking {
extern const std::string overtaking;
}
namespace ConfigScoreModeOrbPresent {
extern const std::string send, sendAllFriends, sendAllGuild;
}
namespace ConfigAreaBadgeRankingInfo {
extern const std::string areaBadgeRankingInfo;
}
namespace ConfigAreaAnimation {
extern const std::string registerAreaEffectStatus;
}
namespace ConfigKeyquestEnter {
extern const std::string enter;
}
namespace ConfigKeyquestOpen {
extern const std::string open;
}
namespace ConfigOthersAttributeSupport {
extern const std::string others;
}
namespace ConfigOthersStatus {
extern const std::string RequestTag;
}
namespace ConfigSupportDeckUpdate {
extern const std::string exec;
}
namespace ConfigSupportList {
extern const std::string list;
}
namespace ConfigSupportUpdate {
extern const std::string setAttrSupport;
}
namespace ConfigWorld {
extern const std::string badgeRewardInWorld;
extern const std::string add;
} // namespace ConfigWorld

// The section tutorials, the story text and reading, the beginner lessons.
namespace ConfigSectionTutorial {
extern const std::string start, finish, skipAll;
}
namespace MStoryTextLoader {
extern const std::string storyText;
}
namespace ConfigScenario {
extern const std::string finish;
}
namespace ConfigBeginnerLesson {
extern const std::string API_LESSON_TOP, API_SELECT_REWARD, API_UPDATE_GUIDE_SEQ, API_GET_DISTRIBUTION;
}
namespace ConfigInformation {
extern const std::string list, detail;
}

// Every request path constant, for checks over all of them; rows are added by the
// files that define constants.
struct Row {
    std::string owner;
    std::string name;
    const std::string* path;
};
std::vector<Row>& rows();
bool addRow(std::string owner, std::string name, const std::string* path);

// The pickup-custom pickers' registration.
namespace PickupPrinceSelectLayer {
extern const std::string registerCustom;
}
namespace DreamPrinceSelectLayer {
extern const std::string registerDream;
}

// The pickup result choice's decision.
namespace PickupResultPrinceSelectLayer {
extern const std::string decideCustomGacha;
}

// The mission lists and the rewarded advert's completion.
namespace ConfigMission {
extern const std::string top, confirmStableMission;
}
namespace ConfigMissionAdvertisementComplete {
extern const std::string API_PATH;
}
// The celebration pass: its state, a receive and the purchase offer.
namespace ConfigBp {
extern const std::string getBpInfo, receiveReward, getPurchase;
}

// The hideout and date calls, in the order of their call types.
namespace HideoutApiRequest {
extern const std::string top, prince, getPoint, send, lifeStyle, present, goodMorning, goodNight,
    presentBonus, princeClothes;
extern const std::string dateTop, dateBonus, dateReserve, datePlayStart, dateQuestStart, dateQuestFinish,
    datePlayFinish, datePlayCancel;
} // namespace HideoutApiRequest

// The award vote, the puzzle-mission selections and ranking, the raffle's applications and
// the collaboration code.
namespace ConfigAwardTop {
extern const std::string top;
}
namespace ConfigAwardEventVote {
extern const std::string vote;
}
namespace ConfigEventPuzzleMission {
extern const std::string top, change;
}
namespace ConfigPuzzleMissionStill {
extern const std::string top, change;
}
namespace ConfigPuzzleMissionReward {
extern const std::string rewardList;
}
namespace ConfigPuzzleMissionRanking {
extern const std::string ranking;
}
namespace ConfigRaffleApply {
extern const std::string apply, doubleChance;
}
namespace ConfigCollaborate {
extern const std::string list, join, reward;
}
// The welcome party calls.
namespace ConfigPartyDispList {
extern const std::string listAll;
}
namespace ConfigPartyDispDetail {
extern const std::string detail;
}
namespace ConfigPartyDispComment {
extern const std::string comment;
}
namespace ConfigPartyCelebrate {
extern const std::string celebrate, celebrateAll;
}
namespace ConfigPartyUpdateMessage {
extern const std::string updatePartyMessage;
}

// The guild: its state, organisation, entries and invitations, chat and facilities.
namespace Guild {
extern const std::string inclusive, refresh;
extern const std::string validateCreation, create, edit, role, dismiss, leave, dissolve;
extern const std::string entryCandidates, entry, entryComment, entryAccept, entryReject;
extern const std::string inviteAwaiting, inviteCandidates, invite, inviteAccept, inviteCancel;
extern const std::string chatUpdate, chatPost, chatLog, chatDelete;
extern const std::string facilityInvest, facilityReceiveItem, facilityConfirmVisit;
} // namespace Guild

// Start-up and account roads.
namespace Account {
extern const std::string login;
}
namespace ConfigEnvironment {
extern const std::string appVersionCheck;
}
namespace ConfigLoginJack {
extern const std::string show;
}
namespace ConfigChangeDeviceStatus {
extern const std::string status;
}
namespace GameDataLogic {
extern const std::string masterStable, masterStableDynamic, userAll, masterForTester;
}
namespace ConfigSuggestionboxTop {
extern const std::string top;
}
namespace ConfigIncentiveRecieve {
extern const std::string recieve;
}
namespace BannerAction {
extern const std::string specialEffect;
}

} // namespace reqpath
