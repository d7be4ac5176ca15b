#pragma once

#include "Classes/pelmora/data/card/CardTypes.h"
// What the room's overlays share: the prince's picture fading in, his line revealed
// character by character with the player's name put in, and the one-time hand-over of an
// overlay's outcome to its opener.
#include <functional>
#include <string>

#include "engine/math/Geometry.h"

#include "engine/layout/LayoutInterfaces.h"

class EmotionalPrince;
class PartsBaseObj;

namespace hideoutmessage {

constexpr CardViewSituationType kPictureSituation = CardViewSituationType(3000);

// Under "_princeNode"; null when the picture cannot be made.
EmotionalPrince* createPrincePicture(PartsBaseObj& layout, int faceId);
// Under "_messageNode"; nothing without that member.
void createMessageLine(PartsBaseObj& layout, const std::string& line);
// Black and transparent to white and shown over 0.4 s, then `then`.
void fadeIn(engine::Node* picture, std::function<void()> then);
// Runs the callback once: it is cleared first and, with `remove`, the layer leaves its
// parent before the call (which may free it; it goes at the end of the frame).
void handOver(std::function<void()>& callback, engine::Node* layer, bool remove);

// "pressedDecision:" and "pressedCancel:" of an overlay that is the target.
engine::SEL_CCControlHandler twoButtons(engine::Ref* target, engine::Ref* self, const char* name,
                                        engine::SEL_CCControlHandler decision,
                                        engine::SEL_CCControlHandler cancel);

} // namespace hideoutmessage
