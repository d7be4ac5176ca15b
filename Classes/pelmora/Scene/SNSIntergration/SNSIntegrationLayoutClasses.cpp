// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/SNSIntergration/RestoreAccountLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/RestoreEntranceLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationResultLayers.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationTermsLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSTopNode.h"

// The classes' inline constructors hold these in RefPtr members; their headers only
// declare them.
#include "engine/ui/ControlButton.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "SNSPleasePopup", SNSPleasePopup),
    ROW(BaseNode, "SNSSuccessPopup", SNSSuccessPopup),
    ROW(BaseNode, "RestoreEntranceLayer", RestoreEntranceLayer),
    ROW(BaseNode, "RestoreAccountLayer", RestoreAccountLayer),
    ROW(BaseNode, "RestoreAccountResultLayer", RestoreAccountResultLayer),
    ROW(BaseNode, "SNSIntegrationLayer", SNSIntegrationLayer),
    ROW(BaseNode, "SNSIntegrationResultLayer", SNSIntegrationResultLayer),
    ROW(BaseNode, "SNSIntegrationTermsLayer", SNSIntegrationTermsLayer),
    ROW(BaseNode, "SNSTopBeforeNode", SNSTopBeforeNode),
    ROW(BaseNode, "SNSTopAfterNode", SNSTopAfterNode),
    ROW(BaseNode, "SNSCancelNode", SNSCancelNode),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> snsIntegrationLayoutClasses() {
    return kRows;
}
