// The battle's continue question and the quest list's ring-prince notice answer their two
// button names only for their own controls: a nested owner's control of the same name is
// left to that owner.
#include <gtest/gtest.h>

#include "Classes/pelmora/parts/quest/NewRingPrincePopup.h"
#include "Classes/pelmora/parts/quest/QuestContinueConfirmPopup.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

class QuestAnswerPopupSelectorsTest : public EngineFixture {};

TEST_F(QuestAnswerPopupSelectorsTest, OnlyThePopupsOwnControlsGetItsHandlers) {
    engine::RefPtr<QuestContinueConfirmPopup> next(QuestContinueConfirmPopup::create());
    engine::RefPtr<NewRingPrincePopup> ring(NewRingPrincePopup::create());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(ring, nullptr);
    engine::RefPtr<engine::Node> other(engine::Node::create());
    for (const char* name : {"onClickedOkButton", "onClickedCancelButton"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(next->onResolveCCBCCControlSelector(next.get(), name), nullptr);
        EXPECT_EQ(next->onResolveCCBCCControlSelector(other.get(), name), nullptr);
        EXPECT_NE(ring->onResolveCCBCCControlSelector(ring.get(), name), nullptr);
        EXPECT_EQ(ring->onResolveCCBCCControlSelector(other.get(), name), nullptr);
    }
}
