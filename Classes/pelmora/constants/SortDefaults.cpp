/*
 * Defines the sort defaults that the header declares extern, giving each screen's constants one
 * definition in the program. The header has to be included here: a const at namespace scope is
 * internal to its file unless an earlier extern declaration says otherwise, and the screens using
 * it would then fail to link. The values are plain constants.
 */
#include "Classes/pelmora/constants/SortDefaults.h"

namespace sortdefault {

namespace {
// Prince and memopi lists number their sort types separately, so equal numbers are not
// interchangeable: 6 is kDateObtained in a prince default but kMemopiSixth in a memopi default.
constexpr int kLevel = 0;
constexpr int kDateObtained = 6;
constexpr int kAttribute = 9;
constexpr int kMemopiFirst = 0;
constexpr int kMemopiSixth = 6;
} // namespace

namespace SupportSelectAtOnceLayer {
const SortDefault prince{kLevel, false, true};
const SortDefault memopi{kMemopiFirst, false, true};
} // namespace SupportSelectAtOnceLayer
namespace SupportMemberSelectLayer {
const SortDefault prince{kLevel, false, true};
}
namespace DeckMemberSelectLayer {
const SortDefault prince{kLevel, false, true};
}
namespace DeckSelectAtOnceLayer {
const SortDefault prince{kLevel, false, true};
const SortDefault memopi{kMemopiFirst, false, true};
} // namespace DeckSelectAtOnceLayer
namespace SupporterEditLayer {
const SortDefault prince{kLevel, false, true};
const SortDefault memopi{kMemopiFirst, false, true};
} // namespace SupporterEditLayer
namespace PrinceListAllLayer {
const SortDefault prince{kDateObtained, false, false};
const SortDefault memopi{kMemopiSixth, false, false};
} // namespace PrinceListAllLayer
namespace FavoritePrinceSelectLayer {
const SortDefault prince{kLevel, false, false};
}
namespace PrinceEvolutionIndexLayer {
const SortDefault prince{kLevel, false, false};
}
namespace PrinceGoodbyLayer {
const SortDefault prince{kDateObtained, false, false};
}
namespace PrinceWarehouseLayer {
const SortDefault prince{kAttribute, true, false};
}
namespace MemberReplaceLayer {
const SortDefault prince{kAttribute, true, false};
}
namespace ConfigCardEnhance {
const SortDefault prince{kAttribute, true, true};
}
namespace ConfigMemopiEnhance {
const SortDefault memopi{kMemopiFirst, false, true};
}

} // namespace sortdefault
