// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayer.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionAnimLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"
#include "Classes/pelmora/Scene/prince/PrincePartnerSelectLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimLayer.h"
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceFullPopup.h"
#include "Classes/pelmora/parts/prince/PrinceGoodbyePopup.h"
#include "Classes/pelmora/parts/prince/PrinceInfo.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/PrinceTendingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTendingPopups.h"
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/evolution/LimitedStoryDetailPopup.h"
#include "Classes/pelmora/parts/prince/evolution/PrinceEvolutionPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailStatus.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiRelativePrinceGroup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStoryUnreleasedPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingResultPopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"

// The classes' inline constructors hold these in RefPtr members; their headers only
// declare them.
#include "engine/events/EventListenerTouch.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "PrinceTopLayer", PrinceTopLayer),
    ROW(BaseNode, "PrinceTopMainMenus", PrinceTopMainMenus),
    ROW(BaseNode, "PrinceTrainingTopLayer", PrinceTrainingTopLayer),
    ROW(BaseNode, "PrinceEvolutionIndexLayer", PrinceEvolutionIndexLayer),
    ROW(BaseNode, "PrinceEvolutionShowLayer", PrinceEvolutionShowLayer),
    ROW(BaseNode, "PrinceTendingShowLayer", PrinceTendingShowLayer),
    ROW(BaseNode, "PrinceListAllLayer", PrinceListAllLayer),
    ROW(BaseNode, "PrinceGoodbyLayer", PrinceGoodbyLayer),
    ROW(BaseNode, "PrinceDetailLayer", PrinceDetailLayer),
    ROW(BaseNode, "PrinceFullLayer", PrinceFullLayer),
    ROW(BaseNode, "DeckTopLayer", DeckTopLayer),
    ROW(BaseNode, "DeckTopAssignedSlotNode", DeckTopAssignedSlotNode),
    ROW(BaseNode, "DeckMemberSelectLayer", DeckMemberSelectLayer),
    ROW(BaseNode, "DeckTotalStatusNode", DeckTotalStatusNode),
    ROW(BaseNode, "PrinceTendingListItem", PrinceTendingListItem),
    ROW(BaseNode, "PrinceEvolutionPopup", PrinceEvolutionPopup),
    ROW(BaseNode, "LimitedStoryDetailPopup", LimitedStoryDetailPopup),
    ROW(BaseNode, "PrinceTendingUsePopup", PrinceTendingUsePopup),
    ROW(BaseNode, "PrinceTendingResultPopup", PrinceTendingResultPopup),
    ROW(BaseNode, "PrinceTendingInfoPopup", PrinceTendingInfoPopup),
    ROW(BaseNode, "PrinceEvolutionAnimLayer", PrinceEvolutionAnimLayer),
    ROW(BaseNode, "DeckNameEditPopup", DeckNameEditPopup),
    ROW(BaseNode, "PrinceProfilePopup", PrinceProfilePopup),
    ROW(BaseNode, "PrinceEvolutionProfilePopup", PrinceEvolutionProfilePopup),
    ROW(BaseNode, "PrinceFullPopup", PrinceFullPopup),
    ROW(BaseNode, "PrinceTrainingListItem", PrinceTrainingListItem),
    ROW(BaseNode, "PrinceTraningPopup", PrinceTraningPopup),
    ROW(BaseNode, "MemopiTrainingPopup", MemopiTrainingPopup),
    ROW(BaseNode, "MemopiDetailPopup", MemopiDetailPopup),
    ROW(BaseNode, "MemopiRelativePrinceGroup", MemopiRelativePrinceGroup),
    ROW(BaseNode, "PrinceSmallLevelBadge", PrinceSmallLevelBadge),
    ROW(BaseNode, "PrinceTraningAnimLayer", PrinceTraningAnimLayer),
    ROW(BaseNode, "PrinceGoodbyePopup", PrinceGoodbyePopup),
    ROW(BaseNode, "PrinceNameSearchPopup", PrinceNameSearchPopup),
    ROW(BaseNode, "PrinceCountrySearchPopup", PrinceCountrySearchPopup),
    ROW(BaseNode, "PrinceStoryListLayer", PrinceStoryListLayer),
    ROW(Named, "OpacityAnimationTranslator", OpacityAnimationTranslatorLoader),
    ROW(BaseNode, "DeckSelectAtOnceLayer", DeckSelectAtOnceLayer),
    ROW(BaseNode, "DeckSelectAtOnceBase", DeckSelectAtOnceBase),
    ROW(BaseNode, "DeckSelectAtOnceTableCell", DeckSelectAtOnceTableCell),
    ROW(BaseNode, "PrincePartnerSelectLayer", PrincePartnerSelectLayer),
    ROW(BaseNode, "PrinceSkillPopup", PrinceSkillPopup),
    ROW(BaseNode, "PrinceSimpleDetailPopup", PrinceSimpleDetailPopup),
    ROW(BaseNode, "MemopiSimpleDetailPopup", MemopiSimpleDetailPopup),
    ROW(BaseNode, "MemopiTrainingResultPopup", MemopiTrainingResultPopup),
    ROW(BaseNode, "MemopiLimitBreakPopup", MemopiLimitBreakPopup),
    ROW(BaseNode, "MemopiGrantItemPopup", MemopiGrantItemPopup),
    ROW(BaseNode, "MemopiSkillPopup", MemopiSkillPopup),
    ROW(BaseNode, "MemopiDetailStatus", MemopiDetailStatus),
    ROW(BaseNode, "MemopiStillFrame", MemopiStillFrame),
    ROW(BaseNode, "MemopiStoryUnreleasedPopup", MemopiStoryUnreleasedPopup),
    ROW(BaseNode, "SupporterEditList", SupporterEditList),
    ROW(BaseNode, "SupporterEditLayer", SupporterEditLayer),
    ROW(BaseNode, "SupporterInfoPopup", SupporterInfoPopup),
    ROW(BaseNode, "SupporterAutoSelectPopup", SupporterAutoSelectPopup),
    ROW(BaseNode, "PrinceStyleItem", PrinceStyleItem),
    ROW(BaseNode, "PrinceStyleView", PrinceStyleView),
    ROW(BaseNode, "PrinceStyleReleasePopup", PrinceStyleReleasePopup),
    ROW(BaseNode, "PrinceSortPopup", PrinceSortPopup),
    ROW(BaseNode, "PrinceSortPopupFilterCellNode", PrinceSortPopupFilterCellNode),
    ROW(BaseNode, "PrinceAutoSelectPopup", PrinceAutoSelectPopup),
    ROW(BaseNode, "PrinceInfo", PrinceInfo),
    ROW(BaseNode, "ProfilePopup", ProfilePopup),
    ROW(BaseNode, "MemopiTab", MemopiTab),
};
// clang-format on

} // namespace

// Gives out the folder's rows as a read-only view, in the order of the table. In the BaseNode rows
// the text is spelled exactly like the class beside it, so a renamed class needs both changed, or
// the text kept if layouts still use the old name. The one Named row differs: it pairs its text
// with a loader class instead of a node class. A new row also needs the header of its class among
// the includes above, and some headers serve several rows, as the tending popups do.
std::span<const LayoutClassRow> princeLayoutClasses() {
    // The array converts to a span that takes its length from the array, so a row added to or
    // dropped from kRows needs no count changed here. Nothing is copied: the span points at kRows
    // itself, which has static storage, so it stays usable after this function returns and can be
    // kept by the caller. The element type is const, so rows cannot be changed through it.
    return kRows;
}
