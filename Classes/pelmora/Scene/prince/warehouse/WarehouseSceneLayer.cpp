/*
 * Holds the behaviour common to the warehouse screens: module set-up, list sizing, the card popup,
 * and the ways out. Leaving mostly takes two steps: the caption is hidden, and the scene change
 * waits in captionEndAction. The popup's callbacks lead back into this class, to the detail scene
 * or the skill popup. Subclasses supply saveScrollPosition, which runs before the detail scene is
 * opened.
 */
#include "Classes/pelmora/Scene/prince/warehouse/WarehouseSceneLayer.h"

#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

WarehouseSceneLayer::WarehouseSceneLayer() {
    // Both modules are installed at construction, so findOn can look them up on this layer from
    // onEnter and the key handler.
    PrinceWarehouseModule::installOn(this);
    PrinceSortPopupModule::installOn(this);
}

void WarehouseSceneLayer::play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

bool WarehouseSceneLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void WarehouseSceneLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The list reaches up to the header.
    engine::Node* list = getObject("_princeListArea");
    engine::Node* header = getObject("_headerArea");
    // The height is the gap between the two positions: a header at y 900 and a list at y 120 give
    // 780. The width is kept. PrinceWarehouseLayer sizes its table from this area, so the area
    // must be stretched before that.
    if (list && header)
        list->setContentSize(
            engine::Size(list->getContentSize().width, header->getPositionY() - list->getPositionY()));
}

void WarehouseSceneLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

PrinceSimpleDetailPopup* WarehouseSceneLayer::createDetailPopup(const TUserCard& card) {
    PrinceSimpleDetailPopup* popup = princedetailpopup::createPrincePopup(
        card, [this](long id) { changeToPrinceDetail(id); }, 0.0f);
    if (!popup) return nullptr;
    // Copied out because the callback runs later, when the card reference may no longer be valid.
    const long userCardId = static_cast<long>(card.userCardId);
    popup->callbackOnSkillDetail = [this, userCardId](PrinceSimpleDetailPopup* shown) {
        play("11001");
        showPrinceSkillPopup(userCardId);
        shown->removeFromScreen();
    };
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    return popup;
}

void WarehouseSceneLayer::changeToPrinceDetail(long userCardId) {
    saveScrollPosition();
    hideCaption();
    captionEndAction = [userCardId] {
        PrinceDetailLayerParameter::changeToOwnPrince(userCardId,
                                                      PrinceDetailLayerParameter::kOpenReasonWarehouse);
    };
}

void WarehouseSceneLayer::showPrinceSkillPopup(long userCardId) {
    const TUserCard card = TUserCardDao::selectById(userCardId);
    PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, false);
}

void WarehouseSceneLayer::keyBackClicked(engine::Event* event) {
    // The back key goes to one taker, in order: the box module, the sort module, an open popup,
    // and only then the screen itself.
    if (PrinceWarehouseModule* module = PrinceWarehouseModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    if (PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(this))
        if (module->keyBackClicked(event)) return;
    if (currentPopup) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void WarehouseSceneLayer::pressedBack(Caption*) {
    play("11002");
    hideCaption();
    // Coming from the goodby scene, the change is made at once with a return parameter, and
    // captionEndAction is not set.
    if (ApplicationManager::getInstance()->getPreviousSceneId() == SCENE_PRINCE_GOODBY) {
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_PRINCE_GOODBY, PrinceGoodbyLayerParameter::createForReturn()));
        return;
    }
    captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
}
