#pragma once
// The observer pattern of layers, game objects and node objects. Observers are not
// owned and are told in order of attachment; the event id does not filter.
#include <vector>

class IObserver;

class ISubject {
public:
    virtual void attachObserver(IObserver* observer, int eventId) = 0;
    virtual void detachObserver(IObserver* observer, int eventId) = 0;
    virtual void notify(int eventId, void* data) = 0;
    virtual bool isAttached(IObserver* observer, int eventId) = 0;

protected:
    ~ISubject() = default;
};

class IObserver {
public:
    virtual void attach(ISubject* subject, int eventId) = 0;
    virtual void detach(ISubject* subject, int eventId) = 0;
    virtual void update(ISubject* subject, int eventId, void* data) = 0;

protected:
    ~IObserver() = default;
};

// The observer list shared by Subject, CoreLayer and NodeObject.
class ObserverList {
public:
    void attach(IObserver* observer);
    void detach(IObserver* observer);
    void notify(ISubject* subject, int eventId, void* data);
    bool contains(IObserver* observer) const;
    bool empty() const { return m_observers.empty(); }
    std::size_t size() const { return m_observers.size(); }

private:
    std::vector<IObserver*> m_observers;
};

class Subject : public ISubject {
public:
    void attachObserver(IObserver* observer, int eventId) override;
    void detachObserver(IObserver* observer, int eventId) override;
    void notify(int eventId, void* data) override;
    bool isAttached(IObserver* observer, int eventId) override;
    virtual ~Subject() = default;

protected:
    ObserverList m_observerList;
};

// Passes every event it gets on to a target subject.
class Observer : public IObserver {
public:
    void attach(ISubject* subject, int eventId) override;
    void detach(ISubject* subject, int eventId) override;
    void update(ISubject* subject, int eventId, void* data) override;
    virtual ~Observer() = default;
    virtual void init(ISubject* target) { m_target = target; }
    virtual void clearSubject() { m_target = nullptr; }

private:
    ISubject* m_target = nullptr;
};

namespace engine {
class Node;
}

class ObserverController : public IObserver {
public:
    explicit ObserverController(engine::Node* node) : m_node(node) {}
    void attach(ISubject* subject, int eventId) override;
    void detach(ISubject* subject, int eventId) override;
    void update(ISubject*, int, void*) override {}
    virtual ~ObserverController() = default;

private:
    engine::Node* m_node;
};
