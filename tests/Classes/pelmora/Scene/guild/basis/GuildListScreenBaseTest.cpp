// The guild's list screens read from their layouts: each list area reaches up to its header.
#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildEntryInboxLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationOutboxLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildManagementMenuLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildMemberManageLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildNewsLayer.h"
#include "engine/base/Ref.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

using guildscreen::find;

// Loads six guild layouts in turn, without adding them to a scene, and compares each list area's
// height with the distance from its y to the header's. The case table pairs a layout with its
// area's name, since that name differs between screens; the header's name is the same throughout.
class GuildListScreenBaseTest : public screenfixture::ScreenRequestTest {};

TEST_F(GuildListScreenBaseTest, TheListAreaReachesUpToTheHeader) {
    struct Case {
        const char* layout;
        const char* area;
    } cases[] = {
        {GuildEntryInboxLayer::kLayout, "_memberListArea"},
        {GuildInvitationOutboxLayer::kLayout, "_memberListArea"},
        {GuildNewsLayer::kLayout, "_historyListArea"},
        {GuildManagementMenuLayer::kLayout, "_listArea"},
        {GuildMemberManageLayer::kLayout, "_memberListArea"},
        {FacilityInvestRecordLayer::kLayout, "_historyListArea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Holds the loaded tree for one pass of the loop; area and header below are plain pointers
        // into it.
        engine::RefPtr<engine::Node> screen(PartsBase::loadUI(c.layout));
        ASSERT_NE(screen.get(), nullptr);
        engine::Node* area = find(screen.get(), c.area);
        engine::Node* header = find(screen.get(), "_headerArea");
        ASSERT_NE(area, nullptr);
        ASSERT_NE(header, nullptr);
        // With an area at y 100 and a header at y 900 the height must be 800: a smaller one leaves
        // a gap, a larger one runs past the header's y.
        EXPECT_FLOAT_EQ(area->getContentSize().height, header->getPositionY() - area->getPositionY());
    }
}

} // namespace
