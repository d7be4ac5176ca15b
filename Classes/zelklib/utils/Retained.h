#pragma once
// A member that holds a reference of its own to a node of the layout.

namespace retained {

// `member` holds `node` (retained; may be null) in place of what it held before.
template <class T> void hold(T*& member, T* node) {
    if (node) node->retain();
    if (member) member->release();
    member = node;
}

// `member` lets its node go and holds nothing.
template <class T> void letGo(T*& member) {
    if (member) member->release();
    member = nullptr;
}

} // namespace retained
