#pragma once
// Finding a node anywhere below another by its name or its class, as tests look into a screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/2d/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneDump.h"

namespace testsupport {

// The first node named `name` in depth-first order, `node` itself included; null for none.
inline engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// The node named `name` below `node` as a T. None, or one of another class, fails the running test
// and gives null: a renamed layout node then fails one test instead of crashing the binary, so
// callers stop on null.
template <class T = engine::Node> T* findNamedAs(engine::Node* node, const std::string& name) {
    engine::Node* found = findNamed(node, name);
    auto* typed = dynamic_cast<T*>(found);
    if (!typed) ADD_FAILURE() << (found ? "of another class: " : "no node named ") << name;
    return typed;
}

// The first node of class T in depth-first order, `node` itself included; null for none.
template <class T> T* findOfClass(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren())
        if (T* found = findOfClass<T>(child)) return found;
    return nullptr;
}

// Every label text below the node, `node` itself included, depth first.
inline void labelTexts(const engine::Node* node, std::vector<std::string>& out) {
    if (!node) return;
    if (auto* label = dynamic_cast<const engine::Label*>(node)) out.push_back(label->getString());
    for (const engine::Node* child : node->getChildren())
        labelTexts(child, out);
}

// The value a node gives `key` on its own scene dump line; empty when it gives none.
inline std::string dumpedField(const engine::Node* node, const std::string& key) {
    if (!node) return "";
    engine::DumpWriter out;
    node->dumpProperties(out);
    for (const auto& [name, value] : out.fields())
        if (name == key) return value;
    return "";
}

// Whether a node writes a flag as set on its scene dump line ("hatched", "noMember").
inline bool shownAs(const engine::Node* node, const std::string& flag) {
    return dumpedField(node, flag) == "true";
}

} // namespace testsupport
