// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/logInBonus/EventLoginBonusOpening.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItemList.h"
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonus.h"
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpening.h"
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonus.h"
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonusSimple.h"
#include "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus.h"
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonus.h"
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonusViews.h"
#include "Classes/pelmora/parts/logInBonus/total/EventLoginBonusTarget.h"
#include "Classes/pelmora/parts/logInBonus/total/TotalLoginBonus.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "BeginnerLogInBonus", BeginnerLogInBonus),
    ROW(BaseNode, "BeginnerLogInBonusIn", BeginnerLogInBonusIn),
    ROW(BaseNode, "BeginnerLogInBonusOut", BeginnerLogInBonusOut),
    ROW(BaseNode, "BeginnerLogInBonusWait", BeginnerLogInBonusWait),
    ROW(BaseNode, "BeginnerLogInBonusSimple", BeginnerLogInBonusSimple),
    ROW(BaseNode, "NormalLogInBonus", NormalLogInBonus),
    ROW(BaseNode, "NormalLogInBonusIn", NormalLogInBonusIn),
    ROW(BaseNode, "NormalLogInBonusOut", NormalLogInBonusOut),
    ROW(BaseNode, "NormalLogInBonusOutReturn", NormalLogInBonusOutReturn),
    ROW(BaseNode, "NormalLogInBonusWait", NormalLogInBonusWait),
    ROW(BaseNode, "EventLoginBonusOpening", EventLoginBonusOpening),
    ROW(BaseNode, "EventLoginBonusTarget", EventLoginBonusTarget),
    ROW(BaseNode, "TotalLoginBonus", TotalLoginBonus),
    ROW(BaseNode, "AdventLoginBonus", AdventLoginBonus),
    ROW(BaseNode, "AdventLoginBonusOpening", AdventLoginBonusOpening),
    ROW(BaseNode, "AdventLoginBonusOpeningSpecial", AdventLoginBonusOpeningSpecial),
    ROW(BaseNode, "CountdownAnimation", CountdownAnimation),
    ROW(BaseNode, "CountAdventlLoginBonus", CountAdventlLoginBonus),
    ROW(BaseNode, "LoginBonusItemList", LoginBonusItemList),
    ROW(BaseNode, "LoginBonusItem", LoginBonusItem),
};
// clang-format on

} // namespace

// Gives callers outside this folder their only way to the rows. kRows sits in an unnamed
// namespace, so another source file can have a table of the same name without a clash at link
// time. Each row pairs a class name string with a C++ class, so the two have to be kept in step,
// odd spellings such as CountAdventlLoginBonus included.
std::span<const LayoutClassRow> logInBonusLayoutClasses() {
    // The array converts to a span, which carries a pointer and a length and copies no rows. That
    // works because kRows has static storage and lives until the program ends; a local array would
    // leave the caller with a dangling view. The length comes from the array's type, so adding a
    // row needs no count to be adjusted.
    return kRows;
}
