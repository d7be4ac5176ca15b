// The score mode's part of the battle start and finish replies: mission rewards, title
// rewards, the received item, the high score and the score-mode state.
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/utils/Saturate.h"

#include <algorithm>

using engine::ValueMap;
using namespace questreply;

void ConfigQuest::applyScoreModeStart(const ValueMap& reply, const ValueMap& result) {
    ConfigScoreMode* mode = ConfigScoreMode::getInstance();
    if (has(result, "missionRewardList"))
        mode->setMissionClearRewardListStart(getVec(result, "missionRewardList"));
    mode->update(reply);
}

void ConfigQuest::applyScoreModeResult(const ValueMap& reply, const ValueMap& result) {
    ConfigScoreMode* mode = ConfigScoreMode::getInstance();
    // A start list the battle start set stays.
    if (has(result, "missionRewardList") && mode->getMissionClearRewardListStart().empty())
        mode->setMissionClearRewardListStart(getVec(result, "missionRewardList"));
    // Only this battle's titles: a reply without any leaves none of the battle before.
    titleRewardList =
        has(result, "titleRewardList") ? getVec(result, "titleRewardList") : engine::ValueVector{};
    titlePaint = has(result, "titlePaint") ? getInt(result, "titlePaint") : 0;
    receivedItemId = has(result, "receivedItemId") ? getLL(result, "receivedItemId") : 0;
    receivedItemCount = has(result, "receivedItemCount") ? getInt(result, "receivedItemCount") : 0;
    if (receivedItemId > 0 && receivedItemCount != 0) {
        TUserItem item = TUserItemDao::selectById(me(), receivedItemId);
        item.accountId = me();
        item.itemId = receivedItemId;
        saturate::addTo(item.num, receivedItemCount);
        // A negative count takes items away: never below none held, nor an unowned item stored
        // with a negative count.
        item.num = std::max(0, item.num);
        TUserItemDao::updateEntity(item);
    }
    isHighScore = getLL(result, "scoreReviced") > ConfigScoreMode::getWeekHighScore();
    scoremodeAccountDto = getMap(result, "ScoremodeAccountDto");
    mode->update(reply);
}
