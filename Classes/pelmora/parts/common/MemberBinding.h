#pragma once
// Binding one named layout member to a typed field: the field keeps a reference while
// bound; a node of the wrong kind is logged with the binding's place and leaves the
// field empty.
#include <string_view>

#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/scene/Node.h"

namespace memberbinding {

template <class T> void bind(T*& field, engine::Node* node, const char* file, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(file, line);
    if (typed) typed->retain();
    if (field) field->release();
    field = typed;
}

template <class T> void release(T*& field) {
    if (field) field->release();
    field = nullptr;
}

} // namespace memberbinding

// Binds the member of that name to the field and returns from the caller when the name matches.
#define PELMORA_BIND_MEMBER(memberName, field)                                                               \
    if (std::string_view(name) == memberName) {                                                              \
        memberbinding::bind(field, node, __FILE__, __LINE__);                                                \
        return true;                                                                                         \
    }
