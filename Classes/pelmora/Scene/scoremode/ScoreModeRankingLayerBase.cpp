/*
 * Does the work of the ranking screens that does not depend on their type, so that the class
 * template in the header can simply forward to it. The functions keep no state of their own:
 * rankings and rewards are read from ConfigScoreMode, tutorial progress from ConfigTutorialState,
 * and the screen is passed in as parent or delegate. A screen that registers as a delegate must go
 * through forgetScreen before it dies, which the template's destructor sees to.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankingLayerBase.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace scoremoderanking {

// The delegate is cleared only if it is still this screen. A following screen may have registered
// before this one is destroyed, and it must go on hearing replies.
void forgetScreen(PelmoraCoreLayer* screen) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    if (state->getDelegate() == screen) state->setDelegate(nullptr);
    ConfigSectionTutorial::clearDelegate(screen);
}

void playMusicAndCover(PelmoraCoreLayer* screen) {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    screen->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void setupRankingFrame(PartsBaseObj& members) {
    // The height by which node_base exceeds node_position. With 568 and 480 it is 88, and a scroll
    // area 300 high gets a touch area 388 high.
    const float dh =
        members.getNodeContentSizeHeight("node_base") - members.getNodeContentSizeHeight("node_position");
    members.setNodeScaleY("img_win", 2 * (members.getNodeScaleY("img_win") + dh));
    members.setBtnZoomOnTouchDown("btn_guild", false);
    members.setBtnZoomOnTouchDown("btn_friend", false);
    if (auto* check = dynamic_cast<TouchCheckParts*>(members.getObject("_ccbTouchCheck")))
        if (engine::Node* scroll = members.getObject("node_scroll"))
            check->setTouchHitArea(engine::Rect(scroll->getPositionX(), scroll->getPositionY(),
                                                scroll->getContentSize().width,
                                                scroll->getContentSize().height + dh));
}

void checkDateOnceTaught() {
    if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_SCORE_MODE_TOP, 0))
        DateBoundaryLogic::checkChangeDate();
}

// Every tab value other than kTabFriend (1) reads the guild list, so tab 0 is the guild tab.
const engine::ValueVector& rowsOf(int tab) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    return tab == kTabFriend ? state->getFriendRankingList() : state->getGuildRankingList();
}

bool showWeeklyHighScorePopup(PelmoraCoreLayer* screen) {
    if (ConfigScoreMode::getInstance()->getWeeklyRewardList().empty()) return false;
    if (auto* popup = ScoreModePopup::load<ScoreModeHighScorePopup>(ScoreModeHighScorePopup::kClass)) {
        // The titles are read when the button is pressed, not when the popup opens. The callback
        // captures nothing, so it does not depend on the screen being alive.
        popup->setCallbackOnCenter([](ScoreModePopup*) {
            const engine::ValueVector titles = ConfigScoreMode::getInstance()->getTitleRewardList();
            if (titles.empty()) return;
            // Set before the scene change, in the same list that the result and rank-up screens
            // consult for title rewards.
            ConfigQuest::getInstance()->setTitleRewardList(titles);
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_SCORE_MODE_TITLE_UP, nullptr));
        });
        scoremodescreen::attach(screen, popup);
    }
    // Reports that there are weekly rewards, even if the popup could not be loaded.
    return true;
}

// Three cases: a tutorial that is not due does nothing, one that is due but not started sends the
// start request first, and one already started is shown at once.
void startSectionTutorialIfDue(PelmoraCoreLayer* screen) {
    const int t = currentPelmoraSceneType();
    ConfigTutorialState* tutorials = ConfigTutorialState::getInstance();
    if (!tutorials->checkShowSectionTutorial(t, 0)) return;
    if (tutorials->notStartedSectionTutorial(t, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(t, screen, 0);
    else
        setSectionTutorialParts(screen);
}

void setSectionTutorialParts(PelmoraCoreLayer* screen) {
    // The scene type is taken once and captured below, so the finish request names the same scene
    // as the start of the parts.
    const int t = currentPelmoraSceneType();
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setWindowVisible(false);
    parts->setTag(kTutorialTag);
    parts->setWaitManager(screen);
    // The largest int as z-order keeps the tutorial above the screen's other children.
    screen->addChild(parts, 2147483647);
    // Set before initializeSectionParts, so that an error raised during that call already finds
    // its handler.
    parts->setCallbackSectionInitialError(
        [screen](TutorialMessageParts* shown) { screen->removeChild(shown, true); });
    parts->initializeSectionParts(screen, t, 0, 0);
    parts->setCallbackMessageFinish([screen, t](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(t, screen, 0);
    });
}

void removeTutorial(PelmoraCoreLayer* screen) {
    // Does nothing when no child has the tag or when the child is of another type, so it may be
    // called without checking for a tutorial.
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(screen->getChildByTag(kTutorialTag)))
        parts->removeFromParentAndCleanup(true);
}

void changeScene(int sceneType) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

} // namespace scoremoderanking
