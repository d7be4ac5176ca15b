#pragma once
// Hands touches, keys, acceleration and custom events to listeners.
// (First cut: the node-facing part; the listeners are filled in next.)
#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const char* eventName, void* optionalUserData = nullptr);

    // Scene-graph listeners follow their node: paused off the stage, removed with it.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    // The node's drawing order changed: scene-graph priorities are recomputed.
    void setDirtyForNode(Node* node);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    bool _enabled = true;
};

}  // namespace engine
