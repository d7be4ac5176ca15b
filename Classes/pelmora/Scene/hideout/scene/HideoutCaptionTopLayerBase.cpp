#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionTopLayerBase.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

// Out of line: the trigger node is complete only here.
HideoutCaptionTopLayerBase::~HideoutCaptionTopLayerBase() = default;

bool HideoutCaptionTopLayerBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_triggerNode") == 0) {
        auto* trigger = dynamic_cast<PelmoraTriggerNode*>(node);
        if (!trigger) {
            const std::string source = std::string("Classes/pelmora/Scene/hideout/scene/") + getTypeName();
            layoutmembers::reportAssertion(source.c_str(), __LINE__);
        }
        _triggerNode = trigger;
        return true;
    }
    return HideoutCaptionLayerBase::onAssignCCBMemberVariable(target, name, node);
}

void HideoutCaptionTopLayerBase::bindTriggerToCharacter() {
    if (_triggerNode)
        _triggerNode->triggerAction = [this](const std::map<std::string, engine::Value>& properties) {
            if (characterView) characterView->playMotionByTriggerNode(properties);
        };
}

void HideoutCaptionTopLayerBase::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(HideoutWork::getCurrentCardId()), 1, false);
    preloader->registerHideoutPrince(HideoutWork::getCurrentCharacterId());
    preloader->download([] {}, true, true);
}

bool HideoutCaptionTopLayerBase::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void HideoutCaptionTopLayerBase::onEnter() {
    PelmoraCoreLayer::onEnter();
    HideoutWork::playHideoutBgm();
    setupPrinceViews();
    if (_captionView) _captionView->show();
    if (engine::LayoutAnimationManager* manager = getAnimationManager()) {
        const std::string autoPlay = manager->getAutoPlaySequenceName();
        if (!autoPlay.empty()) manager->runAnimationsForSequenceNamedTweenDuration(autoPlay.c_str(), 0);
    }
}

void HideoutCaptionTopLayerBase::setupSpine() {
    engine::Node* parent = getObject("_spineNode");
    if (!parent) return;
    parent->removeAllChildren();
    characterView = nullptr;
    const std::string characterId = HideoutWork::getCurrentCharacterId();
    if (!MCharacterDao::isById(characterId)) return;
    characterView = HideoutUICharacterViewController::create(characterId);
    if (!characterView) return;
    characterView->setPosition(0, 0);
    parent->addChild(characterView);
}

void HideoutCaptionTopLayerBase::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (_captionView) _captionView->setButtonEnable(enabled);
}

bool HideoutCaptionTopLayerBase::isButtonTouchEnabled(unsigned int event) const {
    return touchEnabled && event == PartsBase::kTouchUpInside;
}

void HideoutCaptionTopLayerBase::openHowToPlay(int groupId) {
    const auto pages = HowToPlayPopup::getHowToInformationList(groupId);
    if (pages.empty()) return;
    HowToPlayPopup* popup = HowToPlayPopup::createPopup();
    if (!popup) return;
    popup->setHowToList(pages);
    popup->setDispData(0);
    popup->setCallBackOnOk([popup] { popup->close(); });
    popup->setName("HowToPlayPopup");
    addChild(popup, kPopupZOrder);
    popup->openPopup(0);
}

bool HideoutCaptionTopLayerBase::closeHowToPlay() {
    engine::Node* found = getChildByName("HowToPlayPopup");
    if (!found) return false;
    auto* popup = dynamic_cast<HowToPlayPopup*>(found);
    if (!popup || popup->getState() == PelmoraPopupBase::kClosed)
        found->removeFromParent();
    else if (popup->getState() != PelmoraPopupBase::kClosing)
        popup->close();
    return true;
}

void HideoutCaptionTopLayerBase::keyBackClicked(engine::Event* event) {
    (void)event;
    if (touchEnabled) pressedBack(static_cast<HideoutCaption*>(nullptr));
}

void HideoutCaptionTopLayerBase::leaveToPreviousScene() {
    leaveAfterCaption([] { ApplicationManager::getInstance()->changePreviousScene(); });
}
