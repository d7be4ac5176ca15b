// What automatic play asks of the battle beyond the chain of a touch: a flick taken as
// one straight chain.
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"

// Answers whether a flick may erase a line, and takes the pieces of such a flick over as the
// current selection.
bool QuestBattleChain::isActiveFlick() const {
    return getConfig() && getConfig()->isEraseLineByFlick();
}

void QuestBattleChain::selectFlickPiece(const std::vector<PeaceView*>& pieces, SkillFlickState flickState,
                                        const engine::Vec2& start, const engine::Vec2& end) {
    _selectedPeaceList.assign(pieces.begin(), pieces.end());
    // The front piece stands as the last selected one; an empty list clears it to null and empties
    // the selection, while the flick's state and line are still stored.
    _lastSelectedPeace = pieces.empty() ? nullptr : pieces.front();
    _flickState = flickState;
    _flickLineStart = start;
    _flickLineEnd = end;
}
