/*
 * Shows the presents already received as a list that can be read but not claimed. Entering makes
 * this layer the delegate of ConfigPresent and sends the history request; the reply and a failed
 * request both end in createListBox, so a list box stands either way. A tap on a cell opens a
 * detail popup, while the list button leaves for the box through leaveFor.
 */
#include "Classes/pelmora/Scene/present/PresentHistoryLayer.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/present/PresentDetailPopup.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}
} // namespace

PresentHistoryLayer::~PresentHistoryLayer() {
    // ConfigPresent is a singleton and outlives the layer, so it must not keep this object as its
    // delegate.
    replytable::unhook(this, {ConfigPresent::getInstance()});
}

engine::SEL_CCControlHandler PresentHistoryLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<PresentHistoryLayer> kButtons[] = {
        {"onClickedListButton", &PresentHistoryLayer::onClickedListButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PresentBaseLayer::onResolveCCBCCControlSelector(target, name);
}

void PresentHistoryLayer::onEnter() {
    PresentBaseLayer::onEnter();
    setCaption(SCENE_PRESENT_HISTORY, true, this);
    ConfigPresent::getInstance()->setDelegate(this);
    ConfigPresent::getInstance()->sendTo(reqpath::ConfigPresent::history);
}

void PresentHistoryLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath == reqpath::ConfigPresent::history) createListBox();
}

void PresentHistoryLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The list is emptied before the box is built from it, so a failed request shows no entries of
    // an earlier load.
    ConfigPresent::getInstance()->clearPresentList();
    createListBox();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PresentHistoryLayer::createListBox() {
    PresentBaseLayer::createListBox();
    _listBox->setCallbackOnTouch([this](PresentListItem* item) { onTouchedCell(item); });
    _listBox->buildListView(listAreaSize());
    if (_listBox->getTableView()) _listBox->getTableView()->showListItem();
}

void PresentHistoryLayer::onTouchedCell(PresentListItem* item) {
    if (!item || item->isTextShown()) return;
    playSE("11001");
    PresentDetailPopup* popup = PresentDetailPopup::createPopup();
    if (!popup) return;
    popup->setName("PresentDetailPopup");
    popup->setItemInfo(item->getItemInfo());
    popup->setCallBackOnClose([](PresentDetailPopup* shown) {
        playSE("11001");
        shown->close();
    });
    popup->open();
    addChild(popup, kPopupZ);
}

void PresentHistoryLayer::onClickedListButton(engine::Ref*, unsigned int) {
    // Tested before the sound, so further taps while leaving stay silent.
    if (_isLeaving) return;
    playSE("11001");
    leaveFor(SCENE_PRESENT_TOP);
}

void PresentHistoryLayer::keyBackClicked(engine::Event* event) {
    // An open detail popup uses up the key press; one that is closed but still attached fails
    // isOpen() and lets the key through to the base class.
    if (auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName("PresentDetailPopup"));
        popup && popup->isOpen())
        return popup->close();
    PresentBaseLayer::keyBackClicked(event);
}
