// The guild top's news ticker: a long message cut to 19 UTF-16 units with an ellipsis, an
// empty history showing nothing, and the entries taking turns every 7 seconds.
#include "Classes/pelmora/parts/guild/basis/GuildNewsFeedNode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;

class GuildNewsFeedNodeTest : public screenfixture::ScreenRequestTest {};

TEST_F(GuildNewsFeedNodeTest, LongMessagesAreCut) {
    EXPECT_EQ(GuildNewsFeedNode::shortened("short"), "short");
    EXPECT_EQ(GuildNewsFeedNode::shortened(std::string(19, 'a')), std::string(19, 'a'));
    EXPECT_EQ(GuildNewsFeedNode::shortened(std::string(20, 'a')), std::string(19, 'a') + "\xE2\x80\xA6");
    // An emoji (two units) across the cut is left out whole, not cut in half.
    const std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_EQ(GuildNewsFeedNode::shortened(std::string(18, 'a') + emoji + "b"),
              std::string(18, 'a') + "\xE2\x80\xA6");
    EXPECT_EQ(GuildNewsFeedNode::shortened(std::string(17, 'a') + emoji + "bc"),
              std::string(17, 'a') + emoji + "\xE2\x80\xA6");
}

TEST_F(GuildNewsFeedNodeTest, EntriesTakeTurns) {
    auto* feed =
        dynamic_cast<GuildNewsFeedNode*>(PartsBase::loadUI("ccbi/parts/guild/basis/GuildNewsFeedNode"));
    ASSERT_NE(feed, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(feed);
    frames(2);
    auto* message = dynamic_cast<engine::Label*>(feed->getChildByName("_messageLabel"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), ""); // no history yet

    ConfigGuildInclusive state;
    state.setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"joinedGuild":true,"historyList":[
            {"message":"first","date":"2026-05-06 12:00:00"},{"message":"second","date":"2026-05-06 12:00:00"}]}})"));
    feed->reloadHistory();
    EXPECT_EQ(message->getString(), "first");
    feed->onEnterTransitionDidFinish();
    pumpUntil([&] { return message->getString() == "second"; }, 9s);
    EXPECT_EQ(message->getString(), "second");
    EXPECT_EQ(feed->getIndex(), 1);
    feed->removeFromParent();
}

} // namespace
