// The step queue, the delays and the view events.
#include "Classes/pelmora/Scene/quest/QuestBattleQueue.h"

#include <algorithm>
#include <memory>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

void QuestBattleQueue::pushQueue(QueueStep step) {
    if (step) _actionQueue.push_back(std::move(step));
}

void QuestBattleQueue::executeQueue() {
    // An empty step is skipped, so one bad push cannot stall the turn.
    while (!_actionQueue.empty()) {
        QueueStep step = std::move(_actionQueue.front());
        _actionQueue.pop_front();
        if (!step) continue;
        auto called = std::make_shared<bool>(false);
        step([this, called] {
            if (*called) return true; // a step that calls twice would run the next one twice
            *called = true;
            executeQueue();
            return true;
        });
        return;
    }
}

void QuestBattleQueue::clearQueue() {
    _actionQueue.clear();
}

void QuestBattleQueue::execDelay(float seconds, Done done) {
    auto* node = engine::Node::create();
    screenLayer()->addChild(node);
    auto* wait = engine::DelayTime::create(std::max(0.0f, seconds));
    auto* call = engine::CallFunc::create([node, done] {
        if (done) done();
        node->removeFromParent();
    });
    node->runAction(engine::Sequence::create(wait, call, nullptr));
}

void QuestBattleQueue::postViewEvent(const std::string& name) {
    postCustomEvent("ViewEventEnd" + name);
}

void QuestBattleQueue::postCustomEvent(const std::string& fullName) {
    // Nothing while the scene is leaving: the controller would start a phase on a screen on its
    // way out.
    if (isLeavingScene()) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(fullName);
}
