/*
 * Fills the title-up animation with the player's prince, new title and reward, and holds the
 * screen until it has played. onEnter reads the player's row of the friend ranking and the title
 * rewards, then locks input and hides the back button's node. completedAnimationSequenceNamed
 * undoes both, after which the back button leads to the score-mode top.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleUpLayer.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusViewNode.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "engine/2d/Sprite.h"

namespace {

// The player's own row of the friend ranking, or null.
const engine::ValueMap* myRow() {
    return scoremode::findRow(ConfigScoreMode::getInstance()->getFriendRankingList(),
                              scoremode::myAccountId());
}

// The chosen style wins over the leader card. Style 200 with leader 100 gives 200; a style that is
// missing or 0 gives 100.
std::int64_t princeOfRow(const engine::ValueMap& row) {
    const long long style = PartsBaseObj::getDataLL(row, "princeStyleId");
    return row.count("princeStyleId") && style != 0 ? style : PartsBaseObj::getDataLL(row, "leaderCardId");
}

} // namespace

ScoreModeTitleUpLayer* ScoreModeTitleUpLayer::create() {
    auto* layer = new ScoreModeTitleUpLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Holds at most one id, and is empty when the player has no row in the ranking.
std::vector<std::int64_t> ScoreModeTitleUpLayer::princesToShow() {
    if (const engine::ValueMap* row = myRow()) return {princeOfRow(*row)};
    return {};
}

void ScoreModeTitleUpLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Stays set until completedAnimationSequenceNamed clears it.
    setIsMovePage(true);
    setNodeVisible("ccb_titleUp", false);
    PartsBase* part = anim();
    if (const engine::ValueMap* row = myRow()) {
        if (MCardDao::isById(getDataLL(*row, "leaderCardId"))) setPrince("img_prince1", princeOfRow(*row));
        const engine::ValueVector rewards = ConfigQuest::getInstance()->getTitleRewardList();
        // The reward list may be empty or hold something other than a map; the title text and item
        // images then stay as the layout has them. Only the first reward is shown.
        if (part && !rewards.empty() && rewards[0].getType() == engine::Value::Type::MAP) {
            const engine::ValueMap& first = rewards[0].asValueMap();
            part->setText("txt_title", MTitleDao::selectById(
                                           getDataInt(ConfigScoreMode::getInstance()->getUser(), "titleId"))
                                           .titleName.str());
            const std::string image = PelmoraResourceUtil::getObjectImagePath(
                static_cast<GameObjectType>(getDataInt(first, "o")), getDataLL(first, "i"));
            part->setImg("img_item1", image);
            part->setImg("img_item2", image);
            if (auto* bonus = dynamic_cast<LogInBonusWaitNode*>(part->getObject("ccb_bonus")))
                if (engine::Sprite* sprite = bonus->getItemSprite()) part->setImg(sprite, image.c_str());
        }
    }
    setNodeVisible("node_back", false);
    if (part) part->setNodeVisible("txt_notice", false);
}

// Puts a prince on the named sprite of the animation part. Without the part or the sprite it
// returns early and leaves the background as it was.
void ScoreModeTitleUpLayer::setPrince(const std::string& spriteName, std::int64_t cardId) {
    PartsBase* part = anim();
    auto* sprite = part ? dynamic_cast<engine::Sprite*>(part->getObject(spriteName.c_str())) : nullptr;
    if (!sprite) return;
    part->setImg(sprite, "images/ui/btn_00023.png");
    // The prince becomes a child of this sprite and would inherit its scale, so the layout's scale
    // is reset to 1.
    sprite->setScale(1);
    EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(1502));
    if (prince) {
        prince->setTextureScale(0.5f);
        prince->setCardId(static_cast<long>(cardId));
        prince->setFaceId(1);
        prince->reload();
        prince->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The factor 0.5 is the one given to setTextureScale above; change the two together.
        prince->setScale(PrinceImageUtil::getImageScale(cardId, CardViewSituationType(1502), 0.5f));
        prince->startBlinking();
        sprite->addChild(prince);
    }
    setNodeVisible("node_bk_background",
                   PrinceImageUtil::getBlackBackgroundFlg(cardId, CardViewSituationType(1502)) == 1);
}

// The name of the sequence is not looked at, so the end of any sequence unlocks the screen.
void ScoreModeTitleUpLayer::completedAnimationSequenceNamed(const char*) {
    setIsMovePage(false);
    setNodeVisible("node_back", true);
}

void ScoreModeTitleUpLayer::pressed(const std::string& name) {
    if (name == "btn_back") changeOnce(SCENE_SCORE_MODE_TOP);
}
