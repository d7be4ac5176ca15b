#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    compact();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto it = _targets.find(target);
    if (it == _targets.end()) {
        it = _targets.emplace(target, Entry{}).first;
        it->second.paused = paused;
        _order.push_back(target);
    }
    Entry& e = it->second;
    if (!e.retainedTarget) {
        target->retain();
        e.retainedTarget = true;
    }
    if (std::find(e.actions.begin(), e.actions.end(), action) != e.actions.end()) return;
    action->retain();
    e.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Entry& e, std::size_t index) {
    Action* a = e.actions[index];
    if (!a) return;
    e.actions[index] = nullptr;
    _dirty = true;
    a->release();
}

void ActionManager::removeAllActions() {
    for (auto& [target, e] : _targets)
        for (std::size_t i = 0; i < e.actions.size(); ++i)
            removeSlot(e, i);
    if (!_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    for (std::size_t i = 0; i < it->second.actions.size(); ++i)
        removeSlot(it->second, i);
    if (!_updating) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    auto& v = it->second.actions;
    auto pos = std::find(v.begin(), v.end(), action);
    if (pos == v.end()) return;
    removeSlot(it->second, static_cast<std::size_t>(pos - v.begin()));
    if (!_updating) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    auto& v = it->second.actions;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] && v[i]->getTag() == tag) {
            removeSlot(it->second, i);
            break;
        }
    }
    if (!_updating) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    auto& v = it->second.actions;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] && v[i]->getTag() == tag) removeSlot(it->second, i);
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = _targets.find(const_cast<Node*>(target));
    if (it == _targets.end()) return nullptr;
    for (Action* a : it->second.actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = _targets.find(const_cast<Node*>(target));
    if (it == _targets.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.actions.begin(), it->second.actions.end(), [](Action* a) { return a; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (auto& [target, e] : _targets)
        for (Action* a : e.actions)
            if (a) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second.paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (Node* target : _order) {
        auto it = _targets.find(target);
        if (it == _targets.end() || it->second.paused) continue;
        it->second.paused = true;
        paused.push_back(target);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* target : targets)
        resumeTarget(target);
}

void ActionManager::update(float dt) {
    _updating = true;
    // Targets and actions added during this pass start stepping next frame.
    std::vector<Node*> order = _order;
    for (Node* target : order) {
        auto it = _targets.find(target);
        if (it == _targets.end() || it->second.paused) continue;
        std::size_t count = it->second.actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            it = _targets.find(target);
            if (it == _targets.end()) break;
            Action* a = it->second.actions[i];
            if (!a) continue;
            a->retain(); // a step may remove the action, or the node's last reference
            a->step(dt);
            it = _targets.find(target);
            if (it != _targets.end() && i < it->second.actions.size() && it->second.actions[i] == a &&
                a->isDone()) {
                a->stop();
                removeSlot(it->second, i);
            }
            a->release();
        }
    }
    _updating = false;
    compact();
}

void ActionManager::compact() {
    if (!_dirty) return;
    _dirty = false;
    std::vector<Node*> released;
    for (auto it = _targets.begin(); it != _targets.end();) {
        auto& v = it->second.actions;
        v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        if (v.empty()) {
            if (it->second.retainedTarget) released.push_back(it->first);
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
    _order.erase(std::remove_if(_order.begin(), _order.end(),
                                [this](Node* n) { return _targets.find(n) == _targets.end(); }),
                 _order.end());
    for (Node* n : released)
        n->release();
}

} // namespace engine
