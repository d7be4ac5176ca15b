/*
 * Asks for the rewards of the event in planEventId, paired with the still that ConfigEvent holds,
 * and copies the reply into the fields here. When puzzlereply::resultOf gives null, the earlier
 * data stays untouched.
 */
#include "Classes/pelmora/Config/ConfigPuzzleMissionReward.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/PuzzleMissionReplies.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

engine::ValueMap ConfigPuzzleMissionReward::putBack() {
    // The still is always the current event's, whatever still the screen shows.
    return {{"eventId", engine::Value(std::to_string(planEventId))},
            {"puzzleEventStillId", engine::Value(ConfigEvent::getInstance()->getPuzzleEventStillId())}};
}

void ConfigPuzzleMissionReward::setup(const engine::ValueMap& reply) {
    const engine::ValueMap* result = puzzlereply::resultOf(*this, reply);
    if (!result) return;
    using puzzlereply::has;
    // Both lists are assigned without a presence test, so the previous reply's rows never linger;
    // the values below keep theirs when their key is absent.
    rewardList = R::getDataVec(*result, "rewardList");
    missionRewardList = R::getDataVec(*result, "missionRewardList");
    if (has(*result, "requirePieceCount")) requirePieceCount = R::getDataInt(*result, "requirePieceCount");
    if (!has(*result, "stillInfo")) return;
    const engine::ValueMap& still = R::getDataMap(*result, "stillInfo");
    if (has(still, "stillStatusDtoList")) stillStatusDtoList = R::getDataVec(still, "stillStatusDtoList");
    if (has(still, "selectedStillId")) selectedStillId = R::getDataInt(still, "selectedStillId");
}
