#pragma once
// What the present box's parts share: layout members checked for their kind and then
// entered into the name map (`keep`), or entered first and then checked (`enterThenCheck`);
// the picture of a path only when it loads; the language texts.
#include <string>

#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"

namespace presentparts {

template <class T>
bool keep(PartsBaseObj& owner, const char* source, const char* name, engine::Node* node, int line) {
    if (!dynamic_cast<T*>(node)) {
        (void)name;
        layoutmembers::reportAssertion(source, line);
        return true;
    }
    owner.onAssignCCBMemberVariable(name, node);
    return true;
}

// The same for a part whose name map takes every member first: a node of another kind is
// entered and logged (the kind-checked reads find it empty). A missing one is logged here
// too: the map's own report would name the map, not the part's class and row.
template <class T>
bool enterThenCheck(PartsBaseObj& owner, const char* source, const char* name, engine::Node* node, int line) {
    if (!node) {
        if (assignUncheckedMember(owner, name, nullptr)) layoutmembers::reportAssertion(source, line);
        return true;
    }
    owner.onAssignCCBMemberVariable(name, node);
    if (!dynamic_cast<T*>(node)) layoutmembers::reportAssertion(source, line);
    return true;
}

// Gives the sprite member the picture when the texture cache can load it.
bool setImgIfLoads(PartsBaseObj& owner, const char* member, const std::string& path);
// The text of a five-digit language id.
using cnlang::lang;

} // namespace presentparts
