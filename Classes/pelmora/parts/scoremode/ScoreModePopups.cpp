/*
 * Fills the score mode's popups from the game state and the data tables. Most do it in
 * setDispData, which the base class calls on entering; the daily mission instead takes two flags
 * from its opener. Reward entries are maps whose "o" picks the picture and the wording, with "i"
 * as the id and "c" as the count. The high-score animation also holds back its buttons: it sets
 * the page-move flag on entering and clears it when the inner part's timeline reports its end.
 */
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/TBeginnerLessonDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/data/quest/MScoremodeMissionDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"

namespace {

using cnlang::lang;

std::string comma(long long value) {
    return PartsBaseObj::longToStringWithComma(value, false);
}

// Layout members are numbered from 1: slot("txt_score", 2) gives "txt_score2".
std::string slot(const char* member, int k) {
    return std::string(member) + std::to_string(k);
}

} // namespace

// ---- orb recovery

void ScoreModeOrbCurePopup::setDispData() {
    const TCoin& coin = TCoinDao::selectById(scoremode::myAccountId());
    setText("txt_content", PelmoraFormat::format(lang("02463"), comma(coin.total())));
}

// ---- weekly result

const char* ScoreModeHighScorePopup::tierImage(std::int64_t p) {
    // For whole numbers each bound is the round figure itself: 3000000 gets the first image,
    // 2999999 falls through to the second, and 499999 gets none. The order matters, since a high
    // amount passes the lower tests too.
    if (p > 2999999) return "images/effect/efe_00273.png";
    if (p > 1999999) return "images/effect/efe_00272.png";
    if (p > 999999) return "images/effect/efe_00271.png";
    if (p >= 500000) return "images/effect/efe_00270.png";
    return nullptr;
}

std::string ScoreModeHighScorePopup::rewardText(const engine::ValueMap& reward) {
    const std::int64_t id = getDataLL(reward, "i");
    const long long count = scoremode::rewardCount(reward);
    // Kinds 3 and 6 share one wording, and an unknown kind gives an empty string. setDispData
    // tests the same kinds before it asks for a label, so a new kind has to be added here, in its
    // image switch and in that test.
    switch (getDataInt(reward, "o")) {
    case 1:
        return PelmoraFormat::format(lang("02456"), MCardDao::selectById(id).name, count);
    case 2: {
        const MItem& item = scoremode::validItem(id);
        const char* suffix = item.itemType == 0 || item.itemType == 22 ? "02454" : "02453";
        return item.itemName + std::to_string(count) + lang(suffix);
    }
    case 3:
    case 6:
        return PelmoraFormat::format(lang("02452"), count);
    case 5:
        return PelmoraFormat::format(lang("02455"), count);
    case 8:
        return comma(count) + "pt";
    case 9:
        return PelmoraFormat::format(lang("02451"), count);
    case 999:
        return CCINIParserManager::getInstance()->getCNLang("10325", "1", std::to_string(count).c_str());
    default:
        return {};
    }
}

