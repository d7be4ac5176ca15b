#pragma once
// The prince earned by a full pickup gauge, shared by the screens that show the gauge after
// a draw (the result list and the prince detail).
#include <functional>

#include "engine/base/Value.h"

class MPickupCustomGacha;
class PickupCustomGachaPopup;
namespace engine {
class Node;
}

namespace pickupdecision {

constexpr const char* kGetPopupName = "pickup-custom-gacha-get";

// The popup naming the earned prince of the pickup state `pickup` (its gacha row `row`), over
// `screen` and centred on it; both of its answers run `decide`. Null when the popup cannot be read.
PickupCustomGachaPopup* openGetPopup(engine::Node* screen, const engine::ValueMap& pickup,
                                     const MPickupCustomGacha& row, const std::function<void()>& decide);

// Shows the prince at once when the server has decided it (the result list then holds it);
// else the player chooses it on scene 232 and the gacha's pickup state is emptied.
void decide(const engine::ValueMap& pickup, const MPickupCustomGacha& row);

} // namespace pickupdecision
