// The guild news on a running director: the history top down in its scroll view (a scroll bar
// only when taller than the area), the member count, the three badges at their edges, and the
// three buttons leaving through the caption; nothing is sent.
#include "Classes/pelmora/Scene/guild/basis/GuildNewsLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsCellNode.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

using guildscreen::find;

constexpr std::int64_t kNow = 1798000000; // the synced clock of every case

// A time so many seconds before the synced clock, written in the date format of the replies.
std::string at(std::int64_t secondsAgo) {
    return DateUtil::format("%Y-%m-%d %H:%M:%S", kNow - secondsAgo);
}

// All entries carry the same date, an hour ago, so their order on screen can only come from their
// place in the reply. Two entries give "news 0" and "news 1"; none gives "[]".
std::string history(int entries) {
    std::string out = "[";
    for (int i = 0; i < entries; ++i)
        out += std::string(i ? "," : "") + R"({"accountId":"200","message":"news )" + std::to_string(i) +
               R"(","date":")" + at(3600) + R"("})";
    return out + "]";
}

class GuildNewsLayerTest : public guildscreen::GuildScreenTest<GuildNewsLayer> {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        // The device clock counts in milliseconds, kNow in seconds.
        TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
    }
    void TearDown() override {
        // The base closes the screen first, while the fixed clock still holds. The clock is set
        // through a static call and would otherwise outlast this test.
        GuildScreenTest::TearDown();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
    }
    bool shown(const char* badge) { return find(layer, badge)->isVisible(); }
};

TEST_F(GuildNewsLayerTest, TheBadgesAtTheirEdges) {
    struct Case {
        const char* what;
        std::string fields;
        bool member, chat, management;
    };
    // The player joined 400,000 s ago, past the limit of 259,200 s, so his own entry never lights
    // the member badge.
    const std::string me = R"({"accountId":"100001","guildRole":0,"joinedDate":")" + at(400000) + R"("})";
    // Only the second member's join time varies, which makes it the one cause of the member badge.
    const auto joined = [&](std::int64_t ago) {
        return R"("memberList":[)" + me + R"(,{"accountId":"200","joinedDate":")" + at(ago) + R"("}])";
    };
    // The limit is three days, 3 x 86,400 = 259,200 s: one second less still counts as new, the
    // limit itself does not. For the chat the read id is set against the newest post, where 5002
    // against 5001 is unread but 5009 of type 0 is passed over.
    const Case cases[] = {
        {"joined 259199 s ago", joined(259199), true, false, false},
        {"joined 259200 s ago", joined(259200), false, false, false},
        {"the newest post read", joined(400000) + R"(,"readChatId":"5002","chatList":[
            {"guildChatId":"5001","chatType":1},{"guildChatId":"5002","chatType":1}])",
         false, false, false},
        {"an unread post", joined(400000) + R"(,"readChatId":"5001","chatList":[
            {"guildChatId":"5001","chatType":1},{"guildChatId":"5002","chatType":1}])",
         false, true, false},
        {"only a post of type 0 is newer", joined(400000) + R"(,"readChatId":"5001","chatList":[
            {"guildChatId":"5001","chatType":1},{"guildChatId":"5009","chatType":0}])",
         false, false, false},
        {"an entry request, an ordinary member", joined(400000) + R"(,"entryInbox":[{"guildEntryId":"11"}])",
         false, false, true},
        {"an invitation sent", joined(400000) + R"(,"inviteOutbox":[{"guildInviteId":"21"}])", false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case from empty boxes and chat: an absent list keeps what a store holds.
        GuildChatDao::destroyInstance();
        GuildEntryInboxDao::destroyInstance();
        GuildInvitationOutboxDao::destroyInstance();
        loadGuild(R"("basisDto":{"guildId":301},)" + c.fields);
        ASSERT_NE(open(), nullptr);
        // All three badges are checked in each case, so that a cause lighting a badge other than
        // its own is caught.
        EXPECT_EQ(shown("_memberButtonBadge"), c.member);
        EXPECT_EQ(shown("_chatButtonBadge"), c.chat);
        EXPECT_EQ(shown("_managementButtonBadge"), c.management);
    }
    EXPECT_TRUE(guildPaths().empty());
}

TEST_F(GuildNewsLayerTest, TheHistoryTopDownWithAScrollBarOnlyWhenTaller) {
    // 5,000 entries from a reply: only the first ones the screen takes are built.
    for (int entries : {0, 2, 30, 5000}) {
        SCOPED_TRACE(entries);
        loadGuild(R"("basisDto":{"guildId":301,"memberCount":4,"memberCountLimit":20},"historyList":)" +
                  history(entries));
        ASSERT_NE(open(), nullptr);
        // The 4 is the reply's memberCount; no member list comes with it to be counted.
        EXPECT_EQ(dynamic_cast<engine::Label*>(find(layer, "_memberCountLabel"))->getString(), "4/20");
        auto cells = guildscreen::nodesOf<GuildNewsCellNode>(layer);
        // Two entries give two cells, while 5,000 are cut to the limit of the reply.
        ASSERT_EQ(cells.size(), std::min<std::size_t>(entries, replylimits::kMaxGuildNewsEntries));
        engine::ScrollView* view = layer->getScrollView();
        ASSERT_NE(view, nullptr);
        // Two entries fit into the area and 30 do not, so the bar is expected from 30 on.
        const bool taller = entries >= 30;
        EXPECT_EQ(layer->getScrollBar() != nullptr, taller);
        // Comparing the first two cells needs at least two of them.
        if (entries > 1) {
            // The first entry is on top, and the top of the list shows.
            EXPECT_GT(cells[0]->convertToWorldSpace(engine::Vec2()).y,
                      cells[1]->convertToWorldSpace(engine::Vec2()).y);
            // The y axis grows upward, so the smallest offset is the one that shows the top of a
            // tall list.
            EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
        }
        if (taller) {
            const float areaWidth = find(layer, "_historyListArea")->getContentSize().width;
            // The bar stands outside the area, 4.5 to the right of its edge: at 604.5 for a width
            // of 600.
            EXPECT_FLOAT_EQ(layer->getScrollBar()->getPositionX(), areaWidth + 4.5f);
        }
    }
}

TEST_F(GuildNewsLayerTest, TheButtonsLeaveThroughTheCaption) {
    const std::pair<void (GuildNewsLayer::*)(engine::Ref*, unsigned int), int> buttons[] = {
        {&GuildNewsLayer::onClickedMemberButton, SCENE_GUILD_MEMBER},
        {&GuildNewsLayer::onClickedChatButton, SCENE_GUILD_CHAT},
        {&GuildNewsLayer::onClickedManagementButton, SCENE_GUILD_MANAGEMENT_MENU}};
    loadGuild(R"("basisDto":{"guildId":301})");
    for (const auto& [button, scene] : buttons) {
        SCOPED_TRACE(scene);
        // The recorded scenes are emptied so that the comparison below sees this button's change
        // alone.
        manager->types.clear();
        ASSERT_NE(open(), nullptr);
        (layer->*button)(nullptr, 32);
        // The press only starts the way out; the scene changes after the caption has left, which
        // pumpToSceneChange waits for.
        EXPECT_TRUE(manager->types.empty());
        pumpToSceneChange();
        EXPECT_EQ(manager->types, std::vector<int>{scene});
    }
}

} // namespace
