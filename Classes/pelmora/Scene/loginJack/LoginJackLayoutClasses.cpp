// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/loginJack/LoginJackLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "LoginJackLayer", LoginJackLayer),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> loginJackLayoutClasses() {
    return kRows;
}
