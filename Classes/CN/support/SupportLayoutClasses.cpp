// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/CN/support/SupportDeckTotalStatusNode.h"
#include "Classes/CN/support/SupportMemberSelectLayer.h"
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceSortPopup.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/CN/support/SupportSelectAtOnceLayer.h"
#include "Classes/CN/support/SupportTopAssignedSlotNode.h"
#include "Classes/CN/support/SupportTopLayer.h"
#include "Classes/CN/support/SupportTotalStatusNode.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "SupportTopLayer", SupportTopLayer),
    ROW(BaseNode, "SupportMemberSelectLayer", SupportMemberSelectLayer),
    ROW(BaseNode, "SupportPrinceSortPopup", SupportPrinceSortPopup),
    ROW(BaseNode, "SupportTotalStatusNode", SupportTotalStatusNode),
    ROW(BaseNode, "SupportTopAssignedSlotNode", SupportTopAssignedSlotNode),
    ROW(BaseNode, "SupportSelectAtOnceLayer", SupportSelectAtOnceLayer),
    ROW(BaseNode, "SupportPrinceThumbnailViewItem", SupportPrinceThumbnailViewItem),
    ROW(BaseNode, "SupportMemopiThumbnailViewItem", SupportMemopiThumbnailViewItem),
    ROW(BaseNode, "SupportDeckTotalStatusNode", SupportDeckTotalStatusNode),
};
// clang-format on

} // namespace

// Gives the loader a view of the table above, not a copy. The rows have static storage, so the
// span remains valid after the call. Its length is taken from the array itself, so a new row needs
// no count changed here, only its header included and its ROW line added. The table sits in an
// unnamed namespace, which makes this function the way to reach it from other files.
std::span<const LayoutClassRow> supportLayoutClasses() {
    return kRows;
}
