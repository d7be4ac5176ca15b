// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicMoredetailLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchivePopup.h"

// The classes' inline constructors hold these in RefPtr members; their headers only
// declare them.
#include "Classes/pelmora/parts/common/SwipeLeft.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "ComicArchiveLayer", ComicArchiveLayer),
    ROW(BaseNode, "ComicMoredetailLayer", ComicMoredetailLayer),
    ROW(BaseNode, "ComicArchivePopup", ComicArchivePopup),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> comicArchiveLayoutClasses() {
    return kRows;
}
