/*
 * Fills the celebration part with the new score, offers the buttons when its timeline has ended,
 * and leaves for the result scene. After an ordinary play the player may first send a notice,
 * whose successful reply leads on just as the back button does. The ultimate flag in ConfigQuest
 * decides both which buttons appear and which result scene follows.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeHighScoreLayer.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "engine/ui/ControlButton.h"

ScoreModeHighScoreLayer* ScoreModeHighScoreLayer::create() {
    auto* layer = new ScoreModeHighScoreLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // The caller receives an autoreleased layer and must retain it or add it to a parent to keep
    // it.
    layer->autorelease();
    return layer;
}

ScoreModeHighScoreLayer::~ScoreModeHighScoreLayer() {
    // The request is reference counted and may outlive this layer, so it must not keep pointing
    // here. A delegate set by someone else is left alone.
    if (_feed && _feed->getDelegate() == this) _feed->setDelegate(nullptr);
}

int ScoreModeHighScoreLayer::nextScene() {
    return ConfigQuest::getInstance()->isUltimate ? SCENE_SCORE_MODE_RESULT_ULTIAMTE
                                                  : SCENE_SCORE_MODE_RESULT;
}

void ScoreModeHighScoreLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Hidden until the base class starts the timeline after the transition; the back and notice
    // nodes wait longer, for the timeline's end.
    setNodeVisible("ccb_highScore", false);
    setNodeVisible("node_back", false);
    setNodeVisible("node_notice", false);
    if (PartsBase* part = anim()) {
        const std::string score = longToStringWithComma(ConfigQuest::getInstance()->getScoreReviced(), false);
        part->setText("txt_highScore1", score);
        part->setText("txt_highScore2", score);
        part->setNodeVisible("_TellMyFriends", !ConfigQuest::getInstance()->isUltimate);
    }
}

void ScoreModeHighScoreLayer::completedAnimationSequenceNamed(const char*) {
    PartsBase* part = anim();
    // An ultimate play gets its own back button and no offer to tell anyone, so the guild is not
    // looked up.
    if (ConfigQuest::getInstance()->isUltimate) {
        setNodeVisible("node_back2", true);
        setNodeVisible("node_back", false);
        setNodeVisible("node_notice", false);
        if (part) part->setNodeVisible("_TellMyFriends", false);
        return;
    }
    setNodeVisible("node_back2", false);
    setNodeVisible("node_back", true);
    // The notice goes to the guild, so only a member is offered it.
    setNodeVisible("node_notice", GuildBelongingDao::getInstance()->isJoinedGuild());
    if (part) part->setNodeVisible("_TellMyFriends", true);
}

void ScoreModeHighScoreLayer::pressed(const std::string& name) {
    if (name == "btn_back" || name == "btn_back2") {
        changeOnce(nextScene());
    } else if (name == "btn_notice") {
        // Switched off before sending, so a second tap cannot post the notice twice.
        setBtnEnable("btn_notice", false);
        // Created at the first press and kept in a member, because the reply handler reads its
        // result code.
        if (!_feed) _feed = engine::createAutoreleased<ConfigScoreModeFeedHighScore>();
        if (!_feed) return;
        _feed->setDelegate(this);
        _feed->setScoremodeId(ConfigQuest::getInstance()->getScoremodeId());
        _feed->sendTo(reqpath::ConfigScoreModeFeedHighScore::highScore, false, false);
    }
}

void ScoreModeHighScoreLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Replies to other requests must not move the screen on.
    if (apiPath != reqpath::ConfigScoreModeFeedHighScore::highScore) return;
    // A reply can arrive and still carry a refusal: any code but 0 is handled as an error, and the
    // screen stays.
    if (_feed && _feed->getResultCode() != 0) {
        // The button stays off: the notice may have reached friends before the refusal, and
        // the screen can still be left by its back button.
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    // The player may have left already with "btn_back": one scene change only.
    if (getIsMovePage()) return;
    changeOnce(nextScene());
}

void ScoreModeHighScoreLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}
