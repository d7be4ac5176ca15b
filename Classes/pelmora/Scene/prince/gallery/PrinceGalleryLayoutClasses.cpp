// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryImage.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/prince/gallery/MemopiGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "PrinceGalleryLayer", PrinceGalleryLayer),
    ROW(BaseNode, "PrinceGalleryItem", PrinceGalleryItem),
    ROW(BaseNode, "PrinceGalleryDetailLayer", PrinceGalleryDetailLayer),
    ROW(BaseNode, "PrinceGalleryImage", PrinceGalleryImage),
    ROW(BaseNode, "PrinceGalleryPageItem", PrinceGalleryPageItem),
    ROW(BaseNode, "PrinceGalleryPagePopup", PrinceGalleryPagePopup),
    ROW(BaseNode, "PrinceGallerySerchPopup", PrinceGallerySerchPopup),
    ROW(BaseNode, "PrinceGallerySelectPopup", PrinceGallerySelectPopup),
    ROW(BaseNode, "PrinceGallerySelectItem", PrinceGallerySelectItem),
    ROW(BaseNode, "PrinceGallerySelectPage", PrinceGallerySelectPage),
    ROW(BaseNode, "MemopiGallerySelectPage", MemopiGallerySelectPage),
    ROW(BaseNode, "PrinceGalleryItem", PrinceGalleryItem),
};
// clang-format on

} // namespace

// The rows sit in an unnamed namespace, so this function is the way other source files reach them.
// What it hands out is a view and not a copy: the caller gets a pointer to the first row and a
// length, and must not keep its own count.
std::span<const LayoutClassRow> princeGalleryLayoutClasses() {
    // The span takes its length from the array type, so a row added to or removed from kRows
    // changes the result with nothing else to update. kRows has static storage, which keeps the
    // view valid after the return, and its const elements stop a caller from altering the table.
    return kRows;
}
