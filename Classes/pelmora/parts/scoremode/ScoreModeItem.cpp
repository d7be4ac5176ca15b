/*
 * Shows one ranking row from the value map it is given. The border marker depends on neighbouring
 * rows, which a single item can't see, so borderOf() works it out from the whole list and the
 * result is passed to setDispData(). The item keeps a copy of its row and the heart status, so a
 * callback, which receives only the item, can read both back. updateHeartData() can also run alone
 * to change the heart button without redrawing the row.
 */
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

void ScoreModeItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    const std::string& name = button->getName();
    if (name == "btn_heart" && _onHeart)
        _onHeart(this);
    else if (name == "btn_score" && _onScore)
        _onScore(this);
}

void ScoreModeItem::updateHeartData(OrbSendableStatusType status) {
    _status = status;
    // Every status but ORB_SENDABLE gets the same second image. The button is not disabled here,
    // so a press still reaches the callback, which can read getOrbSendableStatus().
    setBtnimg("btn_heart", status == ORB_SENDABLE ? "images/ui/btn_00078.png" : "images/ui/btn_00123.png");
}

ScoreModeItem::DispType ScoreModeItem::borderOf(const engine::ValueVector& rows, std::size_t r) {
    // The last two rows never carry a marker: of 10 rows, index 7 is the last that can. Adding to
    // r instead of subtracting from the unsigned size keeps an empty or one-row list from wrapping
    // around.
    if (r + 2 >= rows.size()) return SCORE_BORDER_NONE;
    auto score = [&rows](std::size_t i) {
        // A row that is not a map counts as score 0, so it has no band and ends the band of the
        // row above it.
        return rows[i].getType() == engine::Value::Type::MAP ? getDataLL(rows[i].asValueMap(), "highScore")
                                                             : 0;
    };
    const long long s = score(r);
    long long threshold = 0;
    DispType candidate = SCORE_BORDER_NONE;
    if (s >= 3000000) {
        threshold = 3000000;
        candidate = SCORE_BORDER_3M;
    } else if (s >= 2000000) {
        threshold = 2000000;
        candidate = SCORE_BORDER_2M;
    } else if (s >= 1000000) {
        threshold = 1000000;
        candidate = SCORE_BORDER_1M;
    } else {
        return SCORE_BORDER_NONE;
    }
    // The row is marked when the next one falls below its band. 2900000 followed by 2100000 gives
    // no marker, as both are in the 2M band; 3200000 followed by 900000 gives the 3M marker alone,
    // though two more thresholds are crossed. This marks a band's last row when the list runs from
    // high to low.
    return score(r + 1) < threshold ? candidate : SCORE_BORDER_NONE;
}

void ScoreModeItem::setDispData(const engine::ValueMap& row, DispType border) {
    _row = row;
    setText("txt_name", getDataStr(row, "nickName"));
    setText("txt_title", MTitleDao::selectById(getDataInt(row, "titleId")).titleName.str());
    if (row.count("highScore")) {
        setText("txt_num", longToStringWithComma(getDataLL(row, "highScore"), false));
        // The score is masked only in a row that has no titleId and sets isHideScore; a row with a
        // titleId shows its number whatever the flag says.
        if (!row.count("titleId") && row.count("isHideScore") && getDataBool(row, "isHideScore"))
            setText("txt_num", "--");
        setNodeVisible("txt_num", true);
    } else {
        setNodeVisible("txt_num", false);
    }
    const long long style = getDataLL(row, "princeStyleId");
    const long long leader = getDataLL(row, "leaderCardId");
    // The portrait prefers the chosen style and falls back to the leader card when the style is 0.
    // Attribute and rarity further down come from the leader card in both cases.
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(style != 0 ? style : leader, 1));
    scoremode::setRank(*this, "img_rank", "txt_rank", getDataInt(row, "ranking"));

    setNodeVisible("node_heart", true);
    setNodeVisible("node_score", true);
    // The player's own row trades the heart for the score button and an animated background. It
    // skips updateHeartData(), so _status keeps its earlier value there.
    if (getDataLL(row, "accountId") == scoremode::myAccountId()) {
        setNodeVisible("node_heart", false);
        setNodeVisible("ccb_bg", true);
        if (auto* bg = getObjectAs<PartsBase>("ccb_bg")) {
            if (engine::LayoutAnimationManager* manager = bg->getAnimationManager())
                if (manager->hasSequenceNamed("Default Timeline"))
                    manager->runAnimationsForSequenceNamed("Default Timeline");
        }
    } else {
        setNodeVisible("node_score", false);
        setNodeVisible("ccb_bg", false);
        updateHeartData(static_cast<OrbSendableStatusType>(getDataInt(row, "orbSendableStatus")));
    }

    setNodeVisible("img_score", true);
    switch (border) {
    case SCORE_BORDER_3M:
        setImg("img_score", "images/ui/dec_00018.png");
        break;
    case SCORE_BORDER_2M:
        setImg("img_score", "images/ui/dec_00019.png");
        break;
    case SCORE_BORDER_1M:
        setImg("img_score", "images/ui/dec_00020.png");
        break;
    default:
        setNodeVisible("img_score", false);
        break;
    }
    setNodeVisible("img_limit_break", getDataBool(row, "isLove"));
    const int dearness = getDataInt(row, "dearnessLevel");
    setNodeVisible("_dearnessLevelLabel", dearness > 0);
    setText("_dearnessLevelLabel", std::to_string(dearness));

    const MCard& card = MCardDao::selectById(leader);
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    const bool limitBreak = getDataBool(row, "isLeaderLimitBreakMax");
    // Exactly one of the two star parts is visible, and the rarity is set on that one.
    setNodeVisible("ccb_rare", !limitBreak);
    setNodeVisible("ccb_limit_break_rare", limitBreak);
    if (auto* stars = getObjectAs<PrinceRarityStars>(limitBreak ? "ccb_limit_break_rare" : "ccb_rare"))
        stars->setRarity(card.rare);
}
