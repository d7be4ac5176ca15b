// The guild profile popup from its layout: members over the limit, the policies' names
// (empty for an unknown id), and at most four facilities whatever the guild lists.
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

class GuildInfoPopupTest : public screenfixture::ScreenRequestTest {};

std::string labelText(engine::Node* node, const char* name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name)
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        const std::string found = labelText(child, name);
        if (found != "<none>") return found;
    }
    return "<none>";
}

TEST_F(GuildInfoPopupTest, TheProfileTexts) {
    MGuildOption option;
    option.guildOptionGroupId = GUILD_OPTION_GROUP_PLAYING_POLICY;
    option.guildOptionId = 2;
    option.guildOptionName = "daily";
    MGuildOptionDao::updateEntity(option);
    GuildInfoPopup* popup = GuildInfoPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    GuildBasis guild;
    guild.guildName = "Rose";
    guild.memberCount = 12;
    guild.memberCountLimit = 30;
    guild.playingPolicy = 2;
    guild.agreementPolicy = 9; // no such option
    popup->setGuildInfo(guild);
    EXPECT_EQ(labelText(popup, "_guildNameLabel"), "Rose");
    EXPECT_EQ(labelText(popup, "_memberCountLabel"), "12/30");
    EXPECT_EQ(labelText(popup, "_playingPolicyLabel"), "daily");
    EXPECT_EQ(labelText(popup, "_agreementPolicyLabel"), "");
    for (std::size_t i = 0; i < GuildInfoPopup::kFacilityNodeCount; ++i)
        EXPECT_FALSE(popup->getFacilityNode(i)->isVisible());
    popup->removeFromParent();
}

TEST_F(GuildInfoPopupTest, AtMostFourFacilitiesAndASecondGuildHidesWhatItLacks) {
    engine::Node* layer = engine::Director::getInstance()->getRunningScene();
    GuildInfoPopup* popup = GuildInfoPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    layer->addChild(popup);
    GuildBasis guild;
    for (int id = 1; id <= 5; ++id) {
        TGuildFacility f;
        f.facilityId = id;
        guild.facilityList.push_back(f);
    }
    popup->setGuildInfo(guild);
    for (std::size_t i = 0; i < GuildInfoPopup::kFacilityNodeCount; ++i) {
        ASSERT_NE(popup->getFacilityNode(i), nullptr);
        EXPECT_TRUE(popup->getFacilityNode(i)->isVisible());
    }
    guild.facilityList.resize(2);
    popup->setGuildInfo(guild);
    EXPECT_TRUE(popup->getFacilityNode(1)->isVisible());
    EXPECT_FALSE(popup->getFacilityNode(2)->isVisible());
    popup->onClickedOkButton(nullptr, 32); // no close callback: nothing happens
    EXPECT_EQ(popup->getParent(), layer);
    popup->removeFromParent();
}

} // namespace
