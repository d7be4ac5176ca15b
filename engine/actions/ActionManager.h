#pragma once
// Runs the actions of every node, one step per frame, in order of addition per
// target. Actions and their targets are retained while they run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/AddressIndex.h"
#include "engine/base/Ref.h"
#include "engine/base/SmallObjectPool.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;
    // Retains the action and its target; both are released when the action ends or goes.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;
    // Pauses every target that is not paused and returns them, to hand back to
    // resumeTargets later (targets gone by then are skipped).
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    void update(float dt);

private:
    // A target's actions in order of addition. Most targets run one or two at a time:
    // those sit in the entry itself, so a step reads the entry and then the action.
    class ActionList {
    public:
        ActionList() = default;
        ActionList(const ActionList&) = delete;
        ActionList& operator=(const ActionList&) = delete;
        ~ActionList() {
            if (_data != _inline) PoolAllocator<Action*>().deallocate(_data, _capacity);
        }
        std::size_t size() const { return _size; }
        bool empty() const { return _size == 0; }
        Action*& operator[](std::size_t i) { return _data[i]; }
        Action* const& operator[](std::size_t i) const { return _data[i]; }
        Action** begin() { return _data; }
        Action** end() { return _data + _size; }
        Action* const* begin() const { return _data; }
        Action* const* end() const { return _data + _size; }
        void push_back(Action* action) {
            if (_size == _capacity) grow();
            _data[_size++] = action;
        }
        // Drops the null slots; the rest keep their order.
        void removeNulls() {
            _size = static_cast<std::uint32_t>(std::remove(begin(), end(), nullptr) - begin());
        }

    private:
        static constexpr std::uint32_t kInline = 2;
        void grow();
        Action** _data = _inline;
        std::uint32_t _size = 0;
        std::uint32_t _capacity = kInline;
        Action* _inline[kInline] = {};
    };
    struct Entry {
        Node* target = nullptr; // null once gone: it waits in the order list for purgeGone()
        ActionList actions;     // null slots are removed after the current step
        bool paused = false;
        bool retainedTarget = false;
        bool hasHoles = false; // listed in _holed
    };
    // The entry of every target by address.
    struct TargetSlot {
        Node* target = nullptr;
        Entry* entry = nullptr;
    };
    Entry* entryOf(const Node* target) const {
        const TargetSlot* slot = _targets.find(target);
        return slot ? slot->entry : nullptr;
    }

    void removeSlot(Entry& e, std::size_t index);
    void compact();
    void purgeGone();
    static Entry* makeEntry();
    static void dropEntry(Entry* e);

    // Entries stay where they are until compact(), which never runs during a step, so
    // the order list and a step can hold them by address.
    // Targets come and go by the dozen in a turn: their entries come from the pool.
    AddressIndex<TargetSlot> _targets;
    std::vector<Entry*> _order;         // targets in order of their first action; every entry is here
    std::vector<Entry*> _holed;         // entries with null slots, in order of the first removal
    std::size_t _gone = 0;              // entries in _order whose target has gone
    int _updating = 0;                  // depth of update() calls
    std::vector<Node*> _releaseScratch; // empty between passes
};

} // namespace engine
