// The guild profile popup from its layout: members over the limit, the policies' names
// (empty for an unknown id), and at most four facilities whatever the guild lists.
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

// Builds the guild profile popup from its layout, hangs it in the running scene, feeds it
// hand-made guilds and reads the result back from the node tree. Option, facility and level rows
// go into the DAOs before setGuildInfo, which turns the ids in the guild into names and levels.
// Buttons are pressed by sending control events to the layout's own controls, so the wiring
// between layout and callback is covered too. The facility period case also replaces the device
// clock and puts it back at its end.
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
    // Must be stored before setGuildInfo, since the guild carries only the id 2 and the text
    // "daily" is found through this row.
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
    // The guild's facility list is empty, so no facility node may show.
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
    // Five facilities against four nodes: the fifth must be dropped without writing past the last
    // node.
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
    // The same popup now gets a shorter list. Nodes 0 and 1 are still used, while node 2 was
    // visible a moment ago and has to be hidden again.
    guild.facilityList.resize(2);
    popup->setGuildInfo(guild);
    EXPECT_TRUE(popup->getFacilityNode(1)->isVisible());
    EXPECT_FALSE(popup->getFacilityNode(2)->isVisible());
    popup->onClickedOkButton(nullptr, 32); // no close callback: nothing happens
    EXPECT_EQ(popup->getParent(), layer);
    popup->removeFromParent();
}

// Each button of the layout reaches its own callback, and only that one; the button sets shown
// as asked, the popup left open for its opener to close.
TEST_F(GuildInfoPopupTest, EachButtonOfTheLayoutCallsItsOwnCallback) {
    // The RefPtr holds its own reference, so the popup outlives removeFromParent until the end of
    // the test.
    engine::RefPtr<GuildInfoPopup> popup(GuildInfoPopup::createFromFile());
    ASSERT_NE(popup.get(), nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popup.get());
    // Each callback appends its word, so a button that fires twice gives "yes yes " and one that
    // reaches two callbacks gives both words; either fails the exact comparison below.
    std::string called;
    popup->setCallbackOnClose([&] { called += "close "; });
    popup->setCallbackOnYesButton([&] { called += "yes "; });
    popup->setCallbackOnNoButton([&] { called += "no "; });
    popup->setCallbackOnInvestHistoryButton([&] { called += "history "; });
    popup->setCallbackOnInvestRankignButton([&] { called += "ranking "; });
    // False for a missing node as well as for a hidden one, so the EXPECT_TRUE checks also prove
    // that the name exists in the layout.
    auto shown = [&](const char* name) {
        engine::Node* n = guildscreen::find(popup.get(), name);
        return n && n->isVisible();
    };
    popup->setButtonSetToDouble();
    popup->setFacilityButtonVisible(true);
    EXPECT_TRUE(shown("_doubleButtonSet"));
    EXPECT_FALSE(shown("_singleButtonSet"));
    EXPECT_TRUE(shown("_facilityButtonSet"));
    // Switching back on the same popup shows that each choice also hides the other set.
    popup->setButtonSetToSingle();
    popup->setFacilityButtonVisible(false);
    EXPECT_FALSE(shown("_doubleButtonSet"));
    EXPECT_TRUE(shown("_singleButtonSet"));
    EXPECT_FALSE(shown("_facilityButtonSet"));
    // The double and facility sets are hidden by now. The events go straight to the controls, so
    // visibility plays no part in whether a callback runs.
    for (auto [button, expected] :
         {std::pair{"btn_ok", "close "}, std::pair{"btn_yes", "yes "}, std::pair{"btn_no", "no "},
          std::pair{"btn_investHistory", "history "}, std::pair{"btn_investRanking", "ranking "}}) {
        SCOPED_TRACE(button);
        // Without this the words of the earlier buttons would stay in front of the expected one.
        called.clear();
        auto* control = dynamic_cast<engine::ControlButton*>(guildscreen::find(popup.get(), button));
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(32u);
        EXPECT_EQ(called, expected);
    }
    EXPECT_EQ(popup->getParent(), engine::Director::getInstance()->getRunningScene());
    popup->removeFromParent();
}

// A facility row of the profile: its level over the highest while its period is open, the
// out-of-period mark otherwise.
TEST_F(GuildInfoPopupTest, AFacilityRowByItsPeriod) {
    // In seconds, while the test clock answers in milliseconds, hence the factor of 1000 below.
    // Being constexpr, it can be read in the lambda without a capture.
    constexpr std::int64_t kNow = 1798000000;
    TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
    // Both periods start 10 seconds before now. Facility 1 ends 100 seconds later and is open;
    // facility 2 ends exactly now and already counts as over.
    for (auto [id, end] : {std::pair{1, kNow + 100}, std::pair{2, kNow}}) { // the end itself is closed
        MFacility master;
        master.facilityId = id;
        master.facilityName = id == 1 ? "Library" : "Garden";
        master.investStartDate = kNow - 10;
        master.investEndDate = end;
        MFacilityDao::updateEntity(master);
        // The highest level is taken from these rows: with levels 0 to 3 stored and the guild at
        // level 2, the label reads "2/3".
        for (int level : {0, 1, 2, 3}) {
            MFacilityLevel row;
            row.facilityId = id;
            row.facilityLevel = level;
            MFacilityLevelDao::updateEntity(row);
        }
    }
    engine::RefPtr<GuildInfoPopup> popup(GuildInfoPopup::createFromFile());
    ASSERT_NE(popup.get(), nullptr);
    GuildBasis guild;
    for (int id : {1, 2}) {
        TGuildFacility f;
        f.facilityId = id;
        f.facilityLevel = 2;
        guild.facilityList.push_back(f);
    }
    popup->setGuildInfo(guild);
    // The index follows the order of facilityList: row 0 is facility 1, still open, and row 1 is
    // facility 2, closed.
    for (auto [i, open] : {std::pair{0u, true}, std::pair{1u, false}}) {
        SCOPED_TRACE(i);
        FacilityNameLevelNode* row = popup->getFacilityNode(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(labelText(row, "_facilityNameLabel"), i == 0 ? "Library" : "Garden");
        // Exactly one of the two nodes may show, so they are checked with opposite values.
        EXPECT_EQ(guildscreen::find(row, "_facilityLevelNode")->isVisible(), open);
        EXPECT_EQ(guildscreen::find(row, "_facilityOutdateNode")->isVisible(), !open);
        if (open) {
            EXPECT_EQ(labelText(row, "_facilityLevelLabel"), "2/3");
        }
    }
    // The clock is static and would otherwise stay replaced for the tests that run after this one.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
}

} // namespace
