/*
 * Runs the panel mission screen on top of the shared caption handling. Once the transition is
 * over, the bound top part is filled and given its callbacks: the notice popup, the reward detail
 * and the reward voice. The back key closes whatever lies open, one thing per press, and leaves
 * for the top page when nothing does. Notice and achievement popups are found again by node name,
 * so the names set at opening and searched for here must agree.
 */
#include "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/MissionPanelRewardDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAchievementPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAttensionPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kAttensionPopupName = "pelmora-popup-MissionPanelAttensionPopup";

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

MissionPanelTopLayer* MissionPanelTopLayer::create() {
    return engine::createAutoreleased<MissionPanelTopLayer>();
}

MissionPanelTopLayer::~MissionPanelTopLayer() = default;

bool MissionPanelTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    return bindParts(target, name, node, "_missionTopParts", _topParts,
                     "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer", __LINE__);
}

void MissionPanelTopLayer::onEnterTransitionDidFinish() {
    MissionPanelLayerBase::onEnterTransitionDidFinish();
    setupView();
}

void MissionPanelTopLayer::setupView() {
    if (!_topParts) return;
    _topParts->setupView(true);
    _topParts->setTopLayerPointer(this);
    // This callback and the next ones are set after the part's own setupView; the two reward
    // callbacks read the complete reward's id at the tap, so they follow the configuration as it
    // is then.
    _topParts->setSheetButton([this](engine::ControlButton* button) { openAttensionPopup(button); });
    _topParts->setCallbackClickedDetailButton([] {
        ApplicationManager::getInstance()->changeScene(
            SCENE_MISSION_REWARD_DETAIL,
            MissionPanelRewardDetailLayerParameter(ConfigMissionPanel::getInstance()->getCompleteRewardId()));
    });
    _topParts->setCallbackOnClickedSoundBtn(
        [] { playRewardVoice(ConfigMissionPanel::getInstance()->getCompleteRewardId()); });
}

void MissionPanelTopLayer::openAttensionPopup(engine::ControlButton* button) {
    sound("11001");
    MissionPanelAttensionPopup* popup = MissionPanelAttensionPopup::createPopup();
    if (!popup) {
        // With no popup there is no OK to turn the pressed button back on, so it happens here.
        if (button) button->setEnabled(true);
        return;
    }
    popup->setName(kAttensionPopupName);
    // The OK callback keeps this reference, so the button stays alive until the popup lets go of
    // the callback.
    engine::RefPtr<engine::ControlButton> pressed(button);
    popup->setCallbackOnOk([pressed](MissionPanelAttensionPopup* shown) {
        sound("11001");
        if (shown) shown->close();
        if (pressed) pressed->setEnabled(true);
    });
    popup->setAttensionText(MissionPanelAchievementPopup::withLineBreaks(
        PelmoraAppConfig::getAsString(APP_CONFIG_MISSION_ATTENTION_TEXT, "")));
    popup->open();
    addChild(popup, 2147483647);
}

// Finds the voice in two steps: the card's voice row of the comment kind gives a voice id, and
// that id gives the file to play. The running voice stops first, even when the card turns out to
// have no such row and nothing new starts.
void MissionPanelTopLayer::playRewardVoice(std::int64_t cardId) {
    PelmoraSoundManager* manager = PelmoraSoundManager::getInstance();
    manager->stopVOICENoWait(true);
    for (auto [it, end] = MCardVoiceDao::selectAll(); it != end; ++it) {
        const MCardVoice& voice = it->second;
        if (voice.cardId != cardId ||
            static_cast<int>(voice.voiceType) != MissionPanelRewardDetailParts::kCommentVoiceType)
            continue;
        manager->playVOICE(MVoiceDao::selectById(voice.voiceId).voiceFileId.c_str());
        return;
    }
}

// The order decides what one press closes: the current popup, then the information popup, the
// notice, and the achievement popup. Each branch returns, so a press that closed something does
// not leave the screen as well.
void MissionPanelTopLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* information = dynamic_cast<InformationPopup*>(getChildByName("InformationPopup"));
        information && information->isOpen()) {
        information->closePopup();
        return;
    }
    if (auto* attension = dynamic_cast<PelmoraPopupBase*>(findDescendantByName(kAttensionPopupName))) {
        sound("11002");
        attension->close();
        // This way out skips the notice's OK callback, where the pressed button is enabled again,
        // so the top part is told to enable its buttons instead.
        if (_topParts) _topParts->setMissionPanelButtonEnable(true);
        return;
    }
    if (auto* achievement =
            dynamic_cast<PelmoraPopupBase*>(findDescendantByName(MissionPanelSheetParts::kPopupName))) {
        achievement->close();
        return;
    }
    pressedBack(nullptr);
}

void MissionPanelTopLayer::pressedBack(Caption*) {
    sound("11002");
    ConfigMissionPanel::getInstance()->setReturnPanel(true);
    leave(
        [] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr)); });
}
