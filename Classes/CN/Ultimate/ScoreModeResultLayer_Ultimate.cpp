/*
 * Shows what a finished challenge play brought and leads back to the challenge's top. onEnter
 * fills the screen from ConfigQuest and the day's record, and the daily mission popup waits until
 * the entry transition is over. Buttons and the back key meet in btnEvent, where the move-page
 * flag lets one scene change through. Binding of members and buttons is left to the helpers in
 * scoremodescreen that work on result screens.
 */
#include "Classes/CN/Ultimate/ScoreModeResultLayer_Ultimate.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// Used for the play's score and, through filled, for gold, item count and title points.
std::string comma(long long value) {
    return PartsBaseObj::longToStringWithComma(value, false);
}

// The text's first placeholder filled with the value.
std::string filled(const char* key, long long value) {
    const std::string text = comma(value);
    return CCINIParserManager::getInstance()->getCNLang(key, "1", text.c_str());
}

} // namespace

ScoreModeResultLayer_Ultimate* ScoreModeResultLayer_Ultimate::create() {
    return engine::createAutoreleased<ScoreModeResultLayer_Ultimate>();
}

ScoreModeResultLayer_Ultimate::~ScoreModeResultLayer_Ultimate() = default;

void ScoreModeResultLayer_Ultimate::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Everything below works on nodes the layout has already bound, so a node is looked up by name
    // and optional ones are tested before use.
    setDispTitle();
    setCaption(SCENE_SCORE_MODE_RESULT_ULTIAMTE, true, this);
    setNodeVisible("ccb_heart", false);
    setNodeVisible("ccb_mission", false);
    // Doubles the height the layout gave the sprite, whatever that scale was; the width stays.
    if (auto* win = getObjectAs<engine::Sprite>("img_win")) win->setScaleY(win->getScaleY() * 2);
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Either a user in the overlook list or a title reward is enough to take the retry button
    // away, which leaves close as the way on.
    if (!ConfigScoreMode::getInstance()->getOverlookUser().empty() || !quest->getTitleRewardList().empty()) {
        setNodeVisible("node_retry", false);
        // Centres the close button within node_position: with a width of 600 it goes to x 300.
        // Both nodes must exist, or the button stays where the layout put it.
        if (getObject("node_close") && getObject("node_position"))
            setNodePositionX("node_close", getNodeContentSizeWidth("node_position") / 2);
    }
    setNodeVisible("img_highScore", quest->getIsHighScore());
    setText("txt_highScore", comma(quest->getScoreReviced()));
    setImg("img_item2",
           resourcenames::join("images/ui/", MItemDao::selectById(quest->getReceivedItemId()).itemImageId));
    setText("txt_num1", filled("10152", quest->getGold()));
    setText("txt_num2", filled("10153", quest->getReceivedItemCount()));
    setText("txt_num3", filled("10154", quest->getTitlePaint()));
    // The best total comes from the day's record, not from this play, and is written as plain
    // digits: 1234567 stays "1234567".
    setText("txt_highScore3",
            std::to_string(TScoremodeUltimateRecodeDao::selectAll().front().getMaxTotalScore()));
    setNodeVisible("node_item3", false);
}

void ScoreModeResultLayer_Ultimate::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    if (!state->getMissionClearRewardListStart().empty()) {
        // Opened here and not in onEnter, so the popup does not appear in the middle of the
        // transition. The list is emptied after this call, so it is still filled while the popup
        // is being opened.
        scoremodescreen::openDailyMission(scoremodescreen::popupParent(this), true, true, true);
        // Once per play.
        state->setMissionClearRewardListStart({});
    }
    showCaption();
}

void ScoreModeResultLayer_Ultimate::buildViews() {
    scoremodescreen::showResultStatusBar(this);
}

void ScoreModeResultLayer_Ultimate::keyBackClicked(engine::Event*) {
    // An open popup takes the key first. With none left to close, the key acts as a press of
    // btn_close and so passes the same checks as a touch.
    if (!scoremodescreen::closeResultPopup(this)) invokeButtonEvent("btn_close");
}

engine::SEL_CCControlHandler ScoreModeResultLayer_Ultimate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    return scoremodescreen::resultButtons(this, target, name);
}

bool ScoreModeResultLayer_Ultimate::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    return scoremodescreen::assignResultMember(*this, this, target, name, node);
}

void ScoreModeResultLayer_Ultimate::invokeButtonEvent(const char* name) {
    // The named button is handed to btnEvent as a release inside it, which is one of the two
    // events accepted there.
    scoremodescreen::pressNamed(*this, name,
                                [this](engine::Node* node) { btnEvent(node, PartsBase::kTouchUpInside); });
}

void ScoreModeResultLayer_Ultimate::btnEvent(engine::Ref* sender, unsigned int event) {
    // A null sender or one that is no control button gives null here and is dropped by the next
    // check.
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Once a scene change is under way presses are dropped before the sound, so a late tap is not
    // heard either.
    if (!button || getIsMovePage() ||
        (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    // Other buttons that reach this handler make the sound but change no scene.
    if (button->getName() != "btn_close" && button->getName() != "btn_retry") return;
    // One change: a second press or the back key before the scene goes would build the top
    // again and put it twice in the scene history, so that the way back led to it once more.
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_SCORE_MODE_ULTIMATE_MAIN, nullptr));
}
