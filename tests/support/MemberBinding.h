#pragma once
// A table of layout member bindings offered to a fresh owner each: whether the name is taken,
// whether the member then holds the node, and whether the member assertion of the owner's
// source is written; a node of another owner is never taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "tests/support/ErrorLines.h"

struct MemberBinding {
    const char* name;
    engine::Node* node;
    bool taken;  // the answer
    bool kept;   // the member holds the node
    bool logged; // the member assertion is written
};

template <class Owner>
void expectMemberBindings(const std::function<Owner*()>& make, const std::vector<MemberBinding>& cases,
                          const std::string& source, engine::Ref* stranger) {
    ErrorLines errors;
    for (const MemberBinding& c : cases) {
        SCOPED_TRACE(c.name);
        Owner* owner = make();
        errors.lines.clear();
        EXPECT_EQ(owner->onAssignCCBMemberVariable(owner, c.name, c.node), c.taken);
        EXPECT_EQ(owner->getObject(c.name) != nullptr, c.kept);
        ASSERT_EQ(errors.lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
        }
        EXPECT_FALSE(owner->onAssignCCBMemberVariable(stranger, c.name, engine::Node::create()));
    }
}
