// The guild chat log on its own: the reach-oldest callback once per arrival at the top, the
// history limit on older pages (and not on new posts) with the stub that names it, new
// posts sliding in below, and a balloon's grey for a retired sender and its delete button.
#include "Classes/pelmora/parts/guild/basis/GuildChatLogScrollView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <list>
#include <string>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

// Makes n posts with ascending ids from first to first + n - 1, all from one sender at one time,
// so that they differ just by id and message. With n = 0 the list is empty.
std::list<GuildChatDto> chats(int first, int n) {
    std::list<GuildChatDto> out;
    for (int i = 0; i < n; ++i) {
        GuildChatDto chat;
        chat.guildChatId = first + i;
        chat.accountId = 200;
        chat.nickName = "Aster";
        chat.chatType = 1;
        chat.message = "line " + std::to_string(first + i);
        chat.chatDate = 1800000000;
        out.push_back(chat);
    }
    return out;
}

// Keeps one log view on the running scene and counts its reach-oldest calls in reached. A test may
// replace the view, but must store the new one in the member, because TearDown() removes what it
// finds there.
class GuildChatLogScrollViewTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        view = GuildChatLogScrollView::create(engine::Size(300, 200));
        ASSERT_NE(view, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(view);
        view->setCallbackOnReachOldest([this] { ++reached; });
    }
    void TearDown() override {
        // The view is null if its creation failed in SetUp(), as teardown runs even then. The
        // frames after it let the removal settle before the base fixture goes down.
        if (view) view->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    // Entries run from the lowest upwards, so the last one is at the oldest end, where the stub
    // sits. An empty log, or a last entry without that label, gives "<no stub>".
    std::string stubText() {
        const std::vector<engine::Node*> entries = view->getLogLayout()->getEntries();
        auto* stub = entries.empty() ? nullptr : dynamic_cast<PartsBase*>(entries.back());
        auto* label = stub ? dynamic_cast<engine::Label*>(stub->getObject("_messageLabel")) : nullptr;
        return label ? label->getString() : "<no stub>";
    }
    // Sets the offset and then calls the scroll handler directly, so the arrival check has run for
    // exactly this offset when the function returns, with no touch or frame needed.
    void scrollTo(float y) {
        engine::ScrollView* scroll = view->getScrollView();
        scroll->setContentOffset(engine::Vec2(0, y));
        view->scrollViewDidScroll(scroll);
    }

    GuildChatLogScrollView* view = nullptr;
    int reached = 0;
};

TEST_F(GuildChatLogScrollViewTest, TheOldestEndIsReportedOncePerArrival) {
    // Two posts don't fill the view, so there is no oldest end to scroll to, and even an offset
    // far out of range must not report one.
    view->setLogList(chats(1, 2)); // shorter than the view
    scrollTo(view->getScrollView()->minContainerOffset().y);
    scrollTo(-500);
    EXPECT_EQ(reached, 0);

    view->addOldLog(chats(10, 30));
    engine::ScrollView* scroll = view->getScrollView();
    // The steps below need a log taller than the view, or its top and bottom would be the same
    // place.
    ASSERT_GT(scroll->getContentSize().height, 200.f);
    // Offset 0 shows the bottom and the minimum shows the top: content 900 high in this view of
    // 200 would give -700.
    const float top = scroll->minContainerOffset().y;
    scrollTo(0); // the newest at the bottom
    EXPECT_EQ(reached, 0);
    scrollTo(top);
    scrollTo(top - 10); // a bounce past it is still there
    EXPECT_EQ(reached, 1);
    // Moving 50 away from the top makes the next arrival count again; the small bounce before it
    // did not.
    scrollTo(top + 50);
    scrollTo(top);
    EXPECT_EQ(reached, 2);
}

