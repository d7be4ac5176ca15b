#pragma once
// How the panel mission's parts and screens bind their layout members: by exact name, a
// node of another kind reported as a failed assertion and the member left empty (the binding
// is still taken).
#include "Classes/zelklib/layer/LayoutMembers.h"
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace missionpanel {

inline bool isName(const char* name, const char* expected) {
    return name && std::string(name) == expected;
}

template <class T>
bool bindMember(engine::RefPtr<T>& slot, engine::Node* node, const char* source, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(source, line);
    slot = typed;
    return true;
}

} // namespace missionpanel
