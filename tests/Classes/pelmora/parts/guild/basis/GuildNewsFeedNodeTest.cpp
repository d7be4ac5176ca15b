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

// Covers how the ticker shortens a message and how it moves through the guild's history. The
// history is loaded through a ConfigGuildInclusive that the feed is never given; the feed reads it
// when it enters the scene or when reloadHistory is called. The turns run on real time, so the
// tests pump frames until the expected text appears or a time limit passes.
class GuildNewsFeedNodeTest : public screenfixture::ScreenRequestTest {};

TEST_F(GuildNewsFeedNodeTest, LongMessagesAreCut) {
    // The limit is inclusive: 19 units pass unchanged, while 20 become the first 19 plus the
    // ellipsis, which itself is not counted.
    EXPECT_EQ(GuildNewsFeedNode::shortened("short"), "short");
    EXPECT_EQ(GuildNewsFeedNode::shortened(std::string(19, 'a')), std::string(19, 'a'));
    EXPECT_EQ(GuildNewsFeedNode::shortened(std::string(20, 'a')), std::string(19, 'a') + "\xE2\x80\xA6");
    // An emoji (two units) across the cut is left out whole, not cut in half.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // 18 letters and the emoji make 20 units, so the cut at 19 would fall between its two halves;
    // only the 18 letters stay.
    EXPECT_EQ(GuildNewsFeedNode::shortened(std::string(18, 'a') + emoji + "b"),
              std::string(18, 'a') + "\xE2\x80\xA6");
    // 17 letters and the emoji are exactly 19 units, so the emoji is kept and only "bc" gives way
    // to the ellipsis.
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
    // The feed entered the scene with no history, so it has to be told to read the new one; the
    // first entry then shows at once.
    feed->reloadHistory();
    EXPECT_EQ(message->getString(), "first");
    feed->onEnterTransitionDidFinish();
    // The limit of 9 s leaves room for one turn of 7 s. The check after it is what fails if the
    // time runs out.
    pumpUntil([&] { return message->getString() == "second"; }, 9s);
    EXPECT_EQ(message->getString(), "second");
    // The index counts from 0, so 1 is the second entry.
    EXPECT_EQ(feed->getIndex(), 1);
    feed->removeFromParent();
}

// Three entries come round again to the first, the date following each; a history that
// empties clears both lines.
TEST_F(GuildNewsFeedNodeTest, TheTurnComesRoundAndAnEmptyHistoryClearsBothLines) {
    // The config object is gone when the lambda returns, but the history it set up stays readable
    // for the feed.
    auto load = [](const char* history) {
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (std::string(R"({"status":0,"result":{"joinedGuild":true,"historyList":)") + history + "}}")
                .c_str()));
    };
    // Loaded before the feed exists, so the first entry shows without a call to reloadHistory. The
    // three dates differ, so a date left from another entry would be noticed.
    load(
        R"([{"message":"first","date":"2026-05-06 12:00:00"},{"message":"second","date":"2026-05-07 13:00:00"},
             {"message":"third","date":"2026-05-08 14:00:00"}])");
    engine::RefPtr<GuildNewsFeedNode> feed(
        dynamic_cast<GuildNewsFeedNode*>(PartsBase::loadUI("ccbi/parts/guild/basis/GuildNewsFeedNode")));
    ASSERT_NE(feed.get(), nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(feed.get());
    auto* message = dynamic_cast<engine::Label*>(feed->getChildByName("_messageLabel"));
    auto* date = dynamic_cast<engine::Label*>(feed->getChildByName("_dateLabel"));
    ASSERT_NE(message, nullptr);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(message->getString(), "first");
    // The year and the seconds are dropped: "2026-05-06 12:00:00" reads "05/06 12:00".
    EXPECT_EQ(date->getString(), "05/06 12:00");
    // The last pair is the first entry again: after index 2 the turn wraps to 0.
    for (auto [text, when] : {std::pair{"second", "05/07 13:00"}, std::pair{"third", "05/08 14:00"},
                              std::pair{"first", "05/06 12:00"}}) {
        SCOPED_TRACE(text);
        pumpUntil([&] { return message->getString() == text; }, 9s);
        EXPECT_EQ(message->getString(), text);
        // Waited for separately, because the date may change a little later than the message.
        pumpUntil([&] { return date->getString() == when; }, 2s);
        EXPECT_EQ(date->getString(), when);
    }
    load("[]");
    feed->reloadHistory();
    EXPECT_EQ(message->getString(), "");
    EXPECT_EQ(date->getString(), "");
    feed->removeFromParent();
}

} // namespace
