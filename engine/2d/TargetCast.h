#pragma once
// An action's target seen as the class the action works on, cast once a target instead
// of every step.
namespace engine {

class Node;

template <class T> class TargetCast {
public:
    // Casts whatever the address: a freed target's address may come back as another class,
    // so a new run casts again.
    T* reset(Node* target) {
        _target = target;
        _cast = dynamic_cast<T*>(target);
        return _cast;
    }
    // The target as a T, or null; cast again only when the target is another one.
    T* of(Node* target) { return target == _target ? _cast : reset(target); }

private:
    Node* _target = nullptr; // not owned
    T* _cast = nullptr;      // not owned
};

} // namespace engine
