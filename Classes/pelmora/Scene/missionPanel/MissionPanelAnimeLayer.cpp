#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr long long kEnterVoiceId = 6650;

} // namespace

namespace {

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// The reward popup shows the condition on one line: the markers go, with no break.
std::string withoutLineMarkers(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A cell whose clear animation runs: the clear effect comes at the end of the sheet's
// animations.
bool panelsAnimating(MissionPanelSheetAnime* holder) {
    MissionPanelSheetParts* sheet = holder ? holder->getSheetParts() : nullptr;
    if (!sheet) return false;
    for (int i = 0; i < MissionPanelSheetParts::kPanelCount; ++i) {
        engine::Node* host = sheet->getPanelNode(i);
        auto* cell =
            host ? dynamic_cast<MissionPanelParts*>(host->getChildByTag(MissionPanelSheetParts::kCellTag))
                 : nullptr;
        if (cell && cell->getState() == MissionPanelParts::PANEL_STATE_NEW_CLEAR) return true;
    }
    return false;
}

// A callback that runs at most once.
engine::CallFunc* once(std::function<void()> action) {
    auto ran = std::make_shared<bool>(false);
    return engine::CallFunc::create([ran, action = std::move(action)] {
        if (*ran) return;
        *ran = true;
        action();
    });
}

} // namespace

MissionPanelAnimeLayer* MissionPanelAnimeLayer::create() {
    return engine::createAutoreleased<MissionPanelAnimeLayer>();
}

MissionPanelAnimeLayer::~MissionPanelAnimeLayer() = default;

bool MissionPanelAnimeLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this || !name || std::string(name) != "_missionAnimeParts") return false;
    auto* parts = dynamic_cast<MissionPanelSheetAnime*>(node);
    if (!parts)
        layoutmembers::reportAssertion("Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer", __LINE__);
    _sheetAnime = parts;
    return true;
}

void MissionPanelAnimeLayer::onEnter() {
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    setupView();
}

void MissionPanelAnimeLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(kEnterVoiceId).voiceFileId.c_str());
}

void MissionPanelAnimeLayer::onExit() {
    PelmoraCoreLayer::onExit();
    if (auto* effect = dynamic_cast<MissionClearEffectParts*>(getChildByTag(kEffectTag)))
        effect->removeFromParentAndCleanup(true);
}

void MissionPanelAnimeLayer::setupView() {
    if (!_sheetAnime) return;
    _sheetAnime->setupView();
    MissionPanelSheetAnime* holder = _sheetAnime.get();
    _sheetAnime->setSheetButton([holder](engine::ControlButton*) {
        sound("11001");
        holder->stopAllActions();
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    });
    _sheetAnime->setCallbackFinishClearEffect([this] { showClearEffect(); });
    _sheetAnime->playClearAnimation();
}

void MissionPanelAnimeLayer::showClearEffect() {
    auto* effect =
        dynamic_cast<MissionClearEffectParts*>(PartsBase::loadUI(MissionClearEffectParts::kLayout));
    if (!effect) return;
    engine::LayoutAnimationManager* manager = effect->getAnimationManager();
    if (manager) manager->setDelegate(this);
    effect->setTag(kEffectTag);
    addChild(effect);
    // With no timeline running no end is reported, and an effect waiting for it would hold
    // the screen with no touch: it takes the touch at once.
    if (!manager || !manager->getRunningSequenceName()) completedAnimationSequenceNamed(nullptr);
}

void MissionPanelAnimeLayer::completedAnimationSequenceNamed(const char*) {
    auto* effect = dynamic_cast<MissionClearEffectParts*>(getChildByTag(kEffectTag));
    if (!effect) return;
    effect->setCallbackOnTouch([this](MissionClearEffectParts*) { startRewards(); });
    effect->setDummyBtnTouchEnable(true);
}

void MissionPanelAnimeLayer::startRewards() {
    if (auto* effect = getChildByTag(kEffectTag)) {
        effect->stopAllActions();
        effect->setVisible(false);
    }
    showRewardPopup();
}

