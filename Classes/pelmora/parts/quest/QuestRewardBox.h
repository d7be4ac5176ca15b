#pragma once
// Showing a reward in the treasure box part for the screens that hand one out: the box of
// the reward's kind, its name and picture, centred in the window on the scene's root.
#include <string>

#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "engine/base/Value.h"

namespace questrewardbox {

// The part for a reward ("o", "i", "c"), named and centred, not yet shown. Null when the
// layout does not load.
QuestRoadBonus* create(const engine::ValueMap& reward, const std::string& name);
// Adds the part to the top-most ancestor of `owner`; once its timeline has ended the player
// may take the reward: `taken` runs and the part goes.
void attachAbove(QuestRoadBonus* part, engine::Node* owner, QuestRoadBonus::Callback taken);
// Both at once.
QuestRoadBonus* show(engine::Node* owner, const engine::ValueMap& reward, const std::string& name,
                     QuestRoadBonus::Callback taken);
// Made and added like show, but the player may take the reward at once while its
// "Default Timeline" plays from the start.
QuestRoadBonus* showTakeable(engine::Node* owner, const engine::ValueMap& reward, const std::string& name,
                             QuestRoadBonus::Callback taken);
// The first of `rewards` as a map; empty when it is none.
engine::ValueMap firstOf(const engine::ValueVector& rewards);
// Shows only the first of `rewards` (show, or showTakeable) and empties the list once the part
// stands: a treasure that cannot be read keeps the list for a later pass. Null when not shown.
QuestRoadBonus* showFirstOf(engine::Node* owner, engine::ValueVector& rewards, const std::string& name,
                            QuestRoadBonus::Callback taken, bool takeable = false);

} // namespace questrewardbox
