#pragma once
// Hands touches, keys, acceleration and custom events to listeners.
//
// Order: listeners of negative fixed priority (lowest first), then scene-graph
// listeners front-most node first (the reverse of drawing order over the running
// scene), then listeners of positive fixed priority. Listeners added while an event
// is being dispatched wait for the next event; listeners removed meanwhile are not
// called again and are freed once the dispatch is over.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    // Adding retains the listener and removing releases it; the node is not retained.
    // The listener follows the node: paused off the stage, removed when the node goes.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for scene-graph listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener at fixed priority 1; the dispatcher holds it (the pointer is borrowed).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    // Every listener of the event name.
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    // Scene-graph listeners follow their node: paused off the stage, removed with it.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    // The node's drawing order changed. Scene-graph order is read from the tree at
    // each dispatch, so there is nothing to recompute here.
    void setDirtyForNode(Node* node);

    // Changes the priority of a fixed-priority listener (not to 0).
    void setPriority(EventListener* listener, int fixedPriority);
    bool hasEventListener(const EventListener::ListenerID& listenerID) const;

    // A disabled dispatcher drops every event.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    // Who met each touch-began while recording is on, for a harness that asks whether a tap
    // reached anyone: the nodes of the listeners that claimed it one by one or heard it all at
    // once, and of those asked one by one that let it go on (null for a listener with no node).
    // A new touch-began starts the lists afresh; the nodes are held until taken or until
    // recording ends.
    struct TouchTakers {
        std::vector<RefPtr<Node>> claimed;
        std::vector<RefPtr<Node>> declined;
    };
    void setRecordingTouchTakers(bool recording);
    TouchTakers takeTouchTakers();

private:
    bool acceptNew(EventListener* listener, const char* caller) const;
    void store(EventListener* listener);
    void detach(EventListener* listener);
    bool owns(const EventListener* listener) const;
    // Registered listeners of one id in calling order, held for the dispatch.
    std::vector<RefPtr<EventListener>> listenersInOrder(const EventListener::ListenerID& id) const;
    void dispatchTouchEvent(EventTouch* event);
    void forgetTouch(const Touch* touch);

    bool _enabled = true;
    bool _recordingTakers = false;
    TouchTakers _touchTakers;
    unsigned long long _nextSerial = 1;
    // Retained, in order of registration.
    std::unordered_map<EventListener::ListenerID, std::vector<EventListener*>> _listeners;
    struct NodeListeners {
        std::vector<EventListener*> listeners;
        bool flagged = false; // the node's own dispatcher: the node knows it has listeners
    };
    std::unordered_map<Node*, NodeListeners> _nodeListeners;
};

} // namespace engine
