// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/campaign/CampaignTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/cpPage/CampaignTopPrince.h"
#include "Classes/pelmora/parts/cpPage/CampaingnTopInfoPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "CampaignTopLayer", CampaignTopLayer),
    ROW(BaseNode, "CampaignTopPrince", CampaignTopPrince),
    ROW(BaseNode, "CampaingnTopInfoPopup", CampaingnTopInfoPopup),
    PENDING("CollaborateTopLayer"),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> campaignLayoutClasses() {
    return kRows;
}
