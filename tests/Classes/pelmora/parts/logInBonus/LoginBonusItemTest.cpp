// One login bonus reward from the app's layout: a member of another kind (a plain sprite for the
// count plate, which is nine-slice) is reported and stays empty, and the count still shows.
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class LoginBonusItemTest : public AppLayoutPartsFixture {};

TEST_F(LoginBonusItemTest, AMemberOfAnotherKindIsReportedAndStaysEmpty) {
    struct Case {
        const char* member;
        const char* kind;
    };
    for (const Case& c : {Case{"_itemCountSprite", "Sprite"}, Case{"_itemSprite", "LabelTTF"},
                          Case{"_itemCountLabel", "Node"}}) {
        SCOPED_TRACE(c.member);
        const std::string doc = layoutWithMemberAs(LoginBonusItem::kLayout, c.member, c.kind);
        ASSERT_FALSE(doc.empty());
        LogLines asserts("assertion failed: Classes/pelmora/parts/logInBonus/LoginBonusItem");
        auto* item = dynamic_cast<LoginBonusItem*>(readLayoutText(doc));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        EXPECT_EQ(item->getObject(c.member), nullptr);
        item->setData("images/none_s.png", 1500, true);
        if (engine::Label* count = item->getItemCountLabel()) {
            EXPECT_EQ(count->getString(), "×1,500");
        }
    }
    LogLines asserts("assertion failed");
    auto* item = LoginBonusItem::createFromCcb();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(asserts.lines().empty());
    ASSERT_NE(item->getObject("_itemCountSprite"), nullptr);
    item->setData("images/none.png", 1500, false);
    ASSERT_NE(item->getItemCountLabel(), nullptr);
    EXPECT_EQ(item->getItemCountLabel()->getString(), "×1,500");
}

} // namespace
