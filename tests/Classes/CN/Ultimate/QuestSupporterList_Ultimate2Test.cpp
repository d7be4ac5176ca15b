// The challenge's supporter choice reports a layout member that is missing or of another kind
// under its own source, as the quest's supporter choice does under its own, and keeps it empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "engine/base/Log.h"
#include "tests/support/EngineFixture.h"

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
        std::vector<std::string> errors;
        const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        QuestSupporterList* screen = c.make();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen, c.member, c.node));
        engine::removeLogSink(sink);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string(c.source) + " function:onAssignCCBMemberVariable line:"),
                  std::string::npos)
            << errors[0];
    }
}

} // namespace
