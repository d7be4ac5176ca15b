// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/event/AwardEventEndAnimLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventFavoritesListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedDetailLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventTopLayer.h"
#include "Classes/pelmora/Scene/event/EventAnimCoinLayer.h"
#include "Classes/pelmora/Scene/event/EventAnimLayer.h"
#include "Classes/pelmora/Scene/event/EventAnimStoryRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityTopLayer.h"
#include "Classes/pelmora/Scene/event/EventLoopRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionResultLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionSelectLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillComfirmPopup.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillSelectLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionTopLayer.h"
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventScoreAttackResultLayer.h"
#include "Classes/pelmora/Scene/event/EventTopLayer.h"
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"
#include "Classes/pelmora/Scene/event/raffle/RaffleTopLayer.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/event/AwardEventCardSelectPopup.h"
#include "Classes/pelmora/parts/event/AwardEventNominatedListPage.h"
#include "Classes/pelmora/parts/event/AwardEventPosterPopup.h"
#include "Classes/pelmora/parts/event/AwardEventRankingCellNode.h"
#include "Classes/pelmora/parts/event/AwardEventTopBtn.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/parts/event/EscortEventClearPopup.h"
#include "Classes/pelmora/parts/event/EventBonusTimePopup.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionBoostItem.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionExchangeCell.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem.h"
#include "Classes/pelmora/parts/event/EventRankingItem.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/pelmora/parts/event/MedalNecessary.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/parts/event/eventFrame/CoinEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/JewelEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PointEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PuzzleMissionFrameNode.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleCommentEditPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTweetPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTwitterLoginPopup.h"
#include "Classes/pelmora/parts/event/raffle/RaffleParts.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeCell.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeConfirmPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "EventScoreAttackResultLayer", EventScoreAttackResultLayer),
    ROW(BaseNode, "EventTopLayer", EventTopLayer),
    ROW(BaseNode, "EventCommonTopLayer", EventCommonTopLayer),
    ROW(BaseNode, "EventRankingLayer", EventRankingLayer),
    ROW(BaseNode, "EventRewardLayer", EventRewardLayer),
    ROW(BaseNode, "EventCommunityTopLayer", EventCommunityTopLayer),
    ROW(BaseNode, "EventCommunityRankingLayer", EventCommunityRankingLayer),
    ROW(BaseNode, "EventCommunityRewardLayer", EventCommunityRewardLayer),
    ROW(BaseNode, "EventLoopRewardLayer", EventLoopRewardLayer),
    ROW(BaseNode, "EventCoinRewardLayer", EventCoinRewardLayer),
    ROW(BaseNode, "AwardEventFavoritesListLayer", AwardEventFavoritesListLayer),
    ROW(BaseNode, "AwardEventNominatedDetailLayer", AwardEventNominatedDetailLayer),
    ROW(BaseNode, "AwardEventNominatedListLayer", AwardEventNominatedListLayer),
    ROW(BaseNode, "AwardEventRewardListLayer", AwardEventRewardListLayer),
    ROW(BaseNode, "AwardEventTopLayer", AwardEventTopLayer),
    ROW(BaseNode, "AwardEventEndAnimLayer", AwardEventEndAnimLayer),
    ROW(BaseNode, "AwardEventTopBtn", AwardEventTopBtn),
    ROW(BaseNode, "AwardEventVoteButton", AwardEventVoteButton),
    ROW(BaseNode, "AwardEventRankingCellNode", AwardEventRankingCellNode),
    ROW(BaseNode, "AwardEventNominatedListPage", AwardEventNominatedListPage),
    ROW(BaseNode, "AwardEventNominatedCellNode", AwardEventNominatedCellNode),
    ROW(BaseNode, "AwardEventCardSelectPopup", AwardEventCardSelectPopup),
    ROW(BaseNode, "AwardEventVoteCountingPopup", AwardEventVoteCountingPopup),
    ROW(BaseNode, "AwardEventVoteConfirmPopup", AwardEventVoteConfirmPopup),
    ROW(BaseNode, "AwardEventRewardPopup", AwardEventRewardPopup),
    ROW(BaseNode, "AwardEventPosterPopup", AwardEventPosterPopup),
    ROW(BaseNode, "AwardEventEndRewardPopup", AwardEventEndRewardPopup),
    ROW(BaseNode, "AwardEventCategorySelectPopup", AwardEventCategorySelectPopup),
    ROW(BaseNode, "AwardEventGetSubItemPopup", AwardEventGetSubItemPopup),
    ROW(BaseNode, "EventEndPopup", EventEndPopup),
    ROW(BaseNode, "EventRewardPopup", EventRewardPopup),
    ROW(BaseNode, "EventRankingItem", EventRankingItem),
    ROW(BaseNode, "EventRewardItem", EventRewardItem),
    ROW(BaseNode, "EventRewardTitle", EventRewardTitle),
    ROW(BaseNode, "EventRewardNextItem", EventRewardNextItem),
    ROW(BaseNode, "EventAnimLayer", EventAnimLayer),
    ROW(BaseNode, "EventAnimCoinLayer", EventAnimCoinLayer),
    ROW(BaseNode, "EventAnimStoryRewardLayer", EventAnimStoryRewardLayer),
    ROW(BaseNode, "EventTopPrinceNode", EventTopPrinceNode),
    ROW(BaseNode, "PointEventFrameNode", PointEventFrameNode),
    ROW(BaseNode, "CoinEventFrameNode", CoinEventFrameNode),
    ROW(BaseNode, "JewelEventFrameNode", JewelEventFrameNode),
    ROW(BaseNode, "PuzzleMissionFrameNode", PuzzleMissionFrameNode),
    ROW(BaseNode, "EventPuzzleMissionStartConfirm", EventPuzzleMissionStartConfirm),
    ROW(BaseNode, "EventPuzzleMissionStill", EventPuzzleMissionStill),
    ROW(BaseNode, "EventPuzzleMissionStillComfirmPopup", EventPuzzleMissionStillComfirmPopup),
    ROW(BaseNode, "EventPuzzleMissionStillNode", EventPuzzleMissionStillNode),
    ROW(BaseNode, "EventPuzzleMissionRewardPopup", EventPuzzleMissionRewardPopup),
    ROW(BaseNode, "EventPuzzleMissionNewStillPopup", EventPuzzleMissionNewStillPopup),
    ROW(BaseNode, "EventPuzzleMissionChangeNewStillPopup", EventPuzzleMissionChangeNewStillPopup),
    ROW(BaseNode, "EventPuzzleMissionBoostItem", EventPuzzleMissionBoostItem),
    ROW(BaseNode, "EventPuzzleMissionBoostItemSelectPopup", EventPuzzleMissionBoostItemSelectPopup),
    ROW(BaseNode, "EventPuzzleMissionBoostItemSelectConfirmPopup", EventPuzzleMissionBoostItemSelectConfirmPopup),
    ROW(BaseNode, "MissionEventCell", MissionEventCell),
    ROW(BaseNode, "EventStoryPopup", EventStoryPopup),
    ROW(BaseNode, "EventTopRewardItem", EventTopRewardItem),
    ROW(BaseNode, "EventResultNotifyPopup", EventResultNotifyPopup),
    ROW(BaseNode, "EventNextRewardPopup", EventNextRewardPopup),
    ROW(BaseNode, "EventCommunityPeriodPopup", EventCommunityPeriodPopup),
    ROW(BaseNode, "EventHintPopup", EventHintPopup),
    ROW(BaseNode, "EscortEventClearPopup", EscortEventClearPopup),
    ROW(BaseNode, "EventCommunityBtn", EventCommunityBtn),
    ROW(BaseNode, "TicketExchangeLayer", TicketExchangeLayer),
    ROW(BaseNode, "TicketExchangeCell", TicketExchangeCell),
    ROW(BaseNode, "TicketExchangeConfirmPopup", TicketExchangeConfirmPopup),
    ROW(BaseNode, "EventBonusTimePopup", EventBonusTimePopup),
    ROW(BaseNode, "EventChangeBonusTimePopup", EventChangeBonusTimePopup),
    ROW(BaseNode, "EventSelectBonusTimePopup", EventSelectBonusTimePopup),
    ROW(BaseNode, "EventSelectBonusTimeItem", EventSelectBonusTimeItem),
    ROW(BaseNode, "EventPuzzleMissionTopLayer", EventPuzzleMissionTopLayer),
    ROW(BaseNode, "EventPuzzleMissionSelectLayer", EventPuzzleMissionSelectLayer),
    ROW(BaseNode, "EventPuzzleMissionRankingLayer", EventPuzzleMissionRankingLayer),
    ROW(BaseNode, "EventPuzzleMissionRewardLayer", EventPuzzleMissionRewardLayer),
    ROW(BaseNode, "EventPuzzleMissionStillSelectLayer", EventPuzzleMissionStillSelectLayer),
    ROW(BaseNode, "EventPuzzleMissionResultLayer", EventPuzzleMissionResultLayer),
    ROW(BaseNode, "EventPuzzleMissionRankingItem", EventPuzzleMissionRankingItem),
    ROW(BaseNode, "EventPuzzleMissionExchangeLayer", EventPuzzleMissionExchangeLayer),
    ROW(BaseNode, "EventPuzzleMissionExchangeCell", EventPuzzleMissionExchangeCell),
    ROW(BaseNode, "MedalNecessary", MedalNecessary),
    ROW(BaseNode, "SpecialEffectLayer", SpecialEffectLayer),
    ROW(BaseNode, "EventSkillSearchPopup", EventSkillSearchPopup),
    ROW(BaseNode, "EventRaffleTopLayer", RaffleTopLayer),
    ROW(BaseNode, "EventRaffleTopParts", RaffleTopParts),
    ROW(BaseNode, "EventRaffleApplyButton", RaffleApplyButton),
    ROW(BaseNode, "EventRaffleApplyPopup", RaffleApplyPopup),
    ROW(BaseNode, "EventRaffleApplyCompPopup", RaffleApplyCompPopup),
    ROW(BaseNode, "EventRaffleApplyCompDoublePopup", RaffleApplyCompDoublePopup),
    ROW(BaseNode, "EventRaffleWinningPopup", RaffleWinningPopup),
    ROW(BaseNode, "EventRaffleResultPopup", RaffleResultPopup),
    ROW(BaseNode, "EventRafflePrize", RafflePrizeReceiveAnim),
    ROW(BaseNode, "EventRaffleTwitterLoginPopup", EventRaffleTwitterLoginPopup),
    ROW(BaseNode, "EventRaffleTweetPopup", EventRaffleTweetPopup),
    ROW(BaseNode, "EventRaffleCommentEditPopup", EventRaffleCommentEditPopup),
};
// clang-format on

} // namespace

// Hands out the table as a span over kRows, which sits in the unnamed namespace, so other units
// reach it through this function. A row pairs the class name written in a layout with the C++
// class that stands for it, and the two need not match: the layout name "EventRaffleTopLayer"
// stands for RaffleTopLayer, and "EventRafflePrize" for RafflePrizeReceiveAnim. When a C++ class
// is renamed, change the third argument and its include; the string has to stay as the layouts
// spell it.
std::span<const LayoutClassRow> eventLayoutClasses() {
    // The span takes its length from the array type, so a new row is counted without any number to
    // keep up to date. It owns nothing and points straight at the rows; kRows has static storage,
    // so the view stays valid after the return and may be held while the program runs. The rows
    // are const, so a reader cannot change the table through it.
    return kRows;
}
