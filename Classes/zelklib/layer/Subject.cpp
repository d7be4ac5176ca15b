/*
 * Keeps a list of observer pointers and tells each one about an event. Subject wraps such a list,
 * while Observer and ObserverController register themselves with a subject; Observer also relays
 * what it receives to a target. The list holds bare pointers, so an observer must detach before it
 * is destroyed.
 */
#include "Classes/zelklib/layer/Subject.h"

#include <algorithm>

void ObserverList::attach(IObserver* observer) {
    // Attaching twice keeps one entry, so an event reaches the observer once and one detach
    // removes it.
    if (!contains(observer)) m_observers.push_back(observer);
}

void ObserverList::detach(IObserver* observer) {
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end()) m_observers.erase(it);
}

void ObserverList::notify(ISubject* subject, int eventId, void* data) {
    // The end is read again after each call: an observer attached meanwhile is told too.
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->update(subject, eventId, data);
}

bool ObserverList::contains(IObserver* observer) const {
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

void Subject::attachObserver(IObserver* observer, int) {
    m_observerList.attach(observer);
}
void Subject::detachObserver(IObserver* observer, int) {
    m_observerList.detach(observer);
}
void Subject::notify(int eventId, void* data) {
    m_observerList.notify(this, eventId, data);
}
bool Subject::isAttached(IObserver* observer, int) {
    return m_observerList.contains(observer);
}

void Observer::attach(ISubject* subject, int eventId) {
    if (subject) subject->attachObserver(this, eventId);
}
void Observer::detach(ISubject* subject, int eventId) {
    if (subject) subject->detachObserver(this, eventId);
}
void Observer::update(ISubject*, int eventId, void* data) {
    // The target notifies its own observers with itself as the subject; without a target the event
    // is dropped.
    if (m_target) m_target->notify(eventId, data);
}

void ObserverController::attach(ISubject* subject, int eventId) {
    if (subject) subject->attachObserver(this, eventId);
}
void ObserverController::detach(ISubject* subject, int eventId) {
    if (subject) subject->detachObserver(this, eventId);
}
