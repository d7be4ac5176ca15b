#pragma once
// Runs the actions of every node, one step per frame, in order of addition per
// target. Actions and their targets are retained while they run.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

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
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions; // null slots are removed after the current step
        bool paused = false;
        bool retainedTarget = false;
        bool hasHoles = false; // listed in _holed
    };
    void removeSlot(Entry& e, std::size_t index);
    void compact();

    // Entries stay where they are until compact(), which never runs during a step, so
    // the order list and a step can hold them by address.
    // Targets come and go by the dozen in a turn: their entries come from the pool.
    std::unordered_map<Node*, Entry, std::hash<Node*>, std::equal_to<Node*>,
                       PoolAllocator<std::pair<Node* const, Entry>>>
        _targets;
    std::vector<Entry*> _order; // targets in order of their first action
    std::vector<Entry*> _holed; // entries with null slots, in order of the first removal
    int _updating = 0;          // depth of update() calls
    // Emptied action lists of targets that went, kept for the next targets.
    static constexpr std::size_t kSpareLists = 64;
    std::vector<std::vector<Action*>> _spareLists;
    std::vector<Node*> _releaseScratch; // empty between passes
};

} // namespace engine
