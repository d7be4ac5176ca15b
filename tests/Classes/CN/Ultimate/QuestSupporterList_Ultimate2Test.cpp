// The challenge's supporter choice reports a layout member that is missing or of another kind
// under its own source, as the quest's supporter choice does under its own, and keeps it empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"

namespace {

class QuestSupporterList_Ultimate2Test : public EngineFixture {};

TEST_F(QuestSupporterList_Ultimate2Test, ABadMemberIsReportedUnderTheScreensOwnSource) {
    struct Case {
        const char* name;
        std::function<QuestSupporterList*()> make;
        const char* member;
        engine::Node* node;
        const char* source;
    };
    const Case cases[] = {
        {"a frame that is no part", [] { return QuestSupporterList_Ultimate2::create(); },
         "update_supporter_frame", engine::Node::create(),
         "Classes/CN/Ultimate/QuestSupporterList_Ultimate2"},
        {"no list node", [] { return QuestSupporterList_Ultimate2::create(); }, "node_list", nullptr,
         "Classes/CN/Ultimate/QuestSupporterList_Ultimate2"},
        {"the quest's own screen", [] { return QuestSupporterList::create(); }, "node_list", nullptr,
         "Classes/pelmora/Scene/quest/QuestSupporterList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorLines errors;
        QuestSupporterList* screen = c.make();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen, c.member, c.node));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], c.source)) << errors.lines[0];
    }
}

} // namespace
