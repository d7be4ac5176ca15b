#pragma once
// A small observer pair: the subject tells each attached observer after every change.
// The subject does not own its observers; they attach and detach themselves.
#include <algorithm>
#include <vector>

template <class T> class CommonObserver {
public:
    virtual ~CommonObserver() = default;
    virtual void onUpdateSubject(const T* subject) = 0;
};

template <class T> class CommonSubject {
public:
    virtual ~CommonSubject() = default;

    // Appends the observer and lets it show the current state at once.
    void attach(CommonObserver<T>* observer) {
        _observers.push_back(observer);
        observer->onUpdateSubject(static_cast<const T*>(this));
    }
    // Removes every entry of the observer; call before it goes or moves to another subject.
    void detach(CommonObserver<T>* observer) {
        _observers.erase(std::remove(_observers.begin(), _observers.end(), observer), _observers.end());
    }

protected:
    void notify() {
        for (CommonObserver<T>* observer : _observers)
            observer->onUpdateSubject(static_cast<const T*>(this));
    }

private:
    std::vector<CommonObserver<T>*> _observers; // not owned
};
