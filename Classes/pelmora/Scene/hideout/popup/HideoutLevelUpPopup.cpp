/*
 * Fills the popup from the current character in HideoutWork once its layout is loaded, and puts
 * his figure under the spine node. The trigger node comes in through the member assignment and
 * must be there before onNodeLoaded, which hands it to the shared prince helper together with the
 * figure's view. The create functions only build or load the popup; the texts are set in
 * onNodeLoaded.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

HideoutLevelUpPopup* HideoutLevelUpPopup::create() {
    return engine::createAutoreleased<HideoutLevelUpPopup>();
}

HideoutLevelUpPopup* HideoutLevelUpPopup::createFromCcb() {
    return dynamic_cast<HideoutLevelUpPopup*>(PartsBase::loadUI(kLayout));
}

HideoutLevelUpPopup::~HideoutLevelUpPopup() = default;

bool HideoutLevelUpPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    // Keeps the trigger under its own type; other names and targets go on to the base. A node of
    // another type is reported, leaves _triggerNode null and still counts as handled.
    if (target == this && name && std::strcmp(name, "_triggerNode") == 0) {
        auto* trigger = dynamic_cast<PelmoraTriggerNode*>(node);
        if (!trigger)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/popup/HideoutLevelUpPopup",
                                           __LINE__);
        _triggerNode = trigger;
        return true;
    }
    return AbstractPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void HideoutLevelUpPopup::onNodeLoaded() {
    // Comes first because _princeView, handed to placeCurrentPrince here, is used again by
    // reactThroughTrigger at the end.
    setupSpine();
    const std::string name = HideoutWork::getCurrentCharacterName();
    setText("_nameLabel", name);
    setText("_levelLabel", PelmoraFormat::format("%d", HideoutWork::getCurrentCharacterDearnessLevel()));
    // The label's text from the layout is itself the format and is overwritten by the result, so
    // this can fill it only once per loaded layout.
    if (auto* bonus = dynamic_cast<engine::Label*>(getObject("_bonusLabel")))
        bonus->setString(PelmoraFormat::format(
            bonus->getString(), static_cast<double>(HideoutWork::getCurrentCharacterDearnessBonusPercent())));
    if (auto* annotation = dynamic_cast<engine::Label*>(getObject("_annotationLabel2")))
        annotation->setString(PelmoraFormat::format(annotation->getString(), name));
    hideoutpopup::reactThroughTrigger(_triggerNode.get(), _princeView);
}

void HideoutLevelUpPopup::setupSpine() {
    hideoutpopup::placeCurrentPrince(getObject("_spineNode"), _princeView);
}
