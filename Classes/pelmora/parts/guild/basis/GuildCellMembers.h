#pragma once
// Binding a layout member of a guild row: the node is kept (retained) when it is of the
// member's type; otherwise the name is still ours, said with the row's source, and the
// member stays empty.
#include <cstring>
#include <initializer_list>
#include <utility>

#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace guildcell {
template <class T>
bool bindRetained(T*& field, engine::Node* node, const char* /*name*/, const char* source, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion(source, line);
        return true;
    }
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
}
// The same for a member held by RefPtr.
template <class T>
bool bindRetained(engine::RefPtr<T>& field, engine::Node* node, const char* /*name*/, const char* source,
                  int line) {
    if (T* typed = dynamic_cast<T*>(node))
        field = typed;
    else
        layoutmembers::reportAssertion(source, line);
    return true;
}
// The member of a table of one type whose name is `name`, bound as above; false when none is
// named so.
template <class T>
bool bindNamed(std::initializer_list<std::pair<const char*, T**>> fields, engine::Node* node,
               const char* name, const char* source, int line) {
    for (const auto& [fieldName, field] : fields)
        if (std::strcmp(fieldName, name) == 0) return bindRetained(*field, node, name, source, line);
    return false;
}
} // namespace guildcell
