/*
 * Keeps registered listeners in two indexes, one by listener id and one by node, and calls them in
 * an order worked out afresh at each dispatch. Listeners come in through acceptNew and store and
 * are removed through detach, which keep both indexes and the reference count in step. A dispatch
 * takes a sorted, retained snapshot from listenersInOrder and tests each listener again just
 * before calling it, because callbacks can change the registrations meanwhile. Touches take their
 * own path: a one-by-one listener claims a touch when it begins and gets its later phases through
 * that claim.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Asked right before a call rather than when the snapshot is taken: an earlier callback of the
// same event may have removed, disabled or paused this listener.
bool callable(const EventListener* l) {
    return l->isRegistered() && l->isEnabled() && !l->isPaused();
}

// Keeps the others in registration order and does nothing when the listener is absent. The
// reference is not released here; detach does that last.
void eraseFrom(std::vector<EventListener*>& list, const EventListener* listener) {
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

// A node's place in the drawing order: its global z (drawn in ascending global z),
// then (z, arrival) of every node on the path from the scene's child down to it.
struct DrawKey {
    float globalZ = 0.f;
    std::vector<std::pair<int, std::uint64_t>> path;
};

// False when the node is not under the given scene.
bool drawKeyOf(const Node* node, const Node* scene, DrawKey& key) {
    key.globalZ = node->getGlobalZOrder();
    // The depth first, so that the path takes one allocation and is filled root first.
    std::size_t depth = 0;
    const Node* n = node;
    for (; n->getParent(); n = n->getParent())
        ++depth;
    // The climb ends at the root of the node's tree, so a node in a detached subtree or another
    // scene stops at a different root. The scene itself passes, with depth 0 and an empty path.
    if (n != scene) return false;
    key.path.resize(depth);
    // Second climb, filling from the back. For scene > A (z 1, arrival 5) > B (z 0, arrival 9) the
    // depth is 2: path[1] = {0, 9} is written first, then path[0] = {1, 5}.
    n = node;
    for (std::size_t i = depth; i > 0; --i, n = n->getParent())
        key.path[i - 1] = {n->getLocalZOrder(), n->getOrderOfArrival()};
    return true;
}

// True when a is drawn after b (so it is in front of b): a higher global z, or within
// one global z children after their parent and siblings by z and then arrival.
bool inFrontOf(const DrawKey& a, const DrawKey& b) {
    if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
    std::size_t n = std::min(a.path.size(), b.path.size());
    // The first level that differs decides, z before arrival: {2, 4} is in front of {1, 9}, which
    // is in front of {1, 4}.
    for (std::size_t i = 0; i < n; ++i)
        if (a.path[i] != b.path[i]) return a.path[i] > b.path[i];
    // Here one path begins with the whole of the other, so the longer one, a descendant's, is in
    // front. Equal paths give false, as a sort comparison must.
    return a.path.size() > b.path.size();
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Releasing may run callback destructors: take the lists out first.
    auto listeners = std::move(_listeners);
    // A moved-from map has no guaranteed content, so it is cleared explicitly. Code run by the
    // releases below then finds both indexes empty.
    _listeners.clear();
    _nodeListeners.clear();
    for (auto& [id, list] : listeners) {
        for (EventListener* l : list) {
            l->_isRegistered = false;
            l->_node = nullptr;
            l->release();
        }
    }
}

// --- adding ---

bool EventDispatcher::acceptNew(EventListener* listener, const char* caller) const {
    if (!listener) {
        log(LogLevel::Error, "EventDispatcher::%s: null listener", caller);
        return false;
    }
    // The flag is set by whichever dispatcher holds the listener, so one registered elsewhere is
    // refused too. Its single node, priority and serial fields could not describe two
    // registrations.
    if (listener->_isRegistered) {
        log(LogLevel::Error, "EventDispatcher::%s: the listener is already registered", caller);
        return false;
    }
    return listener->checkAvailable();
}

// Expects the node, priority and paused state to be set already, since the node decides whether
// the second index gets an entry. The serial grows with each registration, so a listener removed
// and added again counts as the newest.
void EventDispatcher::store(EventListener* listener) {
    listener->retain();
    listener->_isRegistered = true;
    listener->_serial = _nextSerial++;
    _listeners[listener->_listenerID].push_back(listener);
    if (Node* node = listener->_node) {
        auto [it, added] = _nodeListeners.try_emplace(node);
        it->second.listeners.push_back(listener);
        // Done only for the node's first listener here. The flag records that this dispatcher is
        // the node's own; detach relies on it before touching the node, which is not retained.
        if (added && node->_eventDispatcher == this) {
            node->_hasListenerEntry = true;
            it->second.flagged = true;
        }
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log(LogLevel::Error, "EventDispatcher::addEventListenerWithSceneGraphPriority: null node");
        return;
    }
    if (!acceptNew(listener, "addEventListenerWithSceneGraphPriority")) return;
    // The fields are written only after acceptance. Changing the node of a listener that is
    // already registered would make detach look under the wrong node.
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A node not yet running starts its listener paused; resumeEventListenersForTarget lifts that.
    listener->_paused = !node->isRunning();
    store(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log(LogLevel::Error, "EventDispatcher::addEventListenerWithFixedPriority: priority 0 is reserved for "
                             "scene-graph listeners");
        return;
    }
    if (!acceptNew(listener, "addEventListenerWithFixedPriority")) return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    store(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& cb) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, cb);
    addEventListenerWithFixedPriority(listener, 1);
    // A refused listener was not retained by store, so null is returned instead of a pointer that
    // nothing here keeps alive.
    return listener->isRegistered() ? listener : nullptr;
}

// --- removing ---

bool EventDispatcher::owns(const EventListener* listener) const {
    // The registered flag alone is not enough, as another dispatcher may have set it; the search
    // of this dispatcher's own list settles it. The pointer is read, so it must still point to a
    // live listener.
    if (!listener || !listener->_isRegistered) return false;
    auto it = _listeners.find(listener->_listenerID);
    if (it == _listeners.end()) return false;
    return std::find(it->second.begin(), it->second.end(), listener) != it->second.end();
}

// The listener must be held by this dispatcher, which callers ensure through owns or by taking it
// from the indexes. Empty entries are erased from both maps, so a caller must not be iterating
// over either map or one of its lists. The release comes last because it may destroy the listener.
void EventDispatcher::detach(EventListener* listener) {
    listener->_isRegistered = false;
    if (auto it = _listeners.find(listener->_listenerID); it != _listeners.end()) {
        eraseFrom(it->second, listener);
        if (it->second.empty()) _listeners.erase(it);
    }
    if (listener->_node) {
        if (auto it = _nodeListeners.find(listener->_node); it != _nodeListeners.end()) {
            eraseFrom(it->second.listeners, listener);
            if (it->second.listeners.empty()) {
                // Only a flagged node is known to be alive here: it takes its listeners when it goes.
                if (it->second.flagged) listener->_node->_hasListenerEntry = false;
                _nodeListeners.erase(it);
            }
        }
        listener->_node = nullptr;
    }
    if (listener->_type == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    // A dispatch in progress holds its own reference: the listener outlives it.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!owns(listener)) return;
    detach(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Collected first, because detach shrinks the lists and may erase the map entry being walked.
    std::vector<EventListener*> doomed;
    for (auto& [id, list] : _listeners)
        for (EventListener* l : list)
            if (l->_type == type) doomed.push_back(l);
    for (EventListener* l : doomed)
        detach(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
    auto it = _listeners.find(customEventName);
    if (it == _listeners.end()) return;
    std::vector<EventListener*> doomed;
    // The type is tested as well as the id, so a listener of another kind stored under the same
    // text stays registered.
    for (EventListener* l : it->second)
        if (l->_type == EventListener::Type::CUSTOM) doomed.push_back(l);
    for (EventListener* l : doomed)
        detach(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed;
    for (auto& [id, list] : _listeners)
        doomed.insert(doomed.end(), list.begin(), list.end());
    for (EventListener* l : doomed)
        detach(l);
}

// --- listeners of a node ---

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Sets a flag rather than counting: one resume undoes any number of pauses. The recursion goes
    // on through the children even when this node has no listeners itself.
    if (auto it = _nodeListeners.find(target); it != _nodeListeners.end())
        for (EventListener* l : it->second.listeners)
            l->_paused = true;
    if (recursive)
        for (Node* child : target->getChildren())
            pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    if (auto it = _nodeListeners.find(target); it != _nodeListeners.end())
        for (EventListener* l : it->second.listeners)
            l->_paused = false;
    if (recursive)
        for (Node* child : target->getChildren())
            resumeEventListenersForTarget(child, true);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    if (auto it = _nodeListeners.find(target); it != _nodeListeners.end()) {
        // A copy, because detach edits this list and erases the entry along with the last
        // listener.
        std::vector<EventListener*> doomed = it->second.listeners;
        for (EventListener* l : doomed)
            detach(l);
    }
    if (recursive) {
        // Copied because releasing a listener can run callback destructors, which might change the
        // child list during the walk.
        std::vector<Node*> children = target->getChildren();
        for (Node* child : children)
            removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::setDirtyForNode(Node*) {}

// --- priorities ---

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (!owns(listener)) {
        log(LogLevel::Error, "EventDispatcher::setPriority: the listener is not registered here");
        return;
    }
    if (listener->_node) {
        log(LogLevel::Error, "EventDispatcher::setPriority: a scene-graph listener has no fixed priority");
        return;
    }
    if (fixedPriority == 0) {
        log(LogLevel::Error,
            "EventDispatcher::setPriority: priority 0 is reserved for scene-graph listeners");
        return;
    }
    // Nothing is re-sorted here. A dispatch already under way keeps its snapshot, and the new
    // priority counts from the next one.
    listener->_fixedPriority = fixedPriority;
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
    auto it = _listeners.find(listenerID);
    // Disabled and paused listeners count too, so true does not mean that an event would reach
    // anyone.
    return it != _listeners.end() && !it->second.empty();
}

std::vector<RefPtr<EventListener>>
EventDispatcher::listenersInOrder(const EventListener::ListenerID& id) const {
    // The RefPtr entries keep listeners alive through the dispatch even if a callback removes
    // them. State is not filtered here: disabled and paused listeners are included, and the
    // dispatch loops skip them.
    std::vector<RefPtr<EventListener>> ordered;
    auto it = _listeners.find(id);
    if (it == _listeners.end()) return ordered;

    std::vector<EventListener*> fixed;
    std::vector<std::pair<DrawKey, EventListener*>> graph;
    const Node* scene = nullptr;
    bool sceneLooked = false;
    for (EventListener* l : it->second) {
        if (!l->_node) {
            fixed.push_back(l);
            continue;
        }
        // The running scene is looked up once, and only if a listener bound to a node turns up, so
        // ids with fixed listeners alone never ask the Director.
        if (!sceneLooked) {
            scene = Director::getInstance()->getRunningScene();
            sceneLooked = true;
        }
        // Nodes outside the running scene are not on screen and get nothing.
        DrawKey key;
        if (scene && drawKeyOf(l->_node, scene, key)) graph.emplace_back(std::move(key), l);
    }
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        // Lower numbers come first and equal ones go by registration: priorities 2, -5, 1 become
        // -5, 1, 2.
        if (a->_fixedPriority != b->_fixedPriority) return a->_fixedPriority < b->_fixedPriority;
        return a->_serial < b->_serial;
    });
    std::stable_sort(graph.begin(), graph.end(), [](const auto& a, const auto& b) {
        // Listeners on one node share a draw key, so the older registration goes first; different
        // nodes are ordered front to back.
        if (a.second->_node != b.second->_node) return inFrontOf(a.first, b.first);
        return a.second->_serial < b.second->_serial;
    });

    ordered.reserve(fixed.size() + graph.size());
    // The list is sorted and priority 0 is refused on entry, so this one position splits negatives
    // from positives. With fixed priorities -5, 1, 2 the result is -5, then the scene-graph
    // listeners, then 1 and 2.
    auto firstPositive = std::find_if(fixed.begin(), fixed.end(),
                                      [](const EventListener* l) { return l->_fixedPriority > 0; });
    for (auto f = fixed.begin(); f != firstPositive; ++f)
        ordered.emplace_back(*f);
    for (auto& g : graph)
        ordered.emplace_back(g.second);
    for (auto f = firstPositive; f != fixed.end(); ++f)
        ordered.emplace_back(*f);
    return ordered;
}

// --- dispatch ---

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !_enabled) return;
    EventListener::ListenerID id;
    switch (event->getType()) {
    case Event::Type::TOUCH:
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    case Event::Type::CUSTOM:
        // Custom listeners are filed under the event name itself, so the name is the lookup key.
        id = static_cast<EventCustom*>(event)->getEventName();
        break;
    case Event::Type::KEYBOARD:
        id = EventListenerKeyboard::LISTENER_ID;
        break;
    case Event::Type::ACCELERATION:
        id = EventListenerAcceleration::LISTENER_ID;
        break;
    default:
        return; // no listeners of these kinds here
    }
    std::vector<RefPtr<EventListener>> listeners = listenersInOrder(id);
    for (auto& ref : listeners) {
        EventListener* l = ref.get();
        if (!callable(l)) continue;
        event->setCurrentTarget(l->_node);
        l->onEvent(event);
        // Tested after the call, so the listener that stops the event is the last to receive it.
        if (event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    // The event lives on the stack for this call only, so a listener must not keep its pointer.
    // The user data is passed through untouched.
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

void EventDispatcher::setRecordingTouchTakers(bool recording) {
    _recordingTakers = recording;
    if (!recording) _touchTakers = {};
}

EventDispatcher::TouchTakers EventDispatcher::takeTouchTakers() {
    // Leaves empty lists behind, so a second call before the next touch gives nothing.
    return std::exchange(_touchTakers, {});
}

void EventDispatcher::forgetTouch(const Touch* touch) {
    auto it = _listeners.find(EventListenerTouchOneByOne::LISTENER_ID);
    if (it == _listeners.end()) return;
    // Goes through all listeners of the id whatever their state, so a paused or disabled one loses
    // its claim as well.
    for (EventListener* l : it->second)
        static_cast<EventListenerTouchOneByOne*>(l)->unclaim(touch);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    // The event's list may be changed by a callback: work on a copy.
    const std::vector<Touch*> touches = event->getTouches();
    std::vector<RefPtr<EventListener>> oneByOne = listenersInOrder(EventListenerTouchOneByOne::LISTENER_ID);
    // Both snapshots are taken before any callback runs, so an all-at-once listener added by a
    // one-by-one handler waits for the next event.
    std::vector<RefPtr<EventListener>> allAtOnce = listenersInOrder(EventListenerTouchAllAtOnce::LISTENER_ID);

    // Claims left from an earlier touch at the same address must not carry over.
    if (code == Code::BEGAN) {
        for (Touch* t : touches)
            forgetTouch(t);
        _touchTakers = {};
    }

    bool stopped = false;
    std::vector<Touch*> unswallowed;
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (auto& ref : oneByOne) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
            if (!callable(l)) continue;
            bool claimed = false;
            if (code == Code::BEGAN) {
                event->setCurrentTarget(l->_node);
                // Handlers are copied before the call: a handler may replace itself.
                auto began = l->onTouchBegan;
                claimed = began && began(touch, event);
                // A handler may remove its own listener, and detach has then cleared the claims.
                // Adding one now would leave a stale touch on an unregistered listener.
                if (claimed && l->_isRegistered) l->_claimedTouches.push_back(touch);
                // The node is read after the handler, so a listener that removed itself is
                // recorded with a null node.
                if (_recordingTakers)
                    (claimed ? _touchTakers.claimed : _touchTakers.declined).emplace_back(l->_node);
            } else if (l->claims(touch)) {
                claimed = true;
                event->setCurrentTarget(l->_node);
                switch (code) {
                case Code::MOVED:
                    if (auto moved = l->onTouchMoved) moved(touch, event);
                    break;
                case Code::ENDED:
                    // The claim is dropped before the handler runs, while the local flag stays
                    // true so that the swallow test below still applies to this last phase.
                    l->unclaim(touch);
                    if (auto ended = l->onTouchEnded) ended(touch, event);
                    break;
                case Code::CANCELLED:
                    l->unclaim(touch);
                    if (auto cancelled = l->onTouchCancelled) cancelled(touch, event);
                    break;
                case Code::BEGAN:
                    break;
                }
            }
            // Checked before swallowing: a stop ends the whole event, including the remaining
            // touches and the all-at-once listeners.
            if (event->isStopped()) {
                stopped = true;
                break;
            }
            // Swallowing ends only this touch's round. If touches A and B begin and a swallowing
            // listener claims A, all-at-once listeners still get a list holding just B.
            if (claimed && l->_swallowTouches) {
                swallowed = true;
                break;
            }
        }
        if (stopped) break;
        if (!swallowed) unswallowed.push_back(touch);
    }

    if (!stopped && !unswallowed.empty()) {
        for (auto& ref : allAtOnce) {
            auto* l = static_cast<EventListenerTouchAllAtOnce*>(ref.get());
            if (!callable(l)) continue;
            // Touches need no claim here: an all-at-once listener receives whatever was left
            // unswallowed in this phase, even if it did not hear the touch begin.
            event->setCurrentTarget(l->_node);
            std::function<void(const std::vector<Touch*>&, Event*)> handler;
            switch (code) {
            case Code::BEGAN:
                handler = l->onTouchesBegan;
                break;
            case Code::MOVED:
                handler = l->onTouchesMoved;
                break;
            case Code::ENDED:
                handler = l->onTouchesEnded;
                break;
            case Code::CANCELLED:
                handler = l->onTouchesCancelled;
                break;
            }
            // One that hears the touch's end answers it too.
            if (code == Code::BEGAN && _recordingTakers && (handler || l->onTouchesEnded))
                _touchTakers.claimed.emplace_back(l->_node);
            if (handler) handler(unswallowed, event);
            if (event->isStopped()) break;
        }
    }

    // A finished touch belongs to no one any more (even to a listener that was
    // disabled or paused while holding it).
    if (code == Code::ENDED || code == Code::CANCELLED)
        for (Touch* t : touches)
            forgetTouch(t);
    // The event may be used again by its sender, so it must not go on pointing to a node that
    // could be gone.
    event->setCurrentTarget(nullptr);
}

} // namespace engine
