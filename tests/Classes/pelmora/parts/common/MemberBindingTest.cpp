/*
 * Checks the source name that a failed layout binding puts in its error report. One test feeds
 * file paths straight to sourcePath; the other hands unsuitable nodes to onAssignCCBMemberVariable
 * and reads the error lines collected meanwhile. Each failed assignment must yield exactly one
 * line.
 */
#include "Classes/pelmora/parts/common/MemberBinding.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Scene/event/raffle/RaffleTopLayer.h"
#include "Classes/pelmora/parts/event/raffle/RaffleParts.h"
#include "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus.h"
#include "engine/2d/Sprite.h"
#include "tests/support/ErrorLines.h"

// A binding names its class's source the same whatever the checkout's path or the file's kind.
TEST(MemberBindingTest, TheSourceIsTheRepositoryPathWithoutExtension) {
    struct Case {
        const char* file;
        const char* source;
    };
    // The result starts at the last Classes directory, so /a/Classes/old/Classes/pelmora/... loses
    // everything up to the second one. Only a dot in the file name starts an extension, which is
    // why /src.d/ does no harm, and a path without Classes just loses its extension.
    static constexpr Case kCases[] = {
        {"/home/ci/work/Classes/pelmora/Scene/event/raffle/RaffleTopLayer.cpp",
         "Classes/pelmora/Scene/event/raffle/RaffleTopLayer"},
        {"Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus.cpp",
         "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus"},
        {"/a/Classes/old/Classes/pelmora/parts/common/MemberBinding.h",
         "Classes/pelmora/parts/common/MemberBinding"},
        {"Classes/pelmora/parts/event/raffle/RafflePopup", "Classes/pelmora/parts/event/raffle/RafflePopup"},
        {"/src.d/Classes/a/B", "Classes/a/B"},
        {"elsewhere/File.cpp", "elsewhere/File"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(memberbinding::sourcePath(c.file), c.source) << c.file;
}

// A member of another kind is left empty and reported with its class's source.
TEST(MemberBindingTest, AMemberOfAnotherKindNamesItsClassSource) {
    // The generic parameter keeps the concrete class for the call, while owner passes the same
    // object as the plain node that is the target of the assignment.
    auto check = [](engine::Node* owner, auto* typed, const char* member, const std::string& source) {
        SCOPED_TRACE(member);
        // A new collector for each call keeps earlier reports out of the count of one.
        ErrorLines errors;
        // The member name is recognised, so the call returns true although the sprite does not
        // fit; the failure shows only in the error line.
        EXPECT_TRUE(typed->onAssignCCBMemberVariable(owner, member, engine::Sprite::create()));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
        EXPECT_EQ(errors.lines[0].find(".cpp"), std::string::npos) << errors.lines[0];
    };
    // The reference is held for the whole test, so the object does not depend on the autorelease
    // pool.
    engine::RefPtr<RaffleTopLayer> raffle = RaffleTopLayer::create();
    check(raffle.get(), raffle.get(), "btn_form", "Classes/pelmora/Scene/event/raffle/RaffleTopLayer");
    engine::RefPtr<CountAdventlLoginBonus> advent = engine::createAutoreleased<CountAdventlLoginBonus>();
    check(advent.get(), advent.get(), "ccb_item1",
          "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus");
    // Two classes of one file: each names its own source.
    engine::RefPtr<RaffleTopParts> top = RaffleTopParts::create();
    check(top.get(), top.get(), "txt_date_apply", "Classes/pelmora/parts/event/raffle/RaffleTopParts");
    engine::RefPtr<RaffleApplyButton> button = RaffleApplyButton::create();
    ErrorLines errors;
    // A null node is reported in the same way as a node of the wrong kind.
    EXPECT_TRUE(button->onAssignCCBMemberVariable(button.get(), "node_apply", nullptr));
    ASSERT_EQ(errors.lines.size(), 1u);
    // The path ends in the class name and not in RaffleParts, the header that declares it.
    EXPECT_TRUE(
        ErrorLines::isMemberReport(errors.lines[0], "Classes/pelmora/parts/event/raffle/RaffleApplyButton"))
        << errors.lines[0];
}
