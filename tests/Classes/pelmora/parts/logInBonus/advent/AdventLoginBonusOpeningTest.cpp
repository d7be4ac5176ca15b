// The advent openings read from the app's layouts: a member of another kind than the opening
// needs is reported with the opening's own source and stays empty; the others are bound.
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpening.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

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
        LogLines asserts(kMemberAssertion);
        auto* opening = dynamic_cast<AdventOpeningBase*>(readLayoutText(doc));
        ASSERT_NE(opening, nullptr);
        ASSERT_EQ(asserts.lines().size(), 1u);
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

} // namespace
