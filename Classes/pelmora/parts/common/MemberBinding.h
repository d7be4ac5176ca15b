#pragma once
// Binding one named layout member to a typed field: the field keeps a reference while
// bound; a node of the wrong kind is logged with the binding's place and leaves the
// field empty.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/scene/Node.h"

namespace memberbinding {

// The source a binding names: from "Classes/" on and without the file's extension, so that
// the line names the class's source the same in every build, whatever the checkout's path.
constexpr std::string_view sourcePath(std::string_view file) {
    if (const auto at = file.rfind("Classes/"); at != std::string_view::npos) file.remove_prefix(at);
    const auto slash = file.rfind('/');
    const auto dot = file.rfind('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        file.remove_suffix(file.size() - dot);
    return file;
}

template <class T> void bind(T*& field, engine::Node* node, std::string_view file, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(std::string(sourcePath(file)).c_str(), line);
    if (typed) typed->retain();
    if (field) field->release();
    field = typed;
}

// The same for a field that holds its node by RefPtr.
template <class T> void bind(engine::RefPtr<T>& field, engine::Node* node, std::string_view file, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(std::string(sourcePath(file)).c_str(), line);
    field = typed;
}

template <class T> void release(T*& field) {
    if (field) field->release();
    field = nullptr;
}

// A member a class requires of its layout, and the line its assertion names.
struct Required {
    const char* name;
    int line;
};

// The check once the layout is read: each required member the layout left out is reported (one
// offered as none or of another kind was reported when it came).
template <std::size_t N>
void reportLeftOut(const char* source, const Required (&members)[N], const std::set<std::string>& offered) {
    for (const Required& member : members)
        if (!offered.count(member.name)) layoutmembers::reportAssertion(source, member.line);
}

// A required field of a class that binds into typed fields, and the line its assertion names.
struct Filled {
    const engine::Node* field;
    int line;
};

// The check once the layout is read, for such a class: each field still empty is reported (one
// offered of another kind was reported when it came).
template <std::size_t N> void reportEmpty(const char* source, const Filled (&fields)[N]) {
    for (const Filled& required : fields)
        if (!required.field) layoutmembers::reportAssertion(source, required.line);
}

// A typed field bound through a member table (layoutmembers::Contract): the node when it is of
// the member's kind, else the table's assertion line and none. The member is marked as given
// in `offered`, one bit per row of the table (at most 32 rows).
template <class T>
T* takeListed(const layoutmembers::Contract& contract, const layoutmembers::Member& member,
              engine::Node* node, unsigned& offered) {
    offered |= 1u << static_cast<unsigned>(&member - contract.members);
    if (contract.accepts(member, node)) return static_cast<T*>(node);
    contract.report(member);
    return nullptr;
}

// A field bound through a member table without marking it: the node when it is of the
// member's kind, else none; the table's check reports the empty field once the layout is read.
template <class T>
void take(engine::RefPtr<T>& field, const layoutmembers::Contract& contract,
          const layoutmembers::Member& member, engine::Node* node) {
    field = contract.accepts(member, node) ? static_cast<T*>(node) : nullptr;
}

// The check once the layout is read, for a class that binds with takeListed: each member the
// layout left out is reported (one given wrong was reported when it came).
inline void reportListedLeftOut(const layoutmembers::Contract& contract, unsigned offered) {
    contract.reportMissing([&contract, offered](const char* name) {
        const layoutmembers::Member* member = contract.find(name);
        return member && (offered & (1u << static_cast<unsigned>(member - contract.members))) != 0;
    });
}

} // namespace memberbinding

// Binds the member of that name to the field and returns from the caller when the name matches.
#define PELMORA_BIND_MEMBER(memberName, field)                                                               \
    if (std::string_view(name) == memberName) {                                                              \
        memberbinding::bind(field, node, __FILE__, __LINE__);                                                \
        return true;                                                                                         \
    }

// As PELMORA_BIND_MEMBER, naming the class's own source where it shares a file with others.
#define PELMORA_BIND_MEMBER_OF(source, memberName, field)                                                    \
    if (std::string_view(name) == memberName) {                                                              \
        memberbinding::bind(field, node, source, __LINE__);                                                  \
        return true;                                                                                         \
    }

// As PELMORA_BIND_MEMBER, naming the class's source, and noting in the class's _offeredMembers
// that the layout gave the name, for memberbinding::reportLeftOut.
#define PELMORA_BIND_LISTED_MEMBER(source, memberName, field)                                                \
    if (std::string_view(name) == memberName) {                                                              \
        _offeredMembers.insert(memberName);                                                                  \
        memberbinding::bind(field, node, source, __LINE__);                                                  \
        return true;                                                                                         \
    }
