#pragma once
// Starting sort state of each list screen: sort type, ascending, deck members
// first. The sort state objects copy these when they are built.
namespace sortdefault {

struct SortDefault {
    int sortType;      // ConfigSortPrince::SortType or ConfigSortMemopi::SortType
    bool ascending;    // getDefaultIsSelectAsc
    bool membersFirst; // getDefaultIsSelectHighPriorityMembar
};

namespace SupportSelectAtOnceLayer {
extern const SortDefault prince, memopi;
}
namespace SupportMemberSelectLayer {
extern const SortDefault prince;
}
namespace DeckMemberSelectLayer {
extern const SortDefault prince;
}
namespace DeckSelectAtOnceLayer {
extern const SortDefault prince, memopi;
}
namespace SupporterEditLayer {
extern const SortDefault prince, memopi;
}
namespace PrinceListAllLayer {
extern const SortDefault prince, memopi;
}
namespace FavoritePrinceSelectLayer {
extern const SortDefault prince;
}
namespace PrinceEvolutionIndexLayer {
extern const SortDefault prince;
}
namespace PrinceGoodbyLayer {
extern const SortDefault prince;
}
namespace PrinceWarehouseLayer {
extern const SortDefault prince;
}
namespace MemberReplaceLayer {
extern const SortDefault prince;
} // namespace MemberReplaceLayer
namespace ConfigCardEnhance {
extern const SortDefault prince;
} // namespace ConfigCardEnhance
namespace ConfigMemopiEnhance {
extern const SortDefault memopi;
} // namespace ConfigMemopiEnhance

// Room reserved in the training save data's material lists.
inline constexpr int kTrainingMaterialReserve = 10;

} // namespace sortdefault
