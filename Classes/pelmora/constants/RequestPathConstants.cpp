/*
 * Gives each request path its constant and, in the same step, enters it in a list that can be
 * walked at run time. One macro line does both, so a path added here cannot be left out of the
 * list. The entries are made while the program's static objects are being initialised, before
 * ordinary code asks for them. The list holds the owner and constant names as text beside a
 * pointer to the constant, so a check over the rows can name the entry it is looking at and reads
 * the same string that requests use.
 */
#include "Classes/pelmora/constants/RequestPathConstants.h"

namespace reqpath {

// The vector lives inside the function so that it is built on the first call. Initialisers in
// different source files run in no fixed order between files, and a vector at namespace scope
// could still be unbuilt when another file adds its first row. The caller gets the one shared
// vector, not a copy, and may change it. Adding a row can move the stored elements, so a reference
// or iterator to a Row must not be kept across a later addRow; the path pointers inside the rows
// are unaffected by such a move.
std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

// Returns true in every case, since the result only exists to give a static variable something to
// be initialised with, which is how the call gets to run at start-up. Nothing is checked here: a
// repeated owner and name, or a null path, would be stored as given. The two names are taken by
// value and moved into the row, while the path is kept as a bare pointer, so the string it points
// to must outlive the list's use; a constant at namespace scope does, a local string would not.
bool addRow(std::string owner, std::string name, const std::string* path) {
    rows().push_back(Row{std::move(owner), std::move(name), path});
    return true;
}

// Opens a namespace, so it can be used only at namespace scope, and owner must be a single plain
// identifier because it is also pasted into a variable name. For example, ConfigRaffle with
// API_RAFFLE_TOP defines ConfigRaffle::API_RAFFLE_TOP, then s_row_ConfigRaffle_API_RAFFLE_TOP,
// whose initialiser adds the row "ConfigRaffle", "API_RAFFLE_TOP" and the constant's address. The
// constant comes first, so its string is already built when the row is added. The last semicolon
// is part of the macro, which is why the uses carry none.
#define REQPATH(owner, name, text)                                                                           \
    namespace owner {                                                                                        \
    const std::string name = text;                                                                           \
    }                                                                                                        \
    static const bool s_row_##owner##_##name = addRow(#owner, #name, &owner::name);

// An owner may appear on several lines, as its namespace is simply reopened, but the same owner
// and name twice will not compile. The rows of this file enter the list from top to bottom; their
// place relative to rows from other files is not fixed. The text is the exact value, spelling and
// any leading "/" included, so tidying it changes the path. Some paths begin with another whole
// path, such as "mission/pass/receive" and "mission/pass/receiveAll", so a comparison has to cover
// the full string and not just its start.
REQPATH(ConfigCardArchiveInfo, RequestTag, "card/archive/info")
REQPATH(ConfigCardReleaseInfo, RequestTag, "card/archive/getNonReleaseList")
REQPATH(ConfigCardMaterial, RequestTag, "card/material/merge")
REQPATH(ConfigDeckUpdate, RequestTag, "card/deck/exec")
REQPATH(ConfigPresentReceiveDirectWarehouse, requestTag, "account/present/receiveDirectWarehouse")
REQPATH(ConfigCardEnhance, url, "card/enhance/exec")
REQPATH(ConfigPrinceEvolution, RequestTag, "card/evolution/exec")
REQPATH(ConfigPrinceGoodbye, RequestTag, "card/sale/exec")
REQPATH(ConfigPrinceEvolutionUseItem, RequestTag, "card/evolution/use/character/item")
REQPATH(ConfigStyleNewFlg, RequestTag, "card/style/newFlg")
REQPATH(ConfigStyleChange, changeStatus, "card/style/changeStatus")
REQPATH(ConfigFavoritePrinceUpdate, RequestTag, "card/favorite-prince/exec")
REQPATH(ConfigOtherFavoritePrince, RequestTag, "card/favorite-prince/others")
REQPATH(ConfigMemopiEnhance, url, "piece/enhance/exec")
REQPATH(ConfigShopPlusCardMax, RequestTag, "sales/shop/multi/plus/cardmax")
REQPATH(ConfigRaffle, API_RAFFLE_TOP, "raffle/top/enter")
REQPATH(ConfigRaffle, API_RAFFLE_PRIZE_RECEIVE, "raffle/prize/receive")
REQPATH(ConfigRaffle, API_RAFFLE_OPEN_ID, "raffle/user/enterUID")
REQPATH(MissionPass, receive, "mission/pass/receive")
REQPATH(MissionPass, receiveAll, "mission/pass/receiveAll")
REQPATH(ConfigWarehouseExpand, RequestTag, "sales/shop/plus/warehouse")
REQPATH(ConfigWarehouseRename, RequestTag, "card/warehouse/name")
REQPATH(ConfigWarehousePutIn, RequestTag, "card/warehouse/put/in")
REQPATH(ConfigWarehouseMove, RequestTag, "card/warehouse/move")
REQPATH(ConfigWarehouseTakeOut, RequestTag, "card/warehouse/take/out")
REQPATH(ConfigPrinceProtection, RequestTag, "card/detail/protect")
REQPATH(ConfigPlayMovieRecord, RequestTag, "event/play-movie/record")
REQPATH(ConfigPlayMovieGet, RequestTag, "event/play-movie/get")
REQPATH(MypageInterupt, get, "event/mypage-interupt/get")
REQPATH(MypageInterupt, update, "event/mypage-interupt/update")
REQPATH(ConfigEventBonusTime, url, "event/bonus-time/register")
REQPATH(ConfigEvent, top, "event/disp/top")
REQPATH(ConfigEvent, rankingTop, "rankingevent/disp/top")
REQPATH(ConfigCampaign, url, "event/campaign-top/get")
REQPATH(ConfigSerial, regist, "campaign/code/regist")
REQPATH(ConfigJewelExchangeExchange, RequestTag, "event/exchange-event/exchange")
REQPATH(ConfigJewelExchangeTop, RequestTag, "event/exchange-event/top")
REQPATH(ConfigMissionReceive, receive, "mission/information/receive")
REQPATH(ConfigMissionReceive, receiveAll, "mission/information/receiveAll")
REQPATH(RestoreAccountLayer, url, "account/o-auth-process/restoreportal")
REQPATH(SNSIntegrationLayer, url, "account/o-auth-process/portal")
REQPATH(RankingEventReward, rewardList, "rankingevent/disp/rewardList")
REQPATH(RankingEventReward, guildRewardList, "rankingevent/disp/guildRewardList")
REQPATH(EventCoinRewardLayer, url, "event/reward/getCoinRewardList")
REQPATH(PrinceDetailLayer, styleEquip, "card/style/equip")
REQPATH(PrinceDetailLayer, styleRemove, "card/style/remove")

REQPATH(ConfigQuest, playStart, "quest/play/start")
REQPATH(ConfigQuest, battleStart, "quest/battle/start")
REQPATH(ConfigQuest, battleFinish, "quest/battle/finish")
REQPATH(ConfigQuest, playFinish, "quest/play/finish")
REQPATH(ConfigQuest, scoremodeStart, "scoremode/play/start")
REQPATH(ConfigQuest, scoremodeFinish, "scoremode/play/finish")
REQPATH(ConfigQuest, puzzleMissionStart, "puzzlemission/play/start")
REQPATH(ConfigQuest, puzzleMissionFinish, "puzzlemission/play/finish")
REQPATH(ConfigQuest, rankingBattleResult, "rankingevent/battle/result")
REQPATH(ConfigQuest, battleRetire, "quest/battle/retire")
REQPATH(ConfigQuest, ultimateStart, "scoremodeultimate/play/start")
REQPATH(ConfigQuest, ultimateFinish, "scoremodeultimate/play/finish")
REQPATH(ConfigQuest, errorLogging, "client/error/logging")
REQPATH(ConfigSupporterList, support, "quest/play/support")
REQPATH(ConfigQuestContinue, API_QUEST_CONTINUE, "quest/continue/index")
REQPATH(ConfigStaminaItemRecovery, recover, "sales/shop/recover/stamina/item")
REQPATH(Paying, playGacha, "gacha/play/playGacha")
REQPATH(Paying, decideChoiceGacha, "gacha/play/decideChoiceGacha")
REQPATH(Paying, objectExchange, "exchange/object/exchange")
REQPATH(Paying, objectMultipleExchange, "exchange/object/multipleExchange")
REQPATH(Paying, shopBuyItem, "sales/shop/buy/item")
REQPATH(Paying, shopRecoverStamina, "sales/shop/recover/stamina")
REQPATH(Paying, purchaseStart, "sales/purchase/start")
REQPATH(ConfigGachaList, listAll, "gacha/disp/listAll")
REQPATH(ConfigGachaExchange, list, "exchange/object/list")
REQPATH(ConfigGachaExchange, nabilist, "exchange/object/nabilist")
REQPATH(ConfigSalesPurchase, put, "sales/purchase/put")
REQPATH(ConfigSalesPurchase, putAndroid, "sales/purchase/putAndroid")
REQPATH(ConfigSalesPurchase, cancel, "sales/purchase/cancel")
REQPATH(ConfigSalesPurchase, nativeErrorLog, "sales/purchase/nativeErrorLog")
REQPATH(ConfigSalesShopList, list, "sales/shop/list")
REQPATH(ConfigPaymentAmountStatus, status, "sales/shop/status")
REQPATH(ConfigShopAgeCheckRegist, regist, "account/age-check/register")
REQPATH(ShopMonthCardLayer, monthCardDailyPresent, "sales/shop/monthCardDailyPresent")
REQPATH(ConfigPrinceFund, getInfo, "/lv-found/getInfo")
REQPATH(ConfigPrinceFund, receiveReward, "/lv-found/receiveReward")
REQPATH(ConfigSaleVipCardStatus, info, "/sales/qoroVip/info")
REQPATH(ConfigQuestRoadBonus, get, "quest/bonus/get")
REQPATH(ConfigScoreMode, dispInfo, "scoremode/disp/info")
REQPATH(ConfigScoreMode, dispInfoUltimate, "scoremodeultimate/disp/info")
REQPATH(ConfigScoreModeOrbCure, recovery, "scoremode/orb/recovery")
REQPATH(ConfigScoreModeFeedHighScore, highScore, "scoremode/feed/highScore")
REQPATH(ConfigScoreModeOvertaking, overtaking, "push/app-reserve/overtaking")
REQPATH(ConfigScoreModeOrbPresent, send, "scoremode/orb/send")
REQPATH(ConfigScoreModeOrbPresent, sendAllFriends, "scoremode/orb/sendAllFriends")
REQPATH(ConfigScoreModeOrbPresent, sendAllGuild, "scoremode/orb/sendAllGuild")
REQPATH(ConfigAreaBadgeRankingInfo, areaBadgeRankingInfo, "quest/play/areaBadgeRankingInfo")
REQPATH(ConfigAreaAnimation, registerAreaEffectStatus, "quest/play/registerAreaEffectStatus")
REQPATH(ConfigKeyquestEnter, enter, "quest/keyquest/enter")
REQPATH(ConfigKeyquestOpen, open, "quest/keyquest/open")
REQPATH(ConfigOthersAttributeSupport, others, "account/attribute-support/others")
REQPATH(ConfigOthersStatus, RequestTag, "account/status")
REQPATH(ConfigSupportDeckUpdate, exec, "account/attribute-support/exec")
REQPATH(ConfigWorld, badgeRewardInWorld, "world/common/badgeRewardInWorld")
REQPATH(ConfigWorld, add, "world/common/add")
REQPATH(ConfigPrinceStoryList, cardStory, "load/data/cardStory")
REQPATH(ConfigPrinceStory, usekeyitem, "story/item/usekeyitem")

REQPATH(ConfigSectionTutorial, start, "tutorial/exec/start")
REQPATH(ConfigSectionTutorial, finish, "tutorial/exec/finish")
REQPATH(ConfigSectionTutorial, skipAll, "sandbox/debug-tool/skipTutorialAll")
REQPATH(MStoryTextLoader, storyText, "load/data/storyText")
REQPATH(ConfigScenario, finish, "quest/story/finish")
REQPATH(ConfigBeginnerLesson, API_LESSON_TOP, "mission/beginner-lesson/top")
REQPATH(ConfigBeginnerLesson, API_SELECT_REWARD, "mission/beginner-lesson/selectReward")
REQPATH(ConfigBeginnerLesson, API_UPDATE_GUIDE_SEQ, "mission/beginner-lesson/guideSeq")
REQPATH(ConfigBeginnerLesson, API_GET_DISTRIBUTION, "mission/beginner-lesson/getDistributeItem")
REQPATH(ConfigInformation, list, "account/information/list")
REQPATH(ConfigInformation, detail, "account/information/detail")
// The pickup-custom pickers' registration.
REQPATH(PickupPrinceSelectLayer, registerCustom, "gacha/disp/registerCustom")
REQPATH(DreamPrinceSelectLayer, registerDream, "gacha/disp/registerDream")
// The pickup result choice's decision.
REQPATH(PickupResultPrinceSelectLayer, decideCustomGacha, "gacha/play/decideCustomGacha")
// The mission lists and the rewarded advert's completion.
REQPATH(ConfigMission, top, "mission/information/top")
REQPATH(ConfigMission, confirmStableMission, "mission/information/confirmStableMission")
REQPATH(ConfigMissionAdvertisementComplete, API_PATH, "mission/advertisement/complete")

#undef REQPATH

} // namespace reqpath
