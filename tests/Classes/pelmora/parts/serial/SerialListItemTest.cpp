// A gift-code campaign row from its layout: the members it binds by kind, and the placeholder
// row's text instead of the banner.
#include "Classes/pelmora/parts/serial/SerialListItem.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"

namespace {

class SerialListItemTest : public presentpartstest::PartsTest {};

// A member left out or of another kind writes one assertion line under the row's source and
// stays empty; the row is still filled.
TEST_F(SerialListItemTest, AMemberLeftOutOrOfAnotherKindIsReported) {
    const std::string source = "Classes/pelmora/parts/serial/SerialListItem";
    {
        LogLines asserts(kMemberAssertion);
        engine::RefPtr<SerialListItem> item(SerialListItem::createNode());
        ASSERT_NE(item.get(), nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << "the shipped layout binds every member";
    }
    struct Case {
        const char* member;
        const char* kind; // null: left out
    } cases[] = {{"_itemSprite", "LabelTTF"}, {"_noCampaignText", "Sprite"}, {"_baseNode", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const std::string doc = c.kind ? layoutWithMemberAs(SerialListItem::kLayout, c.member, c.kind)
                                       : layoutWithoutMember(SerialListItem::kLayout, c.member);
        ASSERT_FALSE(doc.empty());
        LogLines asserts(source + kMemberAssertion);
        engine::RefPtr<engine::Node> node(readLayoutText(doc));
        auto* item = dynamic_cast<SerialListItem*>(node.get());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        EXPECT_EQ(item->getObject(c.member), nullptr);
        MCampaign placeholder;
        placeholder.campaignCd = -1;
        item->setDispData(placeholder);
        MCampaign campaign;
        campaign.campaignCd = 3;
        item->setDispData(campaign);
    }
}

} // namespace
