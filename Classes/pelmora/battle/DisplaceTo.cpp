/*
 * Moves a RenderEffectNode's displacement linearly to a target value over the action's duration.
 * startWithTarget reads the starting value, so each run begins from wherever the node is then.
 */
#include "Classes/pelmora/battle/DisplaceTo.h"

#include "Classes/pelmora/battle/RenderEffectNode.h"

DisplaceTo* DisplaceTo::create(float duration, float displacement) {
    auto* action = new DisplaceTo();
    if (!action->initWithDuration(duration, displacement)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool DisplaceTo::initWithDuration(float duration, float displacement) {
    _displacement = displacement;
    return ActionInterval::initWithDuration(duration);
}

DisplaceTo* DisplaceTo::clone() const {
    return create(_duration, _displacement);
}

void DisplaceTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* node = dynamic_cast<RenderEffectNode*>(target)) _start = node->getDisplace();
}

// From 10 to a target of 2, t = 0.25 gives 8.
void DisplaceTo::update(float t) {
    if (auto* node = dynamic_cast<RenderEffectNode*>(_target))
        node->setDisplace(_start + (_displacement - _start) * t);
}
