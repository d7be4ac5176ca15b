#pragma once
// How the panel mission's parts and screens bind their layout members: by exact name, a
// node of another kind logged and the member left empty (the binding is still taken).
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace missionpanel {

inline bool isName(const char* name, const char* expected) {
    return name && std::string(name) == expected;
}

template <class T>
bool bindMember(engine::RefPtr<T>& slot, engine::Node* node, const char* owner, const char* name) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) engine::log(engine::LogLevel::Error, "%s member %s is missing or mistyped", owner, name);
    slot = typed;
    return true;
}

} // namespace missionpanel
