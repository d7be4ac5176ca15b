#pragma once
// What the hideout's popups with the current prince in them share: his figure in the
// "_spineNode", his reactions to the timeline's trigger nodes, and the close that leaves
// the parent before the owner's callback runs.
#include <functional>

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

namespace engine {
class Node;
}

namespace hideoutpopup {

// The current prince's figure in `spineNode` (nothing without one), in place of `view`.
void placeCurrentPrince(engine::Node* spineNode, HideoutUICharacterViewController*& view);
// The figure in `view` (read when the trigger fires) plays what the trigger asks.
void reactThroughTrigger(PelmoraTriggerNode* trigger, HideoutUICharacterViewController* const& view);
// The parent may hold the last reference: the popup goes at the end of the frame, then the
// callback (may be empty) runs.
void leaveThenCall(engine::Node* popup, std::function<void()> callback);

} // namespace hideoutpopup
