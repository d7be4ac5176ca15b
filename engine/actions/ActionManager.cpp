#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::ActionList::grow() {
    const std::uint32_t capacity = _capacity * 2;
    Action** data = PoolAllocator<Action*>().allocate(capacity);
    std::copy(begin(), end(), data);
    if (_data != _inline) PoolAllocator<Action*>().deallocate(_data, _capacity);
    _data = data;
    _capacity = capacity;
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    compact();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto [it, added] = _targets.try_emplace(target);
    if (added) {
        it->second.target = target;
        it->second.paused = paused;
        _order.push_back(&it->second);
        if (target->_actionManager == this) target->_hasActionEntry = true;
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
    if (!e.hasHoles) {
        e.hasHoles = true;
        _holed.push_back(&e);
    }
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
    for (Entry* e : _order) {
        if (e->paused) continue;
        e->paused = true;
        paused.push_back(e->target);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* target : targets)
        resumeTarget(target);
}

void ActionManager::update(float dt) {
    ++_updating;
    // Targets and actions added during this pass start stepping next frame. Nothing
    // is erased before compact(), so the entries and their slots stay put meanwhile
    // (an action list may grow and move, hence the index).
    const std::size_t targets = _order.size();
    for (std::size_t t = 0; t < targets; ++t) {
        Entry& e = *_order[t];
        if (e.paused) continue;
        const std::size_t count = e.actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            Action* a = e.actions[i];
            if (!a) continue;
            a->retain(); // a step may remove the action, or the node's last reference
            a->step(dt);
            if (e.actions[i] == a && a->isDone()) {
                a->stop();
                removeSlot(e, i);
            }
            a->release();
        }
    }
    --_updating;
    if (!_updating) compact();
}

void ActionManager::compact() {
    if (_holed.empty()) return;
    bool emptied = false;
    for (Entry* e : _holed) {
        e->hasHoles = false;
        e->actions.removeNulls();
        if (e->actions.empty()) emptied = true;
    }
    _holed.clear();
    if (!emptied) return;
    // Targets are released last, once the lists are whole again: a release may run
    // a destructor that comes back here.
    // The list borrows the storage of earlier passes; a release may run a pass of its own.
    std::vector<Node*> released;
    released.swap(_releaseScratch);
    _order.erase(std::remove_if(_order.begin(), _order.end(),
                                [&](Entry* e) {
                                    if (!e->actions.empty()) return false;
                                    if (e->retainedTarget) released.push_back(e->target);
                                    if (e->target->_actionManager == this) e->target->_hasActionEntry = false;
                                    _targets.erase(e->target);
                                    return true;
                                }),
                 _order.end());
    for (Node* n : released)
        n->release();
    released.clear();
    if (released.capacity() > _releaseScratch.capacity()) _releaseScratch.swap(released);
}

} // namespace engine
