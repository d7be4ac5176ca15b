/*
 * Checks that the fever decoration, once dismissed, stays in the scene while it fades and then
 * removes itself.
 */
#include "Classes/pelmora/battle/QuestFeverDeco.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

class QuestFeverDecoTest : public EngineFixture {};

TEST_F(QuestFeverDecoTest, DismissFadesOutAndLeaves) {
    QuestFeverDeco* deco = QuestFeverDeco::create();
    ASSERT_NE(deco, nullptr);
    scene->addChild(deco);
    deco->entry();
    // Without its pictures the decoration is empty but still comes and goes.
    EXPECT_EQ(testsupport::TestAccess::streaksOf(*deco).size() +
                  testsupport::TestAccess::glittersOf(*deco).size(),
              deco->getChildrenCount());
    deco->dismiss();
    EXPECT_TRUE(testsupport::TestAccess::dismissingOf(*deco));
    // Three frames in, it must still be attached; after ten more the scene has to be empty, so
    // nobody else needs to remove it.
    frames(3);
    EXPECT_EQ(deco->getParent(), scene);
    frames(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
