/*
 * Builds one scrolling list from the facilities of the stored guild and wires two callbacks into
 * every cell, one for the information popup and one for the investment screen. The popup's OK
 * button ends in the same moveFacilityInvestScene as the cell's select button. Scene changes are
 * handed to leave as callbacks instead of being made directly. The popup is not kept in a member:
 * it is found again by its name when the back key is pressed.
 */
#include "Classes/pelmora/Scene/guild/basis/FacilityListLayer.h"

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/MFacilityVisitCardCustomDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityListCellNode.h"

namespace {

constexpr float kFullScreenExtraHeight = 30.f;

} // namespace

namespace names::FacilityListLayer {
const std::string INFO_POPUP = "pelmora-popup-FacilityInfoPopup";
} // namespace names::FacilityListLayer

namespace {
const std::string& kInfoPopupName = names::FacilityListLayer::INFO_POPUP;

// Searches depth first and returns the first match, or null when there is none. The starting node
// itself is not tested, only what lies below it.
engine::Node* findNamed(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}
} // namespace

FacilityListLayer::FacilityListLayer() = default;

FacilityListLayer::~FacilityListLayer() = default;

FacilityListLayer* FacilityListLayer::create() {
    return engine::createAutoreleased<FacilityListLayer>();
}

bool FacilityListLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name && bindAreas(name, node, name, __LINE__)) return true;
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler FacilityListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<FacilityListLayer> kButtons[] = {
        {"onClickedHistoryButton", &FacilityListLayer::onClickedHistoryButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void FacilityListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen(SCENE_GUILD_FACILITY_LIST, false);
    // A second entry keeps the list that exists. Without this check the area would grow by another
    // 30 each time in full screen, and a second list would be added to it.
    if (_list || !_listArea) return;
    const GuildBasis guild = GuildBasisDao::getInstance()->find();
    // The area is enlarged before the list is created, because the list takes its size from the
    // area at that moment.
    if (DefineFunc::getInstance()->isFullScreen()) {
        engine::Size size = _listArea->getContentSize();
        size.height += kFullScreenExtraHeight;
        _listArea->setContentSize(size);
    }
    _list = ListboxView<TGuildFacility>::create(_listArea->getContentSize());
    if (!_list) return;
    // The loader may return null when the cell cannot be created; the callbacks are set only on a
    // cell that exists.
    _list->setCellLoader([this]() -> ListboxCell<TGuildFacility>* {
        FacilityListCellNode* cell = FacilityListCellNode::createFromFile();
        if (!cell) return nullptr;
        cell->setCallbackOnClickedInfoButton([this](const TGuildFacility& facility) {
            playSE("11001");
            showFacilityInfoPopup(facility);
        });
        cell->setCallbackOnClickedSelectButton([this](const TGuildFacility& facility) {
            playSE("11001");
            moveFacilityInvestScene(facility.facilityId);
        });
        return cell;
    });
    // The rows are copied into a vector of their own, which is then moved into the list.
    std::vector<TGuildFacility> rows(guild.facilityList.begin(), guild.facilityList.end());
    _list->resetRows(std::move(rows));
    _list->setListVisible(false);
    _listArea->addChild(_list.get());
}

void FacilityListLayer::slideListsIn() {
    if (_list) _list->showList();
}

void FacilityListLayer::slideListsOut() {
    if (_list) _list->hideList();
}

void FacilityListLayer::onClickedHistoryButton(engine::Ref*, unsigned int) {
    playSE("11001");
    leave([] { changeTo(SCENE_GUILD_FACILITY_INVEST_RECORD, new FacilityInvestRecordLayerParameter(0)); });
}

// The id is captured by value, since the callback given to leave must not depend on this call's
// arguments still being there.
void FacilityListLayer::moveFacilityInvestScene(int facilityId) {
    leave([facilityId] {
        changeTo(SCENE_GUILD_FACILITY_INVEST, new FacilityInvestLayerParameter(facilityId));
    });
}

void FacilityListLayer::showFacilityInfoPopup(const TGuildFacility& facility) {
    // One visit card row for the facility is enough to choose the popup variant made with true;
    // with no rows it is made with false.
    const bool withPrinces = !MFacilityVisitCardCustomDao::selectByFacilityId(facility.facilityId).empty();
    FacilityInfoPopup* popup = FacilityInfoPopup::createFromFile(withPrinces);
    if (!popup) return;
    // keyBackClicked finds the popup by this name, so it has to be set for the back key to close
    // it.
    popup->setName(kInfoPopupName);
    popup->setDispData(facility);
    // Copied out because facility is a reference that may no longer be valid when OK is pressed.
    const int facilityId = facility.facilityId;
    popup->setCallbackOnOk([this, popup, facilityId] {
        playSE("11001");
        popup->close();
        moveFacilityInvestScene(facilityId);
    });
    popup->setCallbackOnCancel([popup] {
        playSE("11002");
        popup->close();
    });
    popup->open();
    // The largest int as z-order, so that no sibling can be given a higher one.
    addChild(popup, 2147483647);
}

// Three stages, one per press: an open currentPopup first, then the information popup, and only
// then the way out of the screen.
void FacilityListLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    // Found while it is still on its way out too: closing it again changes nothing, and the
    // screen stays until it has gone.
    if (auto* info = dynamic_cast<FacilityInfoPopup*>(findNamed(this, kInfoPopupName))) {
        playSE("11002");
        info->close();
        return;
    }
    pressedBack(nullptr);
}
