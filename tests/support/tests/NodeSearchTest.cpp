#include "tests/support/NodeSearch.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

// A layout node that is missing or of another class fails the one test that asked and gives
// null; dereferencing it would take the whole test binary down.
TEST(NodeSearchTest, FindNamedAsFailsTheTestAndGivesNullForAMissingOrMistypedNode) {
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* box = engine::Node::create();
    box->setName("box");
    engine::Label* caption = engine::Label::create();
    caption->setName("caption");
    box->addChild(caption);
    root->addChild(box);

    EXPECT_EQ(testsupport::findNamedAs(root.get(), "box"), box);
    EXPECT_EQ(testsupport::findNamedAs<engine::Label>(root.get(), "caption"), caption);
    const struct {
        const char* name;
        const char* failure;
    } misses[] = {{"renamed", "no node named renamed"}, {"box", "of another class: box"}};
    for (const auto& m : misses) {
        SCOPED_TRACE(m.name);
        engine::Label* found = caption;
        EXPECT_NONFATAL_FAILURE(found = testsupport::findNamedAs<engine::Label>(root.get(), m.name),
                                m.failure);
        EXPECT_EQ(found, nullptr);
    }
}

} // namespace
