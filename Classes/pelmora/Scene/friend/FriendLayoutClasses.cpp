// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/friend/FriendLayer.h"
#include "Classes/pelmora/Scene/friend/FriendMailListLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/friend/FriendApplicationPopup.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/friend/FriendReviewPopup.h"
#include "Classes/pelmora/parts/friend/FriendSearch.h"
#include "Classes/pelmora/parts/friend/ReviewPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "FriendLayer", FriendLayer),
    ROW(BaseNode, "FriendListCell", FriendListCell),
    ROW(BaseNode, "FriendSearch", FriendSearch),
    ROW(BaseNode, "FriendReviewPopup", FriendReviewPopup),
    ROW(BaseNode, "FriendMailListLayer", FriendMailListLayer),
    ROW(BaseNode, "FriendMailListItem", FriendMailListItem),
    ROW(BaseNode, "ReviewPopup", ReviewPopup),
    ROW(BaseNode, "FriendApplicationPopup", FriendApplicationPopup),
};
// clang-format on

} // namespace

// Hands out a view of the table, not a copy. That is sound because kRows has static storage and
// lives until the program ends.
std::span<const LayoutClassRow> friendLayoutClasses() {
    // The span takes its length from the array type, here 8 rows, so a row added to or removed
    // from kRows is counted without any change in this function.
    return kRows;
}
