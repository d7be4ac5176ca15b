#include "Classes/zelklib/layer/LayoutMembers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace {
// Every line logged while it lives, with its level.
struct AllLines {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    int sink = engine::addLogSink(
        [this](engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    ~AllLines() { engine::removeLogSink(sink); }
};
} // namespace

// The engine's own form, whole: no prefix, no member name, one error line per report.
TEST(LayoutMembersTest, TheAssertionLineIsTheEnginesFormAtErrorLevel) {
    struct Case {
        const char* label;
        const char* function; // null: the default
        const char* expected;
    };
    const Case cases[] = {
        {"a member binding", nullptr,
         "Classes/pelmora/parts/Example function:onAssignCCBMemberVariable line:42"},
        {"another step", "setupDispData", "Classes/pelmora/parts/Example function:setupDispData line:42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AllLines logged;
        if (c.function)
            layoutmembers::reportAssertion("Classes/pelmora/parts/Example", 42, c.function);
        else
            layoutmembers::reportAssertion("Classes/pelmora/parts/Example", 42);
        ASSERT_EQ(logged.lines.size(), 1u);
        EXPECT_EQ(logged.lines[0].first, engine::LogLevel::Error);
        EXPECT_EQ(logged.lines[0].second, c.expected);
    }
}
