// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/startup/BirthDayAnimLayer.h"
#include "Classes/pelmora/Scene/startup/ChangeDeviceCheckLayer.h"
#include "Classes/pelmora/Scene/startup/OpeningMovieLayer.h"
#include "Classes/pelmora/Scene/startup/PrincePickerDetailPage.h"
#include "Classes/pelmora/Scene/startup/PrincePickerLayer.h"
#include "Classes/pelmora/Scene/startup/PrincePickerListPage.h"
#include "Classes/pelmora/Scene/startup/PublisherLayer.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/Scene/startup/SoundAlertLayer.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/Scene/startup/TermsLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/startup/CN_GGMenuPopup.h"
#include "Classes/pelmora/parts/startup/CN_UserConfirmPopups.h"
#include "Classes/pelmora/parts/startup/CacheMenuPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceCheckPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceErrorPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountAttentionPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountConfirmPopup.h"
#include "Classes/pelmora/parts/startup/TitleMenuPopup.h"
#include "Classes/pelmora/parts/startup/TrackingExplanationPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(Named, "PublisherLayer", PublisherLayerLoader),
    ROW(Named, "RIREMessageLayer", RIREMessageLayerLoader),
    ROW(Named, "SoundAlertLayer", SoundAlertLayerLoader),
    ROW(BaseNode, "OpeningMovieLayer", OpeningMovieLayer),
    ROW(BaseNode, "ChangeDeviceCheckLayer", ChangeDeviceCheckLayer),
    ROW(BaseNode, "ChangeDeviceCheckPopup", ChangeDeviceCheckPopup),
    ROW(BaseNode, "ChangeDeviceSuccessPopup", ChangeDeviceSuccessPopup),
    ROW(BaseNode, "ChangeDeviceErrorPopup", ChangeDeviceErrorPopup),
    ROW(Named, "StartPelmoraLayer", StartPelmoraLayerLoader),
    ROW(BaseNode, "CacheMenuPopup", CacheMenuPopup),
    ROW(BaseNode, "PrincePicker", PrincePickerLayer),
    ROW(BaseNode, "ResourceDownloadLayer", ResourceDownloadLayer),
    ROW(BaseNode, "PrincePickerListPage", PrincePickerListPage),
    ROW(BaseNode, "PrincePickerDetailPage", PrincePickerDetailPage),
    ROW(BaseNode, "BirthDayAnimLayer", BirthDayAnimLayer),
    ROW(Named, "TermsLayer", TermsLayerLoader),
    ROW(BaseNode, "TermsPopupBase", TermsPopupBase),
    ROW(Named, "TermsLayer", TermsLayerLoader),
    ROW(BaseNode, "TrackingExplanationPopup", TrackingExplanationPopup),
    ROW(BaseNode, "TitleMenuPopup", TitleMenuPopup),
    ROW(BaseNode, "DeleteUserAccountAttentionPopup", DeleteUserAccountAttentionPopup),
    ROW(BaseNode, "DeleteUserAccountConfirmPopup", DeleteUserAccountConfirmPopup),
    PENDING("MaintenanceLayer"),
    ROW(BaseNode, "CN_GGMenuPopup", CN_GGMenuPopup),
    PENDING("CN_SerListPopup_Dev"),
    ROW(BaseNode, "CN_UserAgreementPopup", CN_UserAgreementPopup),
    ROW(BaseNode, "CN_UserAgreementPopupConfirm", CN_UserAgreementPopupConfirm),
    ROW(BaseNode, "CN_UserAgeLimitPopupConfirm", CN_UserAgeLimitPopupConfirm),
    ROW(BaseNode, "CN_UserPrivacyPopupConfirm", CN_UserPrivacyPopupConfirm),
};
// clang-format on

} // namespace

// Hands out the whole table as a read-only view, the only way to reach it from another file since
// kRows sits in an unnamed namespace. A layout name need not equal its class name: "PrincePicker"
// stands for PrincePickerLayer, and the resource download screen later gives that same name a
// loader for ResourceDownloadLayer. So the names are keys that layouts and other code refer to,
// and renaming one here means finding its users too. "TermsLayer" stands in two rows with one and
// the same loader, so either row gives the same result.
std::span<const LayoutClassRow> startupLayoutClasses() {
    // The array converts to a span that takes its length from the array, so a row added to the
    // table needs no count changed here. Nothing is copied: the span points straight at kRows, and
    // because the array has static storage the view stays valid after the return and can be kept
    // by the caller. The order of the rows is also the order in which a caller iterating the span
    // meets them.
    return kRows;
}
