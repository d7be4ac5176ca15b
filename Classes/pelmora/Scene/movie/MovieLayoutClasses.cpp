// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    PENDING("MovieLayer"),
    ROW(BaseNode, "MovieAttentionPopup", MovieAttentionPopup),
    ROW(BaseNode, "MovieSkipPopup", MovieSkipPopup),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> movieLayoutClasses() {
    return kRows;
}
