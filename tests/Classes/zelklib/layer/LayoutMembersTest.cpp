#include "Classes/zelklib/layer/LayoutMembers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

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

namespace {
// Each fixture class below is registered here only; each kind of left-out member writes
// its own line so the report says which check ran.
struct Outer : engine::Ref {};
struct Middle : Outer {};
struct Inner : Middle {}; // no registration: its nearest registered base checks it
struct Mixin {
    virtual ~Mixin() = default;
};
struct TwoBases : Outer, Mixin {}; // two registered bases, neither below the other
struct SelfChecked : engine::Ref {
    void reportMissingMembers() const { layoutmembers::reportAssertion("Classes/Example/SelfChecked", 7); }
};
struct SelfCheckedChild : SelfChecked {};

constexpr layoutmembers::Member kOuterMembers[] = {{"outerMember", nullptr, 11}};
constexpr layoutmembers::Contract kOuter{"Classes/Example/Outer", kOuterMembers, false};
constexpr layoutmembers::Member kMiddleMembers[] = {{"middleMember", nullptr, 22}};
constexpr layoutmembers::Contract kMiddle{"Classes/Example/Middle", kMiddleMembers, false, &kOuter};
constexpr layoutmembers::Member kMixinMembers[] = {{"mixinMember", nullptr, 33}};
constexpr layoutmembers::Contract kMixin{"Classes/Example/Mixin", kMixinMembers, false};

bool nothingBound(const engine::Ref*, const char*) {
    return false;
}
// The inner class registered first, then the outer: the order must not choose.
[[maybe_unused]] const bool kRegistered =
    layoutmembers::registerContract<Middle>([] { return &kMiddle; }, &nothingBound) &&
    layoutmembers::registerContract<Outer>([] { return &kOuter; }, &nothingBound) &&
    layoutmembers::registerContract<Mixin>([] { return &kMixin; }, &nothingBound) &&
    layoutmembers::registerOwnCheck<SelfChecked>();

std::vector<std::string> errorsOf(const AllLines& logged) {
    std::vector<std::string> errors;
    for (const auto& [level, line] : logged.lines)
        if (level == engine::LogLevel::Error) errors.push_back(line);
    return errors;
}
} // namespace

// A class without a registration of its own is checked by the registered base below every
// other registered base; a class with two unrelated ones gets none, and says so; a class
// with a check of its own runs it in place of a contract, and so do its subclasses.
TEST(LayoutMembersTest, TheNearestRegisteredBaseChecksAClass) {
    Inner inner;
    TwoBases twoBases;
    SelfChecked selfChecked;
    SelfCheckedChild selfCheckedChild;
    struct Case {
        const char* label;
        engine::Ref* target;
        const layoutmembers::Contract* contract;
        std::vector<std::string> errors; // what the check after the load writes
    };
    const Case cases[] = {
        {"two registered ancestors: the inner one",
         &inner,
         &kMiddle,
         {"Classes/Example/Outer function:onAssignCCBMemberVariable line:11",
          "Classes/Example/Middle function:onAssignCCBMemberVariable line:22"}},
        {"its own check",
         &selfChecked,
         nullptr,
         {"Classes/Example/SelfChecked function:onAssignCCBMemberVariable line:7"}},
        {"its base's own check",
         &selfCheckedChild,
         nullptr,
         {"Classes/Example/SelfChecked function:onAssignCCBMemberVariable line:7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AllLines logged;
        EXPECT_EQ(layoutmembers::contractOf(c.target), c.contract);
        layoutmembers::checkAfterLoad(c.target);
        EXPECT_EQ(errorsOf(logged), c.errors);
    }

    AllLines logged;
    EXPECT_EQ(layoutmembers::contractOf(&twoBases), nullptr);
    layoutmembers::checkAfterLoad(&twoBases);
    const std::vector<std::string> errors = errorsOf(logged);
    ASSERT_EQ(errors.size(), 1u) << "one error, no member reported by a base chosen by chance";
    EXPECT_NE(errors[0].find("TwoBases"), std::string::npos) << errors[0];
}

// A member looked up for a class whose registration is missing, or under no name, is none.
TEST(LayoutMembersTest, AListedMemberOfAnUnregisteredClassIsNone) {
    struct Unregistered : engine::Ref {};
    Unregistered unregistered;
    Inner inner;
    SelfChecked selfChecked;
    EXPECT_EQ(layoutmembers::listedMember(&unregistered, "outerMember"), nullptr);
    EXPECT_EQ(layoutmembers::listedMember(&selfChecked, "outerMember"), nullptr);
    EXPECT_EQ(layoutmembers::listedMember(&inner, nullptr), nullptr);
    EXPECT_EQ(layoutmembers::listedMember(&inner, "outerMember"), &kOuterMembers[0]);
    EXPECT_EQ(layoutmembers::listedMember(nullptr, "outerMember"), nullptr);
}
