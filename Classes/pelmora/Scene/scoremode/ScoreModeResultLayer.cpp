/*
 * Shows the figures of a finished score play and decides which scene comes next. On entry it draws
 * at once if ConfigScoreMode already has its data; otherwise it covers the screen, requests the
 * data and draws when the reply comes. The figures are read from two shared singletons,
 * ConfigQuest for the play itself and ConfigScoreMode for rankings, missions and high scores. The
 * back key goes through btnEvent like a press on the close button, and the move-page lock there
 * lets only one scene change through.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeResultLayer.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

using cnlang::lang;

std::string comma(long long value) {
    return PartsBaseObj::longToStringWithComma(value, false);
}

void changeNow(int sceneType, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

} // namespace

// Gives nullptr when init fails; otherwise the layer is autoreleased and must be added to a parent
// or retained.
ScoreModeResultLayer* ScoreModeResultLayer::create() {
    auto* layer = new ScoreModeResultLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ScoreModeResultLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    return scoremodescreen::assignResultMember(*this, this, target, name, node);
}

engine::SEL_CCControlHandler ScoreModeResultLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    return scoremodescreen::resultButtons(this, target, name);
}

void ScoreModeResultLayer::buildViews() {
    scoremodescreen::showResultStatusBar(this);
}

void ScoreModeResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setDispTitle();
    setCaption(SCENE_SCORE_MODE_RESULT, true, this);
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // A score type of 0 is taken to mean that the mode's data has not been fetched yet, so the
    // request below comes first.
    if (state->getScoreType() != 0) {
        dispData();
        return;
    }
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // The delegate is set before sending, so that the reply finds its way to eventConnectionEnd.
    state->setDelegate(this);
    state->sendTo(reqpath::ConfigScoreMode::dispInfo, false, false);
}

void ScoreModeResultLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath != reqpath::ConfigScoreMode::dispInfo) return;
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // After a refusal nothing is drawn, since the figures would come from data that was not
    // delivered.
    if (state->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, state);
        return;
    }
    hideLoadingLayer(0.2f, 0.2f);
    dispData();
}

// Overtaking wins when both flags are true. The titles are not lost: closeTarget(true, true) gives
// the rank-up screen, whose moveNextScene goes on to title-up while the title reward list still
// has entries.
int ScoreModeResultLayer::closeTarget(bool overtook, bool titleRewards) {
    if (overtook) return SCENE_SCORE_MODE_RANK_UP;
    if (titleRewards) return SCENE_SCORE_MODE_TITLE_UP;
    return SCENE_SCORE_MODE_TOP;
}

// Meant to run once per layer, from onEnter or from the reply, because the window scale below is
// worked out from its current value.
void ScoreModeResultLayer::dispData() {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (auto* heart = getObjectAs<ScoreModeHeart>("ccb_heart")) {
        heart->dispData();
        heart->setCallbackOnItem([](ScoreModeHeart*) {
            changeNow(SCENE_PRESENT_TOP, new PresentSceneParameter(1, 0, SCENE_SCORE_MODE_RESULT));
        });
    }
    if (auto* mission = getObjectAs<ScoreModeMission>("ccb_mission")) {
        mission->dispData();
        mission->setCallbackOnMission([this](ScoreModeMission*) {
            scoremodescreen::openDailyMission(scoremodescreen::popupParent(this), true, false, false);
        });
    }
    // Doubles whatever scale is set: 1.0 becomes 2.0, and a second call would make it 4.0.
    setNodeScaleY("img_win", getNodeScaleY("img_win") * 2);
    // The same two conditions that closeTarget uses. When a rank-up or title-up is still to come,
    // retry is hidden, since it would skip that scene, and the close button moves to the middle: a
    // width of 320 puts it at x 160.
    if (!state->getOverlookUser().empty() || !quest->getTitleRewardList().empty()) {
        setNodeVisible("node_retry", false);
        setNodePositionX("node_close", getNodeContentSizeWidth("node_position") / 2);
    }
    setNodeVisible("img_highScore", quest->getIsHighScore());
    setText("txt_highScore", comma(quest->getScoreReviced()));
    // The buffer has room to spare: the longest 64-bit number takes 20 characters with its sign,
    // and the percent sign and the terminator make 22. A rate of 15 is shown as "15%".
    char rate[32];
    std::snprintf(rate, sizeof rate, "%lld%%", static_cast<long long>(quest->getScoreBonusRate()));
    setText("txt_bonus_rate", rate);
    setText("txt_now_score", comma(quest->getAddScore()));
    setText("txt_highScore1", comma(ConfigScoreMode::getWeekHighScore()));
    setText("txt_highScore2", comma(ConfigScoreMode::getTotalHighScore()));
    setText("txt_num1", PelmoraFormat::format(lang("01355"), comma(quest->getGold())));
    setImg("img_item2",
           resourcenames::join("images/ui/", scoremode::validItem(quest->getReceivedItemId()).itemImageId));
    setText("txt_num2", PelmoraFormat::format(lang("01356"), comma(quest->getReceivedItemCount())));
    setText("txt_num3", comma(quest->getTitlePaint()) + "Pt");
}

void ScoreModeResultLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // The popup of cleared missions waits for the end of the transition, and the caption is shown
    // after it has been opened.
    if (!state->getMissionClearRewardListStart().empty()) {
        ScoreModeDairyMissonPopup* popup =
            scoremodescreen::openDailyMission(scoremodescreen::popupParent(this), true, true, true, 0, false);
        if (popup) popup->setCallbackOnRight([](ScoreModePopup*) { changeNow(SCENE_MISSION_TOP); });
        // Emptied whether or not the popup could be loaded, so that entering the screen again does
        // not announce the same missions twice.
        state->setMissionClearRewardListStart({});
    }
    showCaption();
}

// Finds the node by its layout name and treats it as released inside. A name that the layout lacks
// does nothing.
void ScoreModeResultLayer::invokeButtonEvent(const char* name) {
    scoremodescreen::pressNamed(*this, name,
                                [this](engine::Node* node) { btnEvent(node, PartsBase::kTouchUpInside); });
}

void ScoreModeResultLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Drops senders that are not buttons, presses made while the screen is leaving, and events
    // other than a release. A release outside the button still counts as a press.
    if (!button || getIsMovePage() ||
        (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (button->getName() == "btn_close") {
        ConfigScoreMode* state = ConfigScoreMode::getInstance();
        const int target = closeTarget(!state->getOverlookUser().empty(),
                                       !ConfigQuest::getInstance()->getTitleRewardList().empty());
        // Runs before the scene change, and only when title-up is the direct next scene.
        if (target == SCENE_SCORE_MODE_TITLE_UP) state->updateTitleToTAccount();
        // One change: a second press or the back key before the scene goes would build the
        // next screen again and put it twice in the scene history.
        setIsMovePage(true);
        changeNow(target);
    } else if (button->getName() == "btn_retry") {
        setIsMovePage(true);
        changeNow(SCENE_SCORE_MODE_SELECT);
    }
}

// A back press first closes an open popup. Only when there was none to close does it act as the
// close button, with the same choice of scene.
void ScoreModeResultLayer::keyBackClicked(engine::Event*) {
    if (!scoremodescreen::closeResultPopup(this)) invokeButtonEvent("btn_close");
}
