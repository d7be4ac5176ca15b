#pragma once
// The members a class's layouts must bind, each with the kind of node it takes. One
// mechanism for every binder: a member that the layout leaves out, gives as none or gives
// as a node of another kind writes the engine's assertion line (source, binding function,
// the member's line) and stays null; the screen goes on without it.
#include <cstddef>
#include <string_view>
#include <typeinfo>

#include "engine/base/Ref.h"

namespace engine {
class Node;
} // namespace engine

namespace layoutmembers {

using KindTest = bool (*)(const engine::Node*);
template <class T> bool isKind(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

struct Member {
    const char* name;
    KindTest kind;         // null: any node
    int line;              // the line the assertion names
    bool optional = false; // a layout without it has no such part: its absence is no fault
};

struct Contract {
    const char* source; // the source path the assertion names
    const Member* members;
    std::size_t count;
    bool listedOnly;                // other names are not this class's: the binder refuses them
    const Contract* base = nullptr; // the members of the base class, checked with the same rules

    template <std::size_t N>
    constexpr Contract(const char* source, const Member (&members)[N], bool listedOnly,
                       const Contract* base = nullptr)
        : source(source), members(members), count(N), listedOnly(listedOnly), base(base) {}
    // The rows of a table that two screens share.
    constexpr Contract(const char* source, const Member* members, std::size_t count, bool listedOnly)
        : source(source), members(members), count(count), listedOnly(listedOnly) {}

    // The member of that name here or in a base, and the contract that lists it.
    const Member* find(std::string_view name, const Contract** owner = nullptr) const;
    // Whether a node offered under that name is taken as it is; false reports it.
    bool accepts(const Member& member, const engine::Node* node) const;
    // Writes the assertion line for each member, not optional, that isBound says is absent
    // (base members first).
    template <class IsBound> void reportMissing(const IsBound& isBound) const {
        if (base) base->reportMissing(isBound);
        for (std::size_t i = 0; i < count; ++i)
            if (!members[i].optional && !isBound(members[i].name)) report(members[i]);
    }
    void report(const Member& member) const;
};

// The engine's assertion line, at error level: "<source> function:<function> line:<line>".
void reportAssertion(const char* source, int line, const char* function = "onAssignCCBMemberVariable");

// A class's own field of a member: when name is member, the field takes node as a T (a node
// of another kind leaves it empty; the member table reports it), releasing what it held, so
// the node bound last is the one the class uses. True when the name was the member's.
template <class T>
bool takeField(const char* name, const char* member, engine::RefPtr<T>& field, engine::Node* node) {
    if (!name || std::string_view(name) != member) return false;
    field = dynamic_cast<T*>(node);
    return true;
}

// The contracts of the classes, registered at static initialisation from each class's own
// file. A class that registers none is checked with the contract of its nearest registered
// base: the one whose chain of bases holds every other candidate's contract.
using ContractSource = const Contract* (*)();
using ClassTest = bool (*)(const engine::Ref* target);
// Whether target's layout bound the name (a node of another kind counts: it was reported).
using BoundTest = bool (*)(const engine::Ref* target, const char* name);
void registerContract(const std::type_info& type, ClassTest isOfClass, ContractSource contract,
                      BoundTest isBound);
template <class T> bool registerContract(ContractSource contract, BoundTest isBound) {
    registerContract(
        typeid(T), [](const engine::Ref* target) { return dynamic_cast<const T*>(target) != nullptr; },
        contract, isBound);
    return true;
}

// A class whose layout members are checked by its own rule once its file is read: its
// reportMissingMembers() takes the place of a contract, for its subclasses too.
using OwnCheck = void (*)(const engine::Ref* target);
void registerOwnCheck(const std::type_info& type, ClassTest isOfClass, OwnCheck check);
template <class T> bool registerOwnCheck() {
    registerOwnCheck(
        typeid(T), [](const engine::Ref* target) { return dynamic_cast<const T*>(target) != nullptr; },
        [](const engine::Ref* target) {
            if (const T* owner = dynamic_cast<const T*>(target)) owner->reportMissingMembers();
        });
    return true;
}

// The contract that target's class is checked with; null: none (or a check of its own).
const Contract* contractOf(const engine::Ref* target);
// The member of that name in target's contract; null when it lists none, target has no
// contract (a class whose registration is missing) or name is null.
const Member* listedMember(const engine::Ref* target, const char* name);

// Once target's file is read (the reader's members-assigned hook, installed here): a target
// with a check of its own runs it, any other reports what its contract lists and it left out.
void checkAfterLoad(engine::Ref* target);

} // namespace layoutmembers

// A row of a member table: the member's name, its kind (engine::Node for any) and this line.
#define LAYOUT_MEMBER(memberName, Kind)                                                                      \
    layoutmembers::Member {                                                                                  \
        memberName, &layoutmembers::isKind<Kind>, __LINE__                                                   \
    }
#define LAYOUT_MEMBER_OPTIONAL(memberName, Kind)                                                             \
    layoutmembers::Member {                                                                                  \
        memberName, &layoutmembers::isKind<Kind>, __LINE__, true                                             \
    }
