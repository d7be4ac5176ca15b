// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/archive/ArchivePrinceDetailLayer.h"
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"
#include "Classes/pelmora/Scene/archive/VoiceArchiveDetailLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"
#include "Classes/pelmora/parts/archive/prince/PrinceVersionSelectView.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryPopup.h"
#include "Classes/pelmora/parts/archive/story/OneDayPrinceStoryCell.h"
#include "Classes/pelmora/parts/archive/story/PrinceMainStoryCell.h"
#include "Classes/pelmora/parts/archive/story/PrinceStoryCell.h"
#include "Classes/pelmora/parts/archive/story/SideStoryCell.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "Classes/pelmora/parts/archive/voice/VoiceArchiveTableView.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "PrinceArchiveSearchPopup", PrinceArchiveSearchPopup),
    ROW(BaseNode, "StillArchiveSearchPopup", StillArchiveSearchPopup),
    ROW(BaseNode, "MemopiArchiveSearchPopup", MemopiArchiveSearchPopup),
    ROW(BaseNode, "ArchivePrinceSelectLayer", ArchivePrinceSelectLayer),
    ROW(BaseNode, "ArchivePrinceDetailLayer", ArchivePrinceDetailLayer),
    ROW(BaseNode, "VoiceArchiveDetailLayer", VoiceArchiveDetailLayer),
    ROW(BaseNode, "StoryArchiveLayer", StoryArchiveLayer),
    ROW(BaseNode, "ArchivePrinceSelectPage", ArchivePrinceSelectPage),
    ROW(BaseNode, "ArchivePrinceSelectPageItem", ArchivePrinceSelectPageItem),
    ROW(BaseNode, "VoiceArchiveTableCell", VoiceArchiveTableCell),
    ROW(BaseNode, "PrinceVersionSelectView", PrinceVersionSelectView),
    ROW(BaseNode, "PrinceVersionSelectPage", PrinceVersionSelectPage),
    ROW(BaseNode, "CorrelativeStoryCell", CorrelativeStoryCell),
    ROW(BaseNode, "CorrelativeStoryPopup", CorrelativeStoryPopup),
    ROW(BaseNode, "SideStoryCell", SideStoryCell),
    ROW(BaseNode, "PrinceStoryCell", PrinceStoryCell),
    ROW(BaseNode, "OneDayPrinceStoryCell", OneDayPrinceStoryCell),
    ROW(BaseNode, "PrinceMainStoryCell", PrinceMainStoryCell),
};
// clang-format on

} // namespace

// Gives the caller a view of this folder's table, not a copy. kRows is a constant at namespace
// scope, so the span stays valid for as long as the program runs and may be kept. A new class
// needs its header included above and one more row; in each row here the quoted name is spelled
// exactly like the class beside it. Rows keep their written order in the span, so inserting one in
// the middle moves those after it.
std::span<const LayoutClassRow> archiveLayoutClasses() {
    // The array converts to a span that takes its length from the array type, 18 rows at present,
    // so there is no separate count to keep in step when a row is added or removed.
    return kRows;
}