void MissionPanelAnimeLayer::showMission(MissionPanelRewardGetPopup* popup, int index) {
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    popup->setTitleDetail(withoutLineMarkers(panel->getConditionText(index)));
    _nextRewardIndex = index + 1;
    const ConfigMissionPanel::RewardInfo reward = panel->getMissionRewardInfo(index);
    popup->setRewardInfo(reward.objectId, static_cast<GameObjectType>(reward.gameObjectType), reward.amount);
}

void MissionPanelAnimeLayer::showRewardPopup() {
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    if (panel->getNewClearCount() <= 0 || isLeaving()) return;
    // A second touch while the chain runs starts no second chain.
    if (getChildByTag(kRewardPopupTag)) return;
    const ConfigMissionPanel::MissionInfo* missions = panel->getMissionList();
    int first = -1;
    for (int i = 0; i < panel->getMissionCount(); ++i)
        if (missions[i].isNewClear) {
            first = i;
            break;
        }
    if (first < 0) return;
    MissionPanelRewardGetPopup* popup = MissionPanelRewardGetPopup::createPopup();
    if (!popup) return;
    popup->setTag(kRewardPopupTag);
    showMission(popup, first);
    popup->setCallbackOnOk([this](MissionPanelRewardGetPopup* shown) { nextReward(shown); });
    popup->setTitle(lang("00818"));
    popup->open();
    addChild(popup, 2147483647);
}

void MissionPanelAnimeLayer::nextReward(MissionPanelRewardGetPopup* popup) {
    sound("11001");
    popup->close();
    popup->setCallback(once([popup] { popup->setOkButtonEnable(true); }),
                       once([this, popup] { chainStep(popup); }));
}

void MissionPanelAnimeLayer::chainStep(MissionPanelRewardGetPopup* popup) {
    // The back key left while this popup was closing: the chain is skipped, or it would
    // change the scene a second time or bring the complete reward back during the fade.
    if (isLeaving()) return;
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    const ConfigMissionPanel::MissionInfo* missions = panel->getMissionList();
    for (int j = _nextRewardIndex; j < panel->getMissionCount(); ++j) {
        if (!missions[j].isNewClear) continue;
        showMission(popup, j);
        popup->open();
        return;
    }
    if (panel->getNewClearCount() + panel->getClearedCount() < panel->getMissionCount()) {
        popup->removeFromParent();
        toPanelScreen();
        return;
    }
    popup->setCallback(once([popup] { popup->setOkButtonEnable(true); }),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    popup->setCallbackOnOk([this](MissionPanelRewardGetPopup* shown) {
        sound("11001");
        shown->close();
        toPanelScreen();
    });
    popup->setTitle(lang("00819"));
    popup->setRewardInfo(panel->getCompleteRewardId(),
                         static_cast<GameObjectType>(panel->getCompleteRewardType()),
                         panel->getCompleteRewardCount());
    popup->setTitleDetail("");
    popup->open();
}

void MissionPanelAnimeLayer::toPanelScreen(bool resetClears) {
    if (isLeaving()) return;
    // Nothing to give back: the mark alone lets a dropped change be tried again.
    lockForLeave([] {});
    if (resetClears) ConfigMissionPanel::getInstance()->resetNewClear();
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MISSION_PANEL, nullptr));
}

void MissionPanelAnimeLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (!getChildByTag(kRewardPopupTag)) {
        PelmoraCoreLayer::pressedBack(nullptr);
        // While the reward chain can still come (a cell's clear animation runs, or the effect
        // can be touched or will be once its timeline ends) the key does only that. The base
        // back does nothing and this screen has no caption or menu: with no chain to come (no
        // new clear, or its effect or popup unreadable, or an effect with no button to touch)
        // the player could never leave. The panel screen is where the presentation ends; the
        // clears stay.
        const auto* effect = dynamic_cast<MissionClearEffectParts*>(getChildByTag(kEffectTag));
        const bool chainMayCome =
            ConfigMissionPanel::getInstance()->getNewClearCount() > 0 &&
            (effect ? effect->isVisible() && effect->getDummyTouchBtn() : panelsAnimating(_sheetAnime.get()));
        if (!chainMayCome) toPanelScreen(false);
        return;
    }
    toPanelScreen();
}

void MissionPanelAnimeLayer::notifyCaptionEndComplete(Caption*) {
    if (_pendingExit) _pendingExit();
}