TEST_F(GuildChatLogScrollViewTest, TheHistoryLimitStopsOlderPagesOnly) {
    // The stub's own text when no limit stopped the log.
    GuildChatLogScrollView* plain = GuildChatLogScrollView::create(engine::Size(300, 200));
    ASSERT_NE(plain, nullptr);
    // This view is never added to a scene, so the reference is what holds it while its stub is
    // read.
    engine::RefPtr<GuildChatLogScrollView> keep(plain);
    plain->addStubMessage();
    auto* stub = dynamic_cast<PartsBase*>(plain->getLogLayout()->getEntries().back());
    ASSERT_NE(stub, nullptr);
    const std::string laidOut = dynamic_cast<engine::Label*>(stub->getObject("_messageLabel"))->getString();

    struct Case {
        const char* limit;
        std::size_t rows;
        bool stopped;
    };
    // With ten posts shown and a limit of 10, one of the five older posts still goes in before the
    // log stops, which makes 11 rows. A limit of "0" means no limit: all five go in, 15 rows, and
    // the call returns false.
    const Case cases[] = {{"10", 11, true}, {"0", 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        config("guild_chat_log_max", c.limit);
        // Each case gets a new view created after the setting is changed, so neither posts nor a
        // stop carry over from the case before.
        view->removeFromParent();
        view = GuildChatLogScrollView::create(engine::Size(300, 200));
        engine::Director::getInstance()->getRunningScene()->addChild(view);
        view->setLogList(chats(1, 10));
        EXPECT_EQ(view->addOldLog(chats(20, 5)), c.stopped);
        // Counted before the stub is added, so the number is that of the posts alone.
        EXPECT_EQ(view->getLogLayout()->getRowCount(), c.rows);
        view->addStubMessage();
        EXPECT_EQ(stubText(),
                  c.stopped ? PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02102"), 10)
                            : laidOut);
    }
    // New posts are never held back by the limit.
    config("guild_chat_log_max", "10");
    // The view left from the last case already holds more than ten rows, so both new posts arrive
    // above the limit and must still be added.
    const std::size_t before = view->getLogLayout()->getRowCount();
    view->addNewLog(chats(100, 2));
    EXPECT_EQ(view->getLogLayout()->getRowCount(), before + 2);
}

TEST_F(GuildChatLogScrollViewTest, NewPostsSlideInBelowTheFirstLowest) {
    view->setLogList(chats(1, 3));
    GuildChatLogLayout* layout = view->getLogLayout();
    // Taken before the new posts are added: it is the lower edge of the log so far, from which
    // their places are measured.
    const float front = layout->getFrontPositionY();
    view->addNewLog(chats(100, 2)); // 100 is the newer
    const std::vector<engine::Node*> entries = layout->getEntries();
    ASSERT_GE(entries.size(), 2u);
    auto* lowest = dynamic_cast<GuildChatBalloonNode*>(entries[0]);
    auto* next = dynamic_cast<GuildChatBalloonNode*>(entries[1]);
    ASSERT_NE(lowest, nullptr);
    ASSERT_NE(next, nullptr);
    // The first post of the list ends up lowest and the second directly above it, so addNewLog()
    // expects the newest first.
    EXPECT_EQ(lowest->getGuildChatId(), 100);
    EXPECT_EQ(next->getGuildChatId(), 101);
    // The height gained below the old edge: an edge at 0 and a lowest post at -100 give 100. The
    // inner node has to rise by the same amount to bring that post to where the edge was.
    const float added = front - lowest->getPositionY();
    EXPECT_FLOAT_EQ(next->getPositionY() + next->getContentSize().height, front);
    EXPECT_FLOAT_EQ(layout->getInnerTarget().y, added);
    engine::Node* inner = layout->getInnerNode();
    // Read before any frame has run, so the node must still be short of its target. The wait after
    // it asks for the exact target, not a value near it.
    EXPECT_LT(inner->getPositionY(), added) << "slides, not jumps";
    EXPECT_TRUE(pumpUntil([&] { return inner->getPositionY() == added; }, std::chrono::milliseconds(2000)));
}

TEST_F(GuildChatLogScrollViewTest, ABalloonGreysARetiredSenderAndOffersTheDeleteByTheGuildsFlag) {
    for (bool deletable : {false, true}) {
        SCOPED_TRACE(deletable);
        // The balloon is never handed this object; it finds the guild's flag through what setup()
        // stores. That is why setup() has to come before the balloon is created and filled.
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (std::string(R"({"status":0,"result":{"joinedGuild":true,"basisDto":{"guildId":301,)") +
             R"("guildName":"Rose","isDeleteChatEnabledCN":)" + (deletable ? "true" : "false") +
             R"(},"memberList":[{"accountId":"100001","guildRole":0,"joinedDate":"2026-05-06 12:00:00"}]}})")
                .c_str()));
        engine::RefPtr<GuildChatBalloonNode> balloon(GuildChatBalloonNode::createFromFile());
        ASSERT_NE(balloon, nullptr);
        // Copies the post out of the temporary list, which is gone at the end of this statement.
        GuildChatDto chat = chats(7, 1).front();
        chat.isRetiredAccount = true;
        balloon->setDispData(chat);
        for (const char* name : {"_messageLabel", "_nickNameLabel", "_timeLabel"}) {
            auto* label = dynamic_cast<engine::Label*>(guildscreen::find(balloon.get(), name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->getColor(), engine::Color3B(125, 125, 125)) << name;
        }
        engine::Node* remove = guildscreen::find(balloon.get(), "node_delete");
        ASSERT_NE(remove, nullptr);
        // The sender is retired in both passes, so the delete button is shown to depend on the
        // guild's flag and not on the sender.
        EXPECT_EQ(remove->isVisible(), deletable);
    }
    // The delete names the balloon's post.
    engine::RefPtr<GuildChatBalloonNode> balloon(GuildChatBalloonNode::createFromFile());
    // The balloon takes its post id from this data, so it has to be set before the delete is
    // pressed.
    balloon->setDispData(chats(42, 1).front());
    std::int64_t named = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* listener =
        dispatcher->addCustomEventListener(GuildChatBalloonNode::kDeleteEvent, [&](engine::EventCustom* e) {
            // The event carries a pointer to the id. The value is copied here, during the
            // dispatch, so nothing depends on how long the pointer stays valid.
            named = *static_cast<const std::int64_t*>(e->getUserData());
        });
    balloon->onClickedDeleteButton(nullptr, 32);
    // The listener writes to a local variable of this test, so it has to be removed before that
    // variable goes out of scope.
    dispatcher->removeEventListener(listener);
    EXPECT_EQ(named, 42);
}

} // namespace
