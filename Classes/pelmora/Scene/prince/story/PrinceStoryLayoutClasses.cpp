// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceGeneralStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceCorrelativeItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryCell.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"
#include "Classes/pelmora/parts/prince/story/PrincePreEvoStoryClearedPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceSelectPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryListPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "PrincePreEvoStoryClearedPopup", PrincePreEvoStoryClearedPopup),
    ROW(BaseNode, "PrinceStoryListPopup", PrinceStoryListPopup),
    ROW(BaseNode, "PrinceStoryListCell", PrinceStoryListCell),
    ROW(BaseNode, "PrinceStoryLayer", PrinceStoryLayer),
    ROW(BaseNode, "PrincePrinceStoryLayer", PrincePrinceStoryLayer),
    ROW(BaseNode, "PrinceMainStoryLayer", PrinceMainStoryLayer),
    ROW(BaseNode, "PrinceMainDetailLayer", PrinceMainDetailLayer),
    ROW(BaseNode, "PrinceEventStoryLayer", PrinceEventStoryLayer),
    ROW(BaseNode, "PrinceCorrelativeDetailLayer", PrinceCorrelativeDetailLayer),
    ROW(BaseNode, "PrinceCorrelativeStoryLayer", PrinceCorrelativeStoryLayer),
    ROW(BaseNode, "PrinceStoryListItem", PrinceStoryListItem),
    ROW(BaseNode, "PrinceBookItem", PrinceBookItem),
    ROW(BaseNode, "PrinceFinishedStoryCell", PrinceFinishedStoryCell),
    ROW(BaseNode, "PrinceFinishedStoryPopup", PrinceFinishedStoryPopup),
    ROW(BaseNode, "PrinceStoryPopup", PrinceStoryPopup),
    ROW(BaseNode, "PrinceCorrelativeItem", PrinceCorrelativeItem),
    ROW(BaseNode, "PrinceStoryDetailLayer", PrinceStoryDetailLayer),
    ROW(BaseNode, "PrincePrinceStoryListLayer", PrincePrinceStoryListLayer),
    ROW(BaseNode, "PrinceSituationStoryLayer", PrinceSituationStoryLayer),
    ROW(BaseNode, "PrinceStoryItem", PrinceStoryItem),
    ROW(BaseNode, "PrinceStoryRewardPopup", PrinceStoryRewardPopup),
    ROW(BaseNode, "PrinceGeneralStoryListLayer", PrinceGeneralStoryListLayer),
    ROW(BaseNode, "PrinceEventStoryListItem", PrinceEventStoryListItem),
    ROW(BaseNode, "PrinceEventStoryDetailLayer", PrinceEventStoryDetailLayer),
    ROW(BaseNode, "PrinceSearchEventStoryPopup", PrinceSearchEventStoryPopup),
    ROW(BaseNode, "PrinceNewStoryPopup", PrinceNewStoryPopup),
    ROW(BaseNode, "PrinceNewStoryListItem", PrinceNewStoryListItem),
    ROW(BaseNode, "PrinceNewStorySearchTypePopup", PrinceNewStorySearchTypePopup),
    ROW(BaseNode, "PrinceSelectItem", PrinceSelectItem),
    ROW(BaseNode, "PrinceSelectPopup", PrinceSelectPopup),
};
// clang-format on

} // namespace

// kRows sits in an unnamed namespace, so code outside reaches the rows only through this function.
// They are handed out read-only and in their written order, which is also their index order:
// PrinceStoryPopup is the fifteenth row and so has index 14, and a row inserted above it would
// move it to 15. To add a layout class, include its header and append a row at the end, which
// leaves the positions of the present rows as they are.
std::span<const LayoutClassRow> princeStoryLayoutClasses() {
    // The array turns into a span by itself, with the length taken from the array's type: the 30
    // rows give a span of size 30, and a further row makes it 31 with no count to update. The span
    // holds just an address and a length, so no row is copied. That is sound here because kRows
    // has static storage and outlives the call; a span over an array declared inside the function
    // would dangle as soon as it returned.
    return kRows;
}