void ScoreModeHighScorePopup::setDispData() {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    setText("txt_num", comma(state->getWeeklyProgressAmount()));
    const MScoremodeMission& mission = MScoremodeMissionDao::selectById(state->getWeeklyMissionId());
    if (const char* tier = tierImage(mission.passingAmount)) {
        setNodeVisible("node_score_img", true);
        setImg("img_score_base", tier);
        setImg("img_score_effect", tier);
    } else {
        setNodeVisible("node_score_img", false);
    }

    const engine::ValueVector rewards = state->getWeeklyRewardList();
    const std::size_t n = rewards.size();
    if (n == 0) return;
    if (n == 1) {
        setNodePosition("node_item1", getNodePositionX("node_item2"), getNodePositionY("node_item2"));
        for (const char* hidden : {"node_item2", "node_item3", "txt_item2", "txt_item3"})
            setNodeVisible(hidden, false);
    } else if (n == 2) {
        // All three positions are read before any node moves, since both new ones depend on x2.
        // Two rewards stand at the midpoints between the slots: with x at 0, 100 and 200 they go
        // to 50 and 150.
        const float x1 = getNodePositionX("node_item1");
        const float x2 = getNodePositionX("node_item2");
        const float x3 = getNodePositionX("node_item3");
        setNodePositionX("node_item1", (x1 + x2) * 0.5f);
        setNodePositionX("node_item2", (x2 + x3) * 0.5f);
        setNodeVisible("node_item3", false);
        setNodeVisible("txt_item3", false);
    }
    // Rewards past the third have no slot and are not shown. An entry that is not a map is skipped
    // but still counts towards the arrangement chosen above.
    for (std::size_t k = 1; k <= std::min<std::size_t>(n, 3); ++k) {
        const engine::Value& v = rewards[k - 1];
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& reward = v.asValueMap();
        const int i = static_cast<int>(k);
        const int kind = getDataInt(reward, "o");
        const std::string image = slot("img_item", i);
        const std::string label = slot("txt_item", i);
        switch (kind) {
        case 1:
            setImg(image, PelmoraResourceUtil::getCardImagePath(getDataLL(reward, "i"), 1));
            break;
        case 2:
            setImg(image, resourcenames::join("images/ui/",
                                              scoremode::validItem(getDataLL(reward, "i")).itemImageId));
            break;
        case 3:
        case 6:
            setImg(image, "images/ui/ite_90000002.png");
            break;
        case 5:
        case 999:
            setImg(image, "images/ui/ite_90000001.png");
            break;
        case 8:
            setImg(image, "images/ui/ite_90000006.png");
            break;
        case 9:
            setImg(image, "images/ui/ite_90000003.png");
            break;
        default:
            break;
        }
        if (kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 8 || kind == 9 ||
            kind == 999)
            setText(label, rewardText(reward));
        // The image fills its slot exactly.
        auto* sprite = getObjectAs<engine::Sprite>(image);
        engine::Node* holder = getObject((slot("node_item", i)).c_str());
        // Width and height are scaled apart, so the picture's proportions may change: a 200 by 50
        // texture in a 100 by 100 holder gets 0.5 and 2. The size test keeps an empty texture from
        // causing a division by zero.
        if (sprite && holder && sprite->getTexture()) {
            const engine::Size texture = sprite->getTexture()->getContentSize();
            if (texture.width > 0 && texture.height > 0) {
                sprite->setScaleX(holder->getContentSize().width / texture.width);
                sprite->setScaleY(holder->getContentSize().height / texture.height);
            }
        }
    }
}

// ---- play history

void ScoreModePlayHistoryPopup::setDispData() {
    const std::int64_t me = scoremode::myAccountId();
    const engine::ValueVector rows = ConfigScoreMode::getInstance()->getFriendRankingList();
    // When the player has no row in the friend ranking, name, title and leader stay as the layout
    // has them. The row points into rows, which therefore has to outlive it.
    if (const engine::ValueMap* row = scoremode::findRow(rows, me)) {
        setText("txt_name", getDataStr(*row, "nickName"));
        // Ranking rows carry the title as "titleId"; older replies named it "title".
        const int titleId = row->count("titleId") ? getDataInt(*row, "titleId") : getDataInt(*row, "title");
        setText("txt_title", MTitleDao::selectById(titleId).titleName.str());
        setImg("img_prince", PelmoraResourceUtil::getCardImagePath(getDataLL(*row, "leaderCardId"), 1));
    }
    std::vector<MScoremode> stages;
    auto [it, end] = MScoremodeDao::selectAll();
    for (; it != end; ++it)
        stages.push_back(it->second);
    // First by id, then by difficulty with a stable sort, so that stages of equal difficulty keep
    // their id order. Ids 1, 2 and 3 with difficulties 1, 2 and 2 come out as 2, 3, 1. A plain
    // sort in the second step could mix the ties.
    std::sort(stages.begin(), stages.end(),
              [](const MScoremode& a, const MScoremode& b) { return a.scoremodeId < b.scoremodeId; });
    std::stable_sort(stages.begin(), stages.end(),
                     [](const MScoremode& a, const MScoremode& b) { return a.difficulty > b.difficulty; });
    int k = 1;
    for (const MScoremode& stage : stages) {
        // Both figures come from the same record table and differ only in the score type: 0 for
        // the best score, 2 for the plays. The labels are numbered by sorted position, not by
        // stage id.
        const auto& best =
            TScoremodeRecodeDao::selectById(me, stage.scoremodeId, ScoreType{0}, TermType{0}).scoreParam;
        const auto& plays =
            TScoremodeRecodeDao::selectById(me, stage.scoremodeId, ScoreType{2}, TermType{0}).scoreParam;
        setText(slot("txt_score", k), comma(best));
        setText(slot("txt_play", k), comma(plays));
        ++k;
    }
}

