// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityListLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildChatLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildConfigLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildEntryInboxLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationOutboxLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchTopLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildManagementMenuLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildMemberLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildMemberManageLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildNewsLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildTopLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildAwaitingLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildCreationLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntranceLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildInvitationInboxLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestHistoryCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestParts.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRankingCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityListCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityVisitPrinceNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildAgreementPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildEntryInboxCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildFavoriteCardEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationCandidateCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationOutboxCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildMemberCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildMenuCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildNameEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsFeedNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildPlayingPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopFacilityNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopSelfyNode.h"
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildCreationConfirmPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntrySearchResultCellNode.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildInvitationInboxCellNode.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "FacilityInvestLayer", FacilityInvestLayer),
    ROW(BaseNode, "FacilityInvestRecordLayer", FacilityInvestRecordLayer),
    ROW(BaseNode, "FacilityListLayer", FacilityListLayer),
    ROW(BaseNode, "GuildChatLayer", GuildChatLayer),
    ROW(BaseNode, "GuildConfigLayer", GuildConfigLayer),
    ROW(BaseNode, "GuildEntryInboxLayer", GuildEntryInboxLayer),
    ROW(BaseNode, "GuildInvitationOutboxLayer", GuildInvitationOutboxLayer),
    ROW(BaseNode, "GuildInvitationSearchResultLayer", GuildInvitationSearchResultLayer),
    ROW(BaseNode, "GuildInvitationSearchTopLayer", GuildInvitationSearchTopLayer),
    ROW(BaseNode, "GuildManagementMenuLayer", GuildManagementMenuLayer),
    ROW(BaseNode, "GuildMemberLayer", GuildMemberLayer),
    ROW(BaseNode, "GuildMemberManageLayer", GuildMemberManageLayer),
    ROW(BaseNode, "GuildNewsLayer", GuildNewsLayer),
    ROW(BaseNode, "GuildTopLayer", GuildTopLayer),
    ROW(BaseNode, "GuildAwaitingLayer", GuildAwaitingLayer),
    ROW(BaseNode, "GuildCreationLayer", GuildCreationLayer),
    ROW(BaseNode, "GuildEntranceLayer", GuildEntranceLayer),
    ROW(BaseNode, "GuildEntrySearchResultLayer", GuildEntrySearchResultLayer),
    ROW(BaseNode, "GuildEntrySearchTopLayer", GuildEntrySearchTopLayer),
    ROW(BaseNode, "GuildInvitationInboxLayer", GuildInvitationInboxLayer),
    ROW(BaseNode, "CharaDetailMotion", CharaDetailMotion),
    ROW(BaseNode, "FacilityInfoPopup", FacilityInfoPopup),
    ROW(BaseNode, "FacilityInvestAddButton", FacilityInvestAddButton),
    ROW(BaseNode, "FacilityInvestAnimation", FacilityInvestAnimation),
    ROW(BaseNode, "FacilityInvestConfirmPopup", FacilityInvestConfirmPopup),
    ROW(BaseNode, "FacilityInvestHistoryCellNode", FacilityInvestHistoryCellNode),
    ROW(BaseNode, "FacilityInvestRankingCellNode", FacilityInvestRankingCellNode),
    ROW(BaseNode, "FacilityLevelupPopup", FacilityLevelupPopup),
    ROW(BaseNode, "FacilityListCellNode", FacilityListCellNode),
    ROW(BaseNode, "FacilityNameLevelNode", FacilityNameLevelNode),
    ROW(BaseNode, "FacilityVisitPrinceNode", FacilityVisitPrinceNode),
    ROW(BaseNode, "GuildAgreementPolicyEditPopup", GuildAgreementPolicyEditPopup),
    ROW(BaseNode, "GuildChatBalloonNode", GuildChatBalloonNode),
    ROW(BaseNode, "GuildChatPostingPopup", GuildChatPostingPopup),
    ROW(BaseNode, "GuildCommentEditPopup", GuildCommentEditPopup),
    ROW(BaseNode, "GuildEntryInboxCellNode", GuildEntryInboxCellNode),
    ROW(BaseNode, "GuildFavoriteCardEditPopup", GuildFavoriteCardEditPopup),
    ROW(BaseNode, "GuildInfoPopup", GuildInfoPopup),
    ROW(BaseNode, "GuildInvitationBaseCellNode", GuildInvitationBaseCellNode),
    ROW(BaseNode, "GuildInvitationCandidateCellNode", GuildInvitationCandidateCellNode),
    ROW(BaseNode, "GuildInvitationOutboxCellNode", GuildInvitationOutboxCellNode),
    ROW(BaseNode, "GuildMemberCellNode", GuildMemberCellNode),
    ROW(BaseNode, "GuildMenuCellNode", GuildMenuCellNode),
    ROW(BaseNode, "GuildNameEditPopup", GuildNameEditPopup),
    ROW(BaseNode, "GuildNewsCellNode", GuildNewsCellNode),
    ROW(BaseNode, "GuildNewsFeedNode", GuildNewsFeedNode),
    ROW(BaseNode, "GuildOptionCellNode", GuildOptionCellNode),
    ROW(BaseNode, "GuildPlayingPolicyEditPopup", GuildPlayingPolicyEditPopup),
    ROW(BaseNode, "GuildTopFacilityNode", GuildTopFacilityNode),
    ROW(BaseNode, "GuildTopSelfyNode", GuildTopSelfyNode),
    ROW(BaseNode, "NewVisitorPopup", NewVisitorPopup),
    ROW(BaseNode, "GuildCreationConfirmPopup", GuildCreationConfirmPopup),
    ROW(BaseNode, "GuildEntryCommentEditPopup", GuildEntryCommentEditPopup),
    ROW(BaseNode, "GuildEntrySearchResultCellNode", GuildEntrySearchResultCellNode),
    ROW(BaseNode, "GuildInvitationInboxCellNode", GuildInvitationInboxCellNode),
};
// clang-format on

} // namespace

// Other sources reach the table only through this function, because kRows sits in an unnamed
// namespace and so has internal linkage. A new layout class needs its header included above and
// its own row; the function itself stays as it is. In each row the string and the class are
// written separately, for example "GuildTopLayer" beside GuildTopLayer, so renaming a C++ type
// leaves the string as it was, and the two have to be kept in step by hand.
std::span<const LayoutClassRow> guildLayoutClasses() {
    // The array converts to a span that takes its length from the array type, so there is no count
    // to update when rows are added or removed. The span copies nothing: it points at kRows, which
    // has static storage, so callers may keep it while the program runs. Its elements are const,
    // so the rows can't be changed through it, and iterating over it gives them in the order
    // written above.
    return kRows;
}
