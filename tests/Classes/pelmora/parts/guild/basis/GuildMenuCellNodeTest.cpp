// The guild menu row from its layout: the caption as given, and the badge by count, hidden
// again when a reused cell gets a row without one.
#include "Classes/pelmora/parts/guild/basis/GuildMenuCellNode.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using GuildMenuCellNodeTest = PrincePartsFixture;

TEST_F(GuildMenuCellNodeTest, TheBadgeFollowsTheCount) {
    GuildMenuCellNode* cell = GuildMenuCellNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    auto* caption = dynamic_cast<engine::Label*>(cell->getChildByName("_buttonLabel"));
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(cell->getChildByName("_badgeNode"));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(testsupport::TestAccess::badgeLabelOf(*badge), nullptr);
    const struct {
        int count;
        bool shown;
        const char* text; // when shown
    } cases[] = {
        {3, true, "3"}, {0, false, ""}, {99, true, "99"}, {-2, false, ""}, {100, true, "99+"}, {1, true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        cell->setDispData(GuildMenuItem{"%s 00620", c.count, {}});
        EXPECT_EQ(caption->getString(), "%s 00620") << "shown as given";
        EXPECT_EQ(badge->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getString(), c.text);
        }
    }
}

} // namespace
