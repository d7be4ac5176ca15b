#include "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer.h"

#include <string>

#include "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer.h"
#include "Classes/pelmora/navigation/MissionPanelRewardDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"

MissionPanelRewardDetailLayer* MissionPanelRewardDetailLayer::create() {
    return engine::createAutoreleased<MissionPanelRewardDetailLayer>();
}

MissionPanelRewardDetailLayer::~MissionPanelRewardDetailLayer() = default;

void MissionPanelRewardDetailLayer::setSceneParameter(MissionPanelRewardDetailLayerParameter* parameter) {
    if (parameter) _rewardObjectId = parameter->rewardObjectId;
}

bool MissionPanelRewardDetailLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    if (target != this || !name || std::string(name) != "_ccbRewardDetailParts") return false;
    auto* parts = dynamic_cast<MissionPanelRewardDetailParts*>(node);
    if (!parts)
        engine::log(engine::LogLevel::Error,
                    "%s:%s:%d: MissionPanelRewardDetailLayer member %s is missing or mistyped", __FILE__,
                    __func__, __LINE__, name);
    _detailParts = parts;
    return true;
}

void MissionPanelRewardDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    auto navigate = [this](PelmoraSceneType type) {
        _pendingExit = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(SCENE_MISSION_PANEL, true, this);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    if (!_detailParts) return;
    _detailParts->setupParts(_rewardObjectId);
    const std::int64_t cardId = _rewardObjectId;
    _detailParts->setCallbackClickedSoundButton([cardId] { MissionPanelTopLayer::playRewardVoice(cardId); });
}

void MissionPanelRewardDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void MissionPanelRewardDetailLayer::onExit() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExit();
}

void MissionPanelRewardDetailLayer::keyBackClicked(engine::Event*) {
    pressedBack(nullptr);
}

void MissionPanelRewardDetailLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 1.0f);
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    _pendingExit = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

void MissionPanelRewardDetailLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void MissionPanelRewardDetailLayer::notifyCaptionEndComplete(Caption*) {
    if (_pendingExit) _pendingExit();
}
