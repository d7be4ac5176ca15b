#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"

namespace {
// The message a sort that leaves no card shows, found again by this name.
constexpr const char* kNoCardPopupName = "PrinceSortPopupModule::NoCard";
} // namespace

PrinceSortPopupModule* PrinceSortPopupModule::installOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    if (it != layer->layerModules.end()) return dynamic_cast<PrinceSortPopupModule*>(it->second);
    auto* module = new PrinceSortPopupModule();
    module->init(layer);
    layer->layerModules[kModuleName] = module;
    return module;
}

PrinceSortPopupModule* PrinceSortPopupModule::findOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    return it == layer->layerModules.end() ? nullptr : dynamic_cast<PrinceSortPopupModule*>(it->second);
}

PrinceSortPopupModule::~PrinceSortPopupModule() {
    // Leaving a warehouse screen forgets where its filter sheets were.
    for (long id = 0; id <= 10; ++id) {
        PrinceSortPopup::resetScrollViewOffsetY(SCENE_WAREHOUSE_MEMBER_REPLACE, id);
        PrinceSortPopup::resetScrollViewOffsetY(SCENE_WAREHOUSE_TOP, id);
    }
    // A popup still on the layer must not call back into this module.
    if (_sortPopup) {
        _sortPopup->setYesCallback(nullptr);
        _sortPopup->setCallback(nullptr, nullptr);
    }
    _callbackOnChanged = nullptr;
}

void PrinceSortPopupModule::openSortPopup(ConfigSortPrince* state, long warehouseId) {
    // A second tap on the sort button would stack a second popup, and the first one's OK would
    // then finish the second.
    if (_sortPopup) return;
    PrinceSortPopup* popup = PrinceSortPopup::createFromFile(state, warehouseId);
    if (!popup || !m_layer) return;
    _sortPopup = popup;
    popup->setYesCallback([this](PrinceSortPopup* p) { closeApplying(p); });
    if (!_popupName.empty()) popup->setName(_popupName);
    if (_categoryBtnState) popup->setCategoryBtnState(*_categoryBtnState);
    m_layer->addChild(popup, _popupZOrder);
}

void PrinceSortPopupModule::closeApplying(PrinceSortPopup* popup) {
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([this] { onPrinceSortPopupCompleteClose(); }));
    popup->close();
}

void PrinceSortPopupModule::onPrinceSortPopupCompleteClose() {
    if (!_sortPopup) return;
    if (_appliesUnchanged || _sortPopup->isDirty()) {
        if (!_callbackOnChanged || !_callbackOnChanged(_sortPopup.get())) openNoCardPopup();
    }
    removeSortPopup();
}

void PrinceSortPopupModule::removeSortPopup() {
    princesortpopup::drop(_sortPopup);
}

PartsBase* princesortpopup::hideChoicePopup(engine::Node* layer) {
    if (!layer) return nullptr;
    PartsBase* choice =
        dynamic_cast<PrinceGallerySelectPopup*>(layer->getChildByName(PrinceGallerySelectPopup::kNodeName));
    if (!choice)
        choice =
            dynamic_cast<PrinceNameSearchPopup*>(layer->getChildByName(PrinceNameSearchPopup::kNodeName));
    if (!choice)
        choice =
            dynamic_cast<EventSkillSearchPopup*>(layer->getChildByName(EventSkillSearchPopup::kNodeName));
    if (!choice)
        choice = dynamic_cast<PrinceCountrySearchPopup*>(
            layer->getChildByName(PrinceCountrySearchPopup::kNodeName));
    if (!choice) return nullptr;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    choice->hide(0);
    return choice;
}

void princesortpopup::drop(engine::RefPtr<PrinceSortPopup>& popup) {
    if (!popup) return;
    engine::RefPtr<PrinceSortPopup> held = std::move(popup);
    popup = nullptr;
    held->setYesCallback(nullptr);
    held->removeAllChildren();
    held->removeFromParent();
}

bool princesortpopup::open(engine::Node* layer, engine::RefPtr<PrinceSortPopup>& popup,
                           ConfigSortPrince* state, int zOrder, std::function<void()> apply) {
    if (!layer || popup) return false;
    PrinceSortPopup* created = PrinceSortPopup::createFromFile(state, 0);
    if (!created) return false;
    popup = created;
    created->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create(std::move(apply)));
    created->setYesCallback([](PrinceSortPopup* p) { p->close(); });
    // Set for the popup's interface; the popup runs no No callback today.
    created->setNoCallback([&popup](PrinceSortPopup*) { drop(popup); });
    layer->addChild(created, zOrder);
    return true;
}

bool princesortpopup::keyBack(engine::Node* layer, engine::RefPtr<PrinceSortPopup>& popup) {
    // The choice popups of the sort popup's filter tab, over the sort popup.
    if (hideChoicePopup(layer)) {
        if (popup) popup->setVisible(true);
        return true;
    }
    if (!popup) return false;
    // Hidden by its OK, it hands its result over on the next frame: dropping it now would lose the
    // player's confirmed choice.
    if (popup->isVisible()) drop(popup);
    return true;
}

void princesortpopup::unhook(engine::RefPtr<PrinceSortPopup>& popup) {
    if (!popup) return;
    popup->setYesCallback(nullptr);
    popup->setNoCallback(nullptr);
    popup->setCallback(nullptr, nullptr);
}

void PrinceSortPopupModule::openNoCardPopup() {
    if (!m_layer) return;
    auto* lang = CCINIParserManager::getInstance();
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createSingleButtonPopup(
        "", lang->getCNLang("02321"), lang->getCNLang("10001"),
        [](PelmoraPopupBase* p) {
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            p->close();
        },
        kNoCardPopupName, PartsBaseObj::_color3BMain);
    if (!popup) return;
    popup->open();
    m_layer->addChild(popup, kPopupZOrder - 1);
}

bool PrinceSortPopupModule::keyBackClicked(engine::Event*) {
    if (!m_layer) return false;
    if (auto* message = dynamic_cast<PelmoraPopupBase*>(m_layer->getChildByName(kNoCardPopupName))) {
        message->execSingleButtonPressed();
        return true;
    }
    if (princesortpopup::hideChoicePopup(m_layer)) return true;
    if (_sortPopup) {
        // Once OK has hidden it, its result waits for the next frame: removing it now would drop
        // the player's confirmed change, so the result is taken at once.
        if (!_sortPopup->isVisible())
            onPrinceSortPopupCompleteClose();
        else if (_keyBackApplies)
            closeApplying(_sortPopup.get());
        else
            removeSortPopup();
        return true;
    }
    return false;
}
