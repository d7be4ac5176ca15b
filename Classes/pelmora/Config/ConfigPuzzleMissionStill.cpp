/*
 * Handles two requests with one setup: both refresh the stills and the selected id, and a change
 * goes on to the owned pieces. The current still and its pieces are written to ConfigEvent, where
 * ConfigPuzzleMissionReward::putBack picks up the still id.
 */
#include "Classes/pelmora/Config/ConfigPuzzleMissionStill.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/PuzzleMissionReplies.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

engine::ValueMap ConfigPuzzleMissionStill::putBack() {
    return {{"planEventId", engine::Value(std::to_string(planEventId))},
            {"puzzleEventStillId", engine::Value(puzzleEventStillId)}};
}

void ConfigPuzzleMissionStill::setup(const engine::ValueMap& reply) {
    const engine::ValueMap* result = puzzlereply::resultOf(*this, reply);
    if (!result) return;
    using puzzlereply::has;
    if (has(*result, "stillStatusDtoList")) stillStatusDtoList = R::getDataVec(*result, "stillStatusDtoList");
    if (has(*result, "selectedStillId")) selectedStillId = R::getDataInt(*result, "selectedStillId");
    ConfigEvent* event = ConfigEvent::getInstance();
    // The reply's id goes to the event; the member of the same name stays the still that was asked
    // for.
    if (has(*result, "puzzleEventStillId"))
        event->setPuzzleEventStillId(R::getDataInt(*result, "puzzleEventStillId"));
    // Only a change says which pieces the newly chosen still has; the top leaves them.
    if (getApiPath() != reqpath::ConfigPuzzleMissionStill::change) return;
    // The list sits one level down, under "l".
    if (has(*result, "ownedPiecesJson"))
        event->setOwnedPiecesVector(R::getDataVec(R::getDataMap(*result, "ownedPiecesJson"), "l"));
    else
        event->clearOwnedPiecesVector();
}
