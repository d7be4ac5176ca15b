/*
 * Presents the player's own ranking row and that of the player just overtaken, offers to send a
 * notice, then moves on. The rows come from ConfigScoreMode on entry, and the move-page lock is
 * held from then until an animation sequence ends. Two roads lead out through moveNextScene: the
 * back button, and a good reply to the notice. The reply handler checks the lock first, because
 * the back button may have started the change while the request was still under way.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankUpLayer.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"

// Construction has two steps, and a failed init deletes the layer and gives nullptr, so callers
// must check the result. A good layer is autoreleased: it must be added to a parent or retained to
// stay alive.
ScoreModeRankUpLayer* ScoreModeRankUpLayer::create() {
    auto* layer = new ScoreModeRankUpLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ScoreModeRankUpLayer::~ScoreModeRankUpLayer() {
    // The request object can be held elsewhere after this layer is gone, so it must not keep a
    // pointer to it. The identity test leaves a delegate that someone else has set untouched.
    if (_notice && _notice->getDelegate() == this) _notice->setDelegate(nullptr);
}

// The order matches the anchors in onEnter: the player's own prince first, the overtaken one
// second.
std::vector<std::int64_t> ScoreModeRankUpLayer::princesToShow() {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    return {princeOf(state->getMyRank()), princeOf(state->getOverlookUser())};
}

void ScoreModeRankUpLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Locks the screen while the animation plays; completedAnimationSequenceNamed unlocks it and
    // shows again the nodes hidden here.
    setIsMovePage(true);
    setNodeVisible("ccb_rankUp", false);
    setNodeVisible("node_back", false);
    setNodeVisible("node_notice", false);
    if (PartsBase* part = anim()) part->setNodeVisible("txt_notice", false);
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    const engine::ValueMap mine = state->getMyRank();
    const engine::ValueMap overtaken = state->getOverlookUser();
    setPrince("prince_anchor_1", princeOf(mine));
    setRankingData(mine, true);
    setPrince("prince_anchor_2", princeOf(overtaken));
    setRankingData(overtaken, false);
    // The black background depends on the player's own prince alone; the overtaken player's prince
    // has no say in it.
    setNodeVisible("node_bk_background",
                   PrinceImageUtil::getBlackBackgroundFlg(princeOf(mine), CardViewSituationType(1501)) == 1);
}

void ScoreModeRankUpLayer::setRankingData(const engine::ValueMap& row, bool firstRow) {
    PartsBase* part = anim();
    if (!part) return;
    // The suffix picks one of two sets of nodes in the animation part: the first row fills
    // "txt_name1" and "txt_num1", the second "txt_name2" and "txt_num2".
    const std::string n = firstRow ? "1" : "2";
    scoremode::setRank(*part, "img_rank" + n, "txt_rank" + n, getDataInt(row, "ranking"));
    part->setText("txt_name" + n, getDataStr(row, "nickName"));
    part->setText("txt_title" + n, MTitleDao::selectById(getDataInt(row, "titleId")).titleName.str());
    part->setText("txt_num" + n, longToStringWithComma(getDataLL(row, "highScore"), false));
}

void ScoreModeRankUpLayer::setPrince(const std::string& anchorName, std::int64_t cardId) {
    // The id may belong to a card or to a prince style. One found in neither table leaves the
    // anchor empty, and the rest of the screen still works.
    if (!MCardDao::isById(cardId) && !MPrinceStyleDao::isById(cardId)) return;
    PartsBase* part = anim();
    engine::Node* anchor = part ? part->getObject(anchorName.c_str()) : nullptr;
    if (!anchor) return;
    EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(1501));
    if (!prince) return;
    prince->setTextureScale(0.5f);
    prince->setCardId(static_cast<long>(cardId));
    prince->setFaceId(1);
    // Comes after the texture scale, card id and face id, so that the reload works with these
    // values.
    prince->reload();
    prince->setAnchorPoint(engine::Vec2(0.5f, 0.8f));
    prince->setScale(PrinceImageUtil::getImageScale(cardId, CardViewSituationType(1501), 0.5f));
    prince->startBlinking();
    anchor->addChild(prince);
}

// The sequence name is not looked at: the end of whichever sequence reports here unlocks the
// screen.
void ScoreModeRankUpLayer::completedAnimationSequenceNamed(const char*) {
    setIsMovePage(false);
    setNodeVisible("node_back", true);
    setNodeVisible("node_notice", true);
    if (PartsBase* part = anim()) part->setNodeVisible("txt_notice", true);
}

void ScoreModeRankUpLayer::moveNextScene() {
    changeOnce(ConfigQuest::getInstance()->getTitleRewardList().empty() ? SCENE_SCORE_MODE_TOP
                                                                        : SCENE_SCORE_MODE_TITLE_UP);
}

void ScoreModeRankUpLayer::pressed(const std::string& name) {
    if (name == "btn_back") {
        moveNextScene();
    } else if (name == "btn_notice") {
        // Switched off before sending, so that a second press cannot send the notice twice.
        setBtnEnable("btn_notice", false);
        if (!_notice) _notice = engine::createAutoreleased<ConfigScoreModeOvertaking>();
        if (!_notice) return;
        _notice->setDelegate(this);
        _notice->setTargetAccountId(
            getDataLL(ConfigScoreMode::getInstance()->getOverlookUser(), "accountId"));
        _notice->sendTo(reqpath::ConfigScoreModeOvertaking::overtaking, false, false);
    }
}

void ScoreModeRankUpLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Replies to other requests are ignored, so they cannot move the screen on.
    if (apiPath != reqpath::ConfigScoreModeOvertaking::overtaking) return;
    if (_notice && _notice->getResultCode() != 0) {
        // The button stays off: the notice may have reached friends before the refusal, and
        // the screen can still be left by its back button.
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    // The player may have left already with "btn_back": one scene change only.
    if (getIsMovePage()) return;
    moveNextScene();
}
