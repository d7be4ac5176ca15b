/*
 * Fills one reward cell from a badge reward and its rank. The crowns and the clear mark follow the
 * signed-in account's stored badge status, the image and texts come from the reward's object type
 * and id, and the condition texts are looked up by badge id.
 */
#include "Classes/pelmora/parts/quest/ScoreAttackRewardCell.h"

#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/parts/quest/QuestScoreBadgePopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
constexpr int kObjectTypeMemoryPiece = 16;
constexpr float kPieceScale = 0.64f;
} // namespace

ScoreAttackRewardCell* ScoreAttackRewardCell::create() {
    return engine::createAutoreleased<ScoreAttackRewardCell>();
}

void ScoreAttackRewardCell::setDispData(const QuestBadgeRewardDto& reward, int index) {
    // Layout crown groups count from 1: index 1 gives group 2, so crown_2 shows while crown_1 and
    // crown_3 hide.
    const int group = index + 1;
    for (int g = 1; g <= 3; ++g)
        setNodeVisible("crown_" + std::to_string(g), g == group);
    // Any status other than 0 counts as held.
    const bool held =
        TQuestGroupBadgeStatusDao::selectById(PlatformUtils::getAccountId<long long>(), reward.badgeId)
            .status != 0;
    // Group n has n crown images, all lit or all unlit together: index 2 sets ico_bdg_crown_3_1 to
    // ico_bdg_crown_3_3.
    for (int k = 1; k <= group; ++k)
        setImg("ico_bdg_crown_" + std::to_string(group) + "_" + std::to_string(k),
               held ? "images/ui/ico_bdg_crown_on.png" : "images/ui/ico_bdg_crown_off.png");
    setImg("item_img", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(reward.objectType),
                                                               reward.objectId));
    // Only memory pieces are rescaled: a material is drawn at 1.0, any other piece at 0.64.
    if (reward.objectType == kObjectTypeMemoryPiece) {
        const float scale =
            MemopiLogic::isMaterial(MMemoryPieceDao::selectById(reward.objectId)) ? 1.0f : kPieceScale;
        setNodeScale("item_img", scale, scale);
    }
    setText("item_name", scorebadge::rewardName(reward.objectType, reward.objectId));
    setText("item_num", scorebadge::rewardCount(reward.objectType, reward.objectId, reward.count));
    std::string condition, score;
    ScoreAttackLogic::getConditionalText(condition, score, reward.badgeId);
    setText("txt_conditions1", condition);
    setText("txt_conditions2", score);
    setNodeVisible("ico_clear", held);
}
