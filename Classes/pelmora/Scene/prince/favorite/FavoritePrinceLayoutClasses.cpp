// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/OtherFavoritePrinceLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioItem.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItem.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "FavoritePrinceTopLayer", FavoritePrinceTopLayer),
    ROW(BaseNode, "FavoritePrinceSelectLayer", FavoritePrinceSelectLayer),
    ROW(BaseNode, "OtherFavoritePrinceLayer", OtherFavoritePrinceLayer),
    ROW(BaseNode, "FavoritePrinceStudioLayer", FavoritePrinceStudioLayer),
    ROW(BaseNode, "FavoritePrinceStudioItem", FavoritePrinceStudioItem),
    ROW(BaseNode, "FavoritePrinceStudioStampItem", FavoritePrinceStudioStampItem),
    ROW(BaseNode, "FavoritePrinceStudioStamp", FavoritePrinceStudioStamp),
};
// clang-format on

} // namespace

// Returns a view of kRows, not a copy. The array has static storage, so the span stays valid for
// the whole run and a caller may keep it. The table sits in an unnamed namespace, which leaves
// this function as the way in from other source files.
std::span<const LayoutClassRow> favoritePrinceLayoutClasses() {
    // The span takes its length from the array type, so a row added to kRows is included with no
    // count to update here.
    return kRows;
}
