// The advent openings read from the app's layouts: a member of another kind than the opening
// needs is reported with the opening's own source and stays empty; the others are bound. The
// calendar day reports a member its layout leaves out or gives of another kind.
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpening.h"
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonus.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Each test derives layout text from the app's own files, loads it while a LogLines collector
// gathers the matching assertion lines, then asks the loaded part for its members through
// getObject. Altered text comes from layoutWithMemberAs or layoutWithoutMember, so a case differs
// from the real layout in one member. Unaltered layouts go through the same checks and must log
// nothing.
constexpr const char* kPlain = "ccbi/parts/loginbonus/advent/AdventLoginBonusOpening";
constexpr const char* kSpecial = "ccbi/parts/loginbonus/advent/AdventLoginBonusOpening_Sp";

class AdventLoginBonusOpeningTest : public AppLayoutPartsFixture {};

TEST_F(AdventLoginBonusOpeningTest, AMemberOfAnotherKindIsReportedAndStaysEmpty) {
    struct Case {
        const char* layout;
        const char* member;
        const char* kind;
        const char* source;
        const char* other; // a member bound as it should be
    };
    // Each row changes one member, so exactly one report is due. _titleSprite is the altered
    // member in one row and the healthy neighbour in another, which shows that a mismatch costs
    // only the member concerned.
    const Case cases[] = {
        {kPlain, "_targetRemainCountLabel", "Node", "advent/AdventLoginBonusOpening function",
         "_touchAddNode"},
        {kPlain, "_dayChangeTimeLabel", "Sprite", "advent/AdventLoginBonusOpening function",
         "_targetRemainCountLabel"},
        {kSpecial, "_titleSprite", "LabelTTF", "advent/AdventLoginBonusOpeningSpecial function",
         "_ccbTouchAnnounce"},
        {kSpecial, "_msgWindowSprite", "Node", "advent/AdventLoginBonusOpeningSpecial function",
         "_messageAreaNode"},
        {kSpecial, "_dayChangeTimeLabel", "Node", "advent/AdventLoginBonusOpeningSpecial function",
         "_titleSprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.member);
        const std::string doc = layoutWithMemberAs(c.layout, c.member, c.kind);
        ASSERT_FALSE(doc.empty());
        // The collector has to exist before the layout is read, since the reports are logged while
        // the members are being bound.
        LogLines asserts(kMemberAssertion);
        // Casting to the shared base lets one loop serve both openings. A failed read or a part of
        // another type gives null and stops the test before the part is used.
        auto* opening = dynamic_cast<AdventOpeningBase*>(readLayoutText(doc));
        ASSERT_NE(opening, nullptr);
        ASSERT_EQ(asserts.lines().size(), 1u);
        // The word " function" after the class name matters in this search:
        // "AdventLoginBonusOpening function" does not occur inside "AdventLoginBonusOpeningSpecial
        // function", so a report from the wrong opening fails.
        EXPECT_NE(asserts.lines()[0].find(std::string("logInBonus/") + c.source), std::string::npos)
            << asserts.lines()[0];
        EXPECT_EQ(opening->getObject(c.member), nullptr);
        EXPECT_NE(opening->getObject(c.other), nullptr);
    }
    for (const char* layout : {kPlain, kSpecial}) {
        LogLines asserts(kMemberAssertion);
        auto* part = PartsBase::loadUI(layout);
        EXPECT_NE(dynamic_cast<AdventOpeningBase*>(part), nullptr) << layout;
        EXPECT_TRUE(asserts.lines().empty()) << layout << ": the app's layout binds every member";
    }
}

TEST_F(AdventLoginBonusOpeningTest, TheCalendarDayReportsAMemberLeftOutOrOfAnotherKind) {
    constexpr const char* kDay = "ccbi/parts/loginbonus/advent/AdventLoginBonus";
    auto* files = engine::FileUtils::getInstance();
    // The unaltered layout is read as text so that its row passes through readLayoutText like the
    // altered ones, and a difference in reports can only come from the alteration.
    const std::string plain =
        files->getStringFromFile(files->fullPathForFilename(std::string(kDay) + ".ccbi"));
    ASSERT_FALSE(plain.empty());
    struct Case {
        const char* what;
        std::string doc;
        const char* member; // empty in the part afterwards
        std::size_t reports;
    } cases[] = {
        {"as laid out", plain, "", 0},
        {"a day cell left out", layoutWithoutMember(kDay, "ccb_present7"), "ccb_present7", 1},
        {"the quote area left out", layoutWithoutMember(kDay, "node_quote_text"), "node_quote_text", 1},
        {"today's item of another kind", layoutWithMemberAs(kDay, "ccb_today_item", "Sprite"),
         "ccb_today_item", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.doc.empty());
        // The text stops at "line:", which ties the count to this one source and function but
        // leaves the line number free to change.
        LogLines asserts("Classes/pelmora/parts/logInBonus/advent/AdventLoginBonus "
                         "function:onAssignCCBMemberVariable line:");
        auto* day = dynamic_cast<AdventLoginBonus*>(readLayoutText(c.doc));
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(asserts.lines().size(), c.reports);
        if (*c.member) {
            EXPECT_EQ(day->getObject(c.member), nullptr);
        }
        // No row alters this member, so it has to be bound in all four cases.
        EXPECT_NE(day->getObject("ccb_tommorow_item"), nullptr);
    }
}

} // namespace
