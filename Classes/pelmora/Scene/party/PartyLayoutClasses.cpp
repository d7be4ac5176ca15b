// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"
#include "Classes/pelmora/parts/party/ImprovePartyListCell.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "ImprovePartyLayer", ImprovePartyLayer),
    ROW(BaseNode, "ImprovePartyDetailLayer", ImprovePartyDetailLayer),
    ROW(BaseNode, "ImprovePartyListCellHostNode", ImprovePartyListCellHostNode),
    ROW(BaseNode, "ImprovePartyListCellInvitedNode", ImprovePartyListCellInvitedNode),
    ROW(BaseNode, "ImprovePartyCommentListCellNode", ImprovePartyCommentListCellNode),
    ROW(BaseNode, "ImprovePartyEditCommentPopup", ImprovePartyEditCommentPopup),
    ROW(BaseNode, "ImprovePartyReturnCelebrationPopup", ImprovePartyReturnCelebrationPopup),
    ROW(BaseNode, "ImprovePartyConfirmCommentPopup", ImprovePartyConfirmCommentPopup),
    ROW(BaseNode, "ImprovePartyReceiveCelebrationPopup", ImprovePartyReceiveCelebrationPopup),
    ROW(BaseNode, "PartyPopupConfirm", PartyPopupConfirm),
    ROW(BaseNode, "PartyPopupItem", PartyPopupItem),
    ROW(BaseNode, "PartyAnimLayer", PartyAnimLayer),
};
// clang-format on

} // namespace

// Hands out a view of the table above, not a copy. The view stays valid because the table has
// static storage; a table local to the function would be gone when the caller reads it. The length
// comes from the array itself, twelve rows at present, so a row added there is picked up without a
// change here. The table sits in an unnamed namespace, which makes this function the one way to
// reach it from other source files.
std::span<const LayoutClassRow> partyLayoutClasses() {
    return kRows;
}
