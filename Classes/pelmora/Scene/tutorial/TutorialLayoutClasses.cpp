// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/tutorial/TutorialBaseLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectDetailPage.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialRegistNameLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"
#include "Classes/pelmora/parts/tutorial/TutorialStorySkipButton.h"
#include "Classes/pelmora/tutorial/BeginnerLessonSelectPrincePopup.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/PrinceLockPopup.h"
#include "Classes/pelmora/tutorial/SelectRewardLayer.h"
#include "Classes/pelmora/tutorial/StorySkipConfirmPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "TutorialMessageWnd", TutorialMessageWnd),
    ROW(BaseNode, "TutorialMessageParts", TutorialMessageParts),
    ROW(BaseNode, "TutorialBaseLayer", TutorialBaseLayer),
    ROW(BaseNode, "TutorialStorySkipButton", TutorialStorySkipButton),
    ROW(BaseNode, "TutorialGuideFinger", TutorialGuideFinger),
    ROW(BaseNode, "TutorialRegistNameLayer", TutorialRegistNameLayer),
    ROW(BaseNode, "StorySkipConfirmPopup", StorySkipConfirmPopup),
    ROW(BaseNode, "TutorialPrinceSelectLayer", TutorialPrinceSelectLayer),
    ROW(BaseNode, "TutorialPrinceSelectDetailPage", TutorialPrinceSelectDetailPage),
    PENDING("BeginnerLessonTopLayer"),
    PENDING("CautionPopup"),
    PENDING("BeginnerLessonHowToPlayPopup"),
    PENDING("BeginnerLessonDetailPopup"),
    PENDING("BeginnerLessonClearPopup"),
    ROW(BaseNode, "SelectRewardLayer", SelectRewardLayer),
    PENDING("BeginnerLessonAllClearPopup"),
    ROW(BaseNode, "DistributionPopup", DistributionPopup),
    ROW(BaseNode, "DistributionReceivedPopup", DistributionReceivedPopup),
    ROW(BaseNode, "PrinceLockPopup", PrinceLockPopup),
    ROW(BaseNode, "BeginnerLessonSelectPrincePopup", BeginnerLessonSelectPrincePopup),
};
// clang-format on

} // namespace

// Gives the caller a read-only view over the rows above without copying them. The array lives as
// long as the program, so the span may be kept, and walking it meets the rows in the order they
// are written. That order mixes the two kinds: nine ROW entries, five PENDING, then
// SelectRewardLayer, one more PENDING and four last ROW entries, twenty in all.
std::span<const LayoutClassRow> tutorialLayoutClasses() {
    // The array converts to a span of its full length, so the size follows the table by itself. A
    // PENDING entry is part of that length as well: it carries a name but no class, and turning it
    // into a ROW needs the class's header included above. The array is local to this file, which
    // makes this function the way other files reach the rows.
    return kRows;
}
