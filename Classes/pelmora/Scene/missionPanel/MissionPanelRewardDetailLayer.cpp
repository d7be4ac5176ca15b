/*
 * Shows the reward detail of one card. The scene parameter's id is stored first, the layout
 * binding fills the detail part, and entry then passes the id to that part and ties its sound
 * button to the voice lookup of the panel top screen. The back key and the caption's back share
 * one path that ends in leave().
 */
#include "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer.h"

#include <string>

#include "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer.h"
#include "Classes/pelmora/navigation/MissionPanelRewardDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

MissionPanelRewardDetailLayer* MissionPanelRewardDetailLayer::create() {
    return engine::createAutoreleased<MissionPanelRewardDetailLayer>();
}

MissionPanelRewardDetailLayer::~MissionPanelRewardDetailLayer() = default;

void MissionPanelRewardDetailLayer::setSceneParameter(MissionPanelRewardDetailLayerParameter* parameter) {
    if (parameter) _rewardObjectId = parameter->rewardObjectId;
}

bool MissionPanelRewardDetailLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    return bindParts(target, name, node, "_ccbRewardDetailParts", _detailParts,
                     "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer", __LINE__);
}

void MissionPanelRewardDetailLayer::onEnter() {
    MissionPanelLayerBase::onEnter();
    // With no part bound there is nothing to fill; the base entry has already set the menus and
    // caption, so the screen can still be left.
    if (!_detailParts) return;
    _detailParts->setupParts(_rewardObjectId);
    // A local copy lets the button's callback hold the id itself and not the layer.
    const std::int64_t cardId = _rewardObjectId;
    _detailParts->setCallbackClickedSoundButton([cardId] { MissionPanelTopLayer::playRewardVoice(cardId); });
}

// Covers the exits that do not pass through pressedBack, such as a menu tap, where a voice may
// still be playing.
void MissionPanelRewardDetailLayer::onExit() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    MissionPanelLayerBase::onExit();
}

void MissionPanelRewardDetailLayer::keyBackClicked(engine::Event*) {
    pressedBack(nullptr);
}

void MissionPanelRewardDetailLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}