// ---- daily mission

void ScoreModeDairyMissonPopup::setDispData(bool cleared, bool fromPlay) {
    // This overload does not replace the empty setDispData() that onEnter calls, so that call
    // leaves the texts set here alone.
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    setText("txt_missioin", state->getMissionText());
    engine::ValueVector rewards;
    if (cleared) {
        setText("txt_title", lang("02450"));
        if (TBeginnerLessonDao::selectById(scoremode::myAccountId()).lessonStatus == 2) {
            setNodeVisible("node_mission", true);
            setNodeVisible("label_present", false);
            setNodeVisible("node_center", false);
        } else {
            setNodeVisible("label_present", true);
        }
        rewards = fromPlay ? state->getMissionClearRewardListStart() : state->getMissionClearRewardList();
    } else {
        rewards = state->getMissionRewardList();
    }
    // Only the first reward is shown. An empty list or an entry that is not a map gives null, on
    // which setRewardImage hides the picture and the count, and the count text becomes "x0".
    const engine::ValueMap* first = !rewards.empty() && rewards[0].getType() == engine::Value::Type::MAP
                                        ? &rewards[0].asValueMap()
                                        : nullptr;
    scoremode::setRewardImage(*this, first);
    setText("txt_num", "x" + comma(first ? getDataLL(*first, "c") : 0));
}

// ---- high-score animation

void ScoreModeHighScoreAnim::onEnter() {
    ScoreModePopup::onEnter();
    // btnEvent ignores every press while this flag is set, so no button can close the popup until
    // the animation has ended.
    setIsMovePage(true);
    setNodeVisible("ccb_highScore", false);
    setNodeVisible("node_left", false);
    setNodeVisible("node_right", false);
    if (auto* inner = getObjectAs<PartsBase>("ccb_highScore")) inner->setNodeVisible("txt_notice", false);
}

void ScoreModeHighScoreAnim::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    auto* inner = getObjectAs<PartsBase>("ccb_highScore");
    if (!inner) return;
    if (engine::LayoutAnimationManager* manager = inner->getAnimationManager()) {
        // The popup becomes the inner part's delegate before the timeline starts, so the end of
        // that timeline arrives in completedAnimationSequenceNamed below.
        manager->setDelegate(this);
        manager->runAnimationsForSequenceNamed("Default Timeline");
    }
    inner->setVisible(true);
}

void ScoreModeHighScoreAnim::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::strcmp(sequence, "end") == 0) {
        // Removal may drop the last reference to the popup, so nothing may touch its members
        // afterwards.
        removeFromParentAndCleanup(true);
        return;
    }
    // Any name other than "end", null included, is taken as the end of the score animation and
    // unlocks the buttons.
    setIsMovePage(false);
    setNodeVisible("node_left", true);
    setNodeVisible("node_right", true);
    if (auto* inner = getObjectAs<PartsBase>("ccb_highScore")) inner->setNodeVisible("txt_notice", true);
}
