#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "engine/actions/Action.h"
#include "engine/actions/ActionInterval.h"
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

// --- manager ---

ActionManager::Entry* ActionManager::makeEntry() {
    return new (PoolAllocator<Entry>().allocate(1)) Entry();
}

void ActionManager::dropEntry(Entry* e) {
    e->~Entry();
    PoolAllocator<Entry>().deallocate(e, 1);
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    compact();
    for (Entry* e : _order)
        dropEntry(e);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    bool added = false;
    Entry*& place = _targets.findOrAdd(target, &added)->entry;
    if (!place) {
        place = makeEntry();
        place->target = target;
        place->paused = paused;
        _order.push_back(place);
        if (target->_actionManager == this) target->_hasActionEntry = true;
    }
    Entry& e = *place;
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
    // A release may run a destructor that removes actions in turn: entries are only
    // dropped once the walk is over.
    ++_updating;
    const std::size_t targets = _order.size();
    for (std::size_t t = 0; t < targets; ++t) {
        Entry& e = *_order[t];
        for (std::size_t i = 0; i < e.actions.size(); ++i)
            removeSlot(e, i);
    }
    --_updating;
    if (!_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = entryOf(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        removeSlot(*e, i);
    if (!_updating) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* e = entryOf(action->getOriginalTarget());
    if (!e) return;
    auto& v = e->actions;
    auto pos = std::find(v.begin(), v.end(), action);
    if (pos == v.end()) return;
    removeSlot(*e, static_cast<std::size_t>(pos - v.begin()));
    if (!_updating) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = entryOf(target);
    if (!e) return;
    auto& v = e->actions;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] && v[i]->getTag() == tag) {
            removeSlot(*e, i);
            break;
        }
    }
    if (!_updating) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = entryOf(target);
    if (!e) return;
    auto& v = e->actions;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] && v[i]->getTag() == tag) removeSlot(*e, i);
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* e = entryOf(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* e = entryOf(target);
    if (!e) return 0;
    return static_cast<std::size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const Entry* e : _order)
        for (Action* a : e->actions)
            if (a) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = entryOf(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = entryOf(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    const Entry* e = entryOf(target);
    return e && e->paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (Entry* e : _order) {
        if (e->paused || !e->target) continue;
        e->paused = true;
        paused.push_back(e->target);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* target : targets)
        resumeTarget(target);
}

namespace {
constexpr std::size_t kFetchAheadTargets = 256;
constexpr std::size_t kEntriesAhead = 8;
constexpr std::size_t kTargetsAhead = 4;
} // namespace

void ActionManager::update(float dt) {
    if (_gone && !_updating) purgeGone();
    ++_updating;
    // Targets and actions added during this pass start stepping next frame. Nothing
    // is erased before compact(), so the entries and their slots stay put meanwhile
    // (an action list may grow and move, hence the index).
    auto stepTarget = [this, dt](Entry& e) {
        if (e.paused) return;
        const std::size_t count = e.actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            Action* a = e.actions[i];
            if (!a) continue;
            // Many sequences wait out a delay: such a step changes nothing, and is never the last.
            if (a->_sequence && static_cast<Sequence*>(a)->stepQuietly(dt)) continue;
            a->retain(); // a step may remove the action, or the node's last reference
            bool done;
            if (a->_sequence) {
                auto* s = static_cast<Sequence*>(a);
                s->Sequence::step(dt);
                done = e.actions[i] == a && s->Sequence::isDone();
            } else {
                a->step(dt);
                done = e.actions[i] == a && a->isDone();
            }
            if (done) {
                a->stop();
                removeSlot(e, i);
            }
            a->release();
        }
    };
    const std::size_t targets = _order.size();
    // Many targets lie scattered beyond the caches: those of the entries a few steps on are
    // fetched meanwhile, with their first action (the list only grows during the pass).
    // The last few entries fetch nothing: they are stepped by a loop of their own.
    const std::size_t fetchUntil = targets >= kFetchAheadTargets ? targets - kEntriesAhead : 0;
    std::size_t t = 0;
    for (; t < fetchUntil; ++t) {
        __builtin_prefetch(_order[t + kEntriesAhead]);
        // The node's first line and its position, which most steps move.
        const Entry& next = *_order[t + kTargetsAhead];
        __builtin_prefetch(next.target);
        __builtin_prefetch(&next.target->getPosition());
        if (!next.actions.empty()) __builtin_prefetch(next.actions[0]);
        stepTarget(*_order[t]);
    }
    for (; t < targets; ++t)
        stepTarget(*_order[t]);
    --_updating;
    if (!_updating) compact();
}

void ActionManager::compact() {
    if (_holed.empty()) return;
    std::size_t emptied = 0;
    Entry* last = nullptr;
    for (Entry* e : _holed) {
        e->hasHoles = false;
        e->actions.removeNulls();
        if (e->actions.empty()) {
            ++emptied;
            last = e;
        }
    }
    _holed.clear();
    if (!emptied) return;
    // Targets are released last, once the lists are whole again: a release may run
    // a destructor that comes back here.
    // The list borrows the storage of earlier passes; a release may run a pass of its own.
    std::vector<Node*> released;
    released.swap(_releaseScratch);
    auto letGo = [&](Entry* e) {
        if (e->retainedTarget) released.push_back(e->target);
        if (e->target->_actionManager == this) e->target->_hasActionEntry = false;
        _targets.erase(e->target);
    };
    if (emptied == 1) {
        // One target leaving, as when a node stops its actions, leaves its entry in the order
        // list until the next pass over it: a tree stopping all its nodes' actions one by
        // one then costs one pass, not one for every node.
        letGo(last);
        last->target = nullptr;
        ++_gone;
        if (_gone > _order.size() / 2) purgeGone();
    } else {
        _order.erase(std::remove_if(_order.begin(), _order.end(),
                                    [&](Entry* e) {
                                        if (e->target) {
                                            if (!e->actions.empty()) return false;
                                            letGo(e);
                                        }
                                        dropEntry(e);
                                        return true;
                                    }),
                     _order.end());
        _gone = 0;
    }
    for (Node* n : released)
        n->release();
    released.clear();
    if (released.capacity() > _releaseScratch.capacity()) _releaseScratch.swap(released);
}

void ActionManager::purgeGone() {
    _order.erase(std::remove_if(_order.begin(), _order.end(),
                                [](Entry* e) {
                                    if (e->target) return false;
                                    dropEntry(e);
                                    return true;
                                }),
                 _order.end());
    _gone = 0;
}

} // namespace engine
