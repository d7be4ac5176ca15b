// The guild chat on a running director: the stored log rebuilt from the update on entry,
// one chat request at a time (a post, reload, page or delete asked for meanwhile waits its
// turn and is never dropped), a delete
// confirmed after the balloon has gone still naming the right post, paging that stops at an
// empty page, and messages broken at the balloon's width.
#include "Classes/pelmora/Scene/guild/basis/GuildChatLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildChat.h"
#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatLogScrollView.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

std::string chat(int id, int type = 1) {
    return R"({"guildChatId":")" + std::to_string(id) +
           R"(","accountId":"200","nickName":"Aster","chatType":)" + std::to_string(type) +
           R"(,"message":"line )" + std::to_string(id) + R"(","chatDate":"2026-05-06 12:00:00"})";
}

const char* const kMember = R"({"status":0,"result":{"joinedGuild":true,
    "basisDto":{"guildId":301,"guildName":"Rose","isDeleteChatEnabledCN":true},
    "memberList":[{"accountId":"100001","guildRole":0,"joinedDate":"2026-05-06 12:00:00"}]}})";

class GuildChatLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(kMember));
        ConfigGuildChatRead stored;
        stored.setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (R"({"status":0,"result":{"chatList":[)" + chat(5002) + "," + chat(5001) + "]}}").c_str()));
        server->setReply("guild/chat/update", R"({"status":0,"result":{"chatList":[)" + chat(5003) + "," +
                                                  chat(5002) + "," + chat(5001) + "]}}");
        server->setReply("guild/chat/post", R"({"status":0,"result":{"chatList":[)" + chat(5004) + "]}}");
        server->setReply("guild/chat/log", R"({"status":0,"result":{"chatList":[]}})");
        server->setReply("guild/chat/delete",
                         R"({"status":0,"result":{"chat":{"guildChatId":"5002","chatType":0}}})");
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    GuildChatLayer* open() {
        layer = dynamic_cast<GuildChatLayer*>(PartsBase::loadUI(GuildChatLayer::kLayout));
        if (!layer) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        settle();
        return layer;
    }
    // A balloon's delete button, as it reports its post to the screen.
    static void pressDelete(std::int64_t guildChatId) {
        engine::input::customEvent(GuildChatBalloonNode::kDeleteEvent, &guildChatId);
    }
    void settle() {
        frames(2);
        waitIdle();
        frames(5);
    }
    std::size_t balloons() const {
        std::size_t n = 0;
        for (engine::Node* entry : testsupport::TestAccess::logViewOf(*layer)->getLogLayout()->getEntries())
            n += dynamic_cast<GuildChatBalloonNode*>(entry) ? 1 : 0;
        return n;
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (p.rfind("guild/chat/", 0) == 0) out.push_back(p);
        return out;
    }

    // The screen's popup once it has opened, or null.
    PelmoraPopupBase* openedPopup() {
        pumpUntil(
            [&] {
                return layer->getCurrentPopup() &&
                       layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
        return layer->getCurrentPopup();
    }

    GuildChatLayer* layer = nullptr;
};

TEST_F(GuildChatLayerTest, TheLogIsRebuiltFromTheUpdateOnEntry) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(paths(), std::vector<std::string>{"guild/chat/update"});
    EXPECT_EQ(requestfixture::ownFields(server->requests().back()),
              R"({"clientMaxGuildChatId":"5002","clientMinGuildChatId":"5001"})");
    EXPECT_EQ(balloons(), 3u);
}

// The message is broken at the balloon's width: a short post stays on one line, a long one
// takes several lines no wider than the balloon's text.
TEST_F(GuildChatLayerTest, AMessageIsBrokenAtTheBalloonsWidth) {
    ASSERT_NE(open(), nullptr);
    GuildChatBalloonNode* balloon = nullptr;
    for (engine::Node* entry : testsupport::TestAccess::logViewOf(*layer)->getLogLayout()->getEntries())
        if (!balloon) balloon = dynamic_cast<GuildChatBalloonNode*>(entry);
    ASSERT_NE(balloon, nullptr);
    auto* label = dynamic_cast<engine::Label*>(balloon->getChildByName("_messageLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString().find('\n'), std::string::npos) << label->getString();
    const std::string longPost(120, 'a');
    balloon->setMessage(longPost);
    const std::string shown = label->getString();
    EXPECT_NE(shown.find('\n'), std::string::npos);
    EXPECT_LT(shown.find('\n'), longPost.size() / 2) << shown;
    EXPECT_LE(label->getContentSize().width, label->getWidth());
}

std::string chatReply(int first, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += (i ? "," : "") + chat(first + count - 1 - i);
    return R"({"status":0,"result":{"chatList":[)" + lines + "]}}";
}

// A reply of more lines than a chat reply brings is refused before any of it is read: the
// stored log stays, and the screen takes the error road.
TEST_F(GuildChatLayerTest, AReplyOfTooManyLinesIsRefused) {
    server->setReply("guild/chat/update", chatReply(10000, 1001));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(GuildChatDao::getInstance()->findAll().size(), 2u);
    EXPECT_EQ(testsupport::TestAccess::logViewOf(*layer)->getLogLayout()->getRowCount(), 2u);
    EXPECT_NE(layer->getCurrentPopup(), nullptr); // the error popup
}

// A long log holds a row for every line but builds balloons only for what the view shows;
// scrolled to the oldest line, the balloons there are built and the newest ones let go.
TEST_F(GuildChatLayerTest, ALongLogBuildsOnlyWhatTheViewShows) {
    server->setReply("guild/chat/update", chatReply(10000, 1000));
    ASSERT_NE(open(), nullptr);
    GuildChatLogLayout* log = testsupport::TestAccess::logViewOf(*layer)->getLogLayout();
    ASSERT_EQ(log->getRowCount(), 1000u);
    const auto builtIds = [&] {
        std::vector<std::int64_t> ids;
        for (engine::Node* entry : log->getEntries())
            if (auto* b = dynamic_cast<GuildChatBalloonNode*>(entry)) ids.push_back(b->getGuildChatId());
        return ids;
    };
    std::vector<std::int64_t> ids = builtIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_LT(ids.size(), 100u);
    engine::ScrollView* view = testsupport::TestAccess::logViewOf(*layer)->getScrollView();
    const bool newestShown = std::find(ids.begin(), ids.end(), 10999) != ids.end();
    // The far end of the log from where the view opened.
    view->setContentOffset(newestShown ? view->minContainerOffset() : view->maxContainerOffset(), false);
    frames(2);
    ids = builtIds();
    EXPECT_LT(ids.size(), 100u);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), newestShown ? 10999 : 10000) != ids.end(), false);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), newestShown ? 10000 : 10999) != ids.end(), true);
}

// The buttons act while a request runs: what they ask for goes after the running reply, in
// order, each reload asked for going in its turn.
TEST_F(GuildChatLayerTest, OneChatRequestAtATimeTheRestWaits) {
    ASSERT_NE(open(), nullptr);
    server->clearRequests();
    layer->doPostChat("Hello");
    EXPECT_TRUE(testsupport::TestAccess::chatRequestRunningOf(*layer));
    layer->onClickedReloadButton(nullptr, 32);
    layer->onClickedReloadButton(nullptr, 32);
    layer->doPostChat("");
    settle();
    EXPECT_EQ(paths(),
              (std::vector<std::string>{"guild/chat/post", "guild/chat/update", "guild/chat/update"}));
    const std::vector<fixture::RecordedRequest> sent = server->requests();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(requestfixture::ownFields(sent[sent.size() - 3]),
              R"({"clientMaxGuildChatId":"5003","clientMinGuildChatId":"5001","message":"Hello"})");
    EXPECT_FALSE(testsupport::TestAccess::chatRequestRunningOf(*layer));
    EXPECT_EQ(balloons(), 3u); // the update's store, rebuilt after the post
}

// A delete confirmed while a page is on its way is sent once the page is in, never closing
// the confirmation with nothing sent.
TEST_F(GuildChatLayerTest, ADeleteConfirmedDuringAPageGoesAfterIt) {
    ASSERT_NE(open(), nullptr);
    pressDelete(5002);
    PelmoraPopupBase* confirm = openedPopup();
    ASSERT_NE(confirm, nullptr);
    server->clearRequests();
    layer->doFindPastChatLog();
    ASSERT_TRUE(testsupport::TestAccess::chatRequestRunningOf(*layer));
    confirm->pressButton(1);
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"guild/chat/log", "guild/chat/delete"}));
    EXPECT_EQ(lastBody(), R"({"clientGuildChatId":"5002"})");
    EXPECT_EQ(balloons(), 2u);
}

// A message confirmed while an older page is on its way is sent once the page is in,
// never lost and never changing the request on its way.
TEST_F(GuildChatLayerTest, AMessageConfirmedDuringAPageGoesAfterIt) {
    ASSERT_NE(open(), nullptr);
    server->clearRequests();
    layer->doFindPastChatLog();
    ASSERT_TRUE(testsupport::TestAccess::chatRequestRunningOf(*layer));
    layer->doPostChat("Hello");
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"guild/chat/log", "guild/chat/post"}));
    EXPECT_EQ(lastBody(),
              R"({"clientMaxGuildChatId":"5003","clientMinGuildChatId":"5001","message":"Hello"})");
    EXPECT_FALSE(testsupport::TestAccess::chatRequestRunningOf(*layer));
}

TEST_F(GuildChatLayerTest, ADeleteConfirmedAfterTheBalloonHasGoneNamesItsPost) {
    ASSERT_NE(open(), nullptr);
    GuildChatBalloonNode* balloon = nullptr;
    for (engine::Node* entry : testsupport::TestAccess::logViewOf(*layer)->getLogLayout()->getEntries())
        if (auto* b = dynamic_cast<GuildChatBalloonNode*>(entry); b && b->getGuildChatId() == 5002)
            balloon = b;
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->getChildByName("node_delete")->isVisible());
    balloon->onClickedDeleteButton(nullptr, 32);
    layer->initChatLogView(); // the log is rebuilt: that balloon is gone
    PelmoraPopupBase* confirm = openedPopup();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTexts().front(), "Leave the guild chat?");
    ASSERT_EQ(confirm->getButtonLabels(), (std::vector<std::string>{"Cancel", "OK"}));
    server->clearRequests();
    confirm->pressButton(1);
    pumpUntil([&] { return !paths().empty(); }, 3s);
    settle();
    EXPECT_EQ(paths(), std::vector<std::string>{"guild/chat/delete"});
    EXPECT_EQ(lastBody(), R"({"clientGuildChatId":"5002"})");
    EXPECT_EQ(balloons(), 2u); // its chat type became 0
}

TEST_F(GuildChatLayerTest, AnEmptyOlderPageClosesTheHistory) {
    ASSERT_NE(open(), nullptr);
    layer->doFindPastChatLog();
    settle();
    EXPECT_EQ(lastBody(), R"({"baseGuildChatId":"5001"})");
    EXPECT_FALSE(testsupport::TestAccess::pagingOf(*layer));
    // The stub closes the top of the log.
    EXPECT_EQ(dynamic_cast<GuildChatBalloonNode*>(
                  testsupport::TestAccess::logViewOf(*layer)->getLogLayout()->getEntries().back()),
              nullptr);
    EXPECT_EQ(balloons(), 3u);
    server->clearRequests();
    layer->doFindPastChatLog();
    settle();
    EXPECT_TRUE(paths().empty());
}

// A chat request the server refuses: its error popup carries the close text "00567", the log
// stays as it was, a refused delete takes its indicator down, and the next request goes out.
TEST_F(GuildChatLayerTest, ARefusedPostOrDeleteKeepsTheLogAndFreesTheNextRequest) {
    for (bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "delete" : "post");
        server->setReply(deleting ? "guild/chat/delete" : "guild/chat/post",
                         R"({"status":11,"result":{"errorCode":3}})");
        ASSERT_NE(open(), nullptr);
        const std::size_t shown = balloons();
        server->clearRequests();
        if (deleting) {
            pressDelete(5002);
            PelmoraPopupBase* confirm = openedPopup();
            ASSERT_NE(confirm, nullptr);
            confirm->pressButton(1);
        } else {
            layer->doPostChat("Hello");
        }
        settle();
        PelmoraPopupBase* error = openedPopup();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->getButtonLabels(),
                  std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("00567")});
        EXPECT_EQ(balloons(), shown);
        EXPECT_FALSE(testsupport::TestAccess::chatRequestRunningOf(*layer));
        LoadingLayerModule* loading = layer->getLoadingLayerModule();
        EXPECT_FALSE(testsupport::TestAccess::coverUpOf(loading));
        error->pressButton(0);
        frames(20);
        layer->onClickedReloadButton(nullptr, 32);
        settle();
        EXPECT_EQ(paths().back(), "guild/chat/update");
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(GuildChatLayerTest, PostingThroughThePopupAndTheBackKey) {
    ASSERT_NE(open(), nullptr);
    server->clearRequests();
    layer->onClickedPostButton(nullptr, 32);
    auto* popup =
        dynamic_cast<GuildChatPostingPopup*>(layer->getChildByName("pelmora-popup-GuildChatPostingPopup"));
    ASSERT_NE(popup, nullptr);
    // The back key closes only the popup.
    layer->keyBackClicked(nullptr);
    frames(20);
    EXPECT_EQ(layer->getChildByName("pelmora-popup-GuildChatPostingPopup"), nullptr);
    EXPECT_TRUE(manager->types.empty());

    layer->onClickedPostButton(nullptr, 32);
    popup =
        dynamic_cast<GuildChatPostingPopup*>(layer->getChildByName("pelmora-popup-GuildChatPostingPopup"));
    ASSERT_NE(popup, nullptr);
    frames(20);
    popup->setText(std::string("\xEF\xBC\xA8") + "ello"); // a full-width H goes out as H
    popup->onClickedOkButton(nullptr, 32);
    pumpUntil([&] { return !paths().empty(); }, 3s);
    settle();
    EXPECT_EQ(paths(), std::vector<std::string>{"guild/chat/post"});
    EXPECT_EQ(lastBody(),
              R"({"clientMaxGuildChatId":"5003","clientMinGuildChatId":"5001","message":"Hello"})");
}

// A post that won campaign receipts: one popup per receipt in reply order, each after the
// previous one's button; after the last, none.
TEST_F(GuildChatLayerTest, CampaignReceiptsShowOneAfterAnother) {
    server->setReply("guild/chat/post", R"({"status":0,"result":{"chatList":[)" + chat(5004) +
                                            R"(],"campaignReceptList":[
        {"receiptMessageTitle":"T1","receiptMessageBody":"B1"},
        {"receiptMessageTitle":"T2","receiptMessageBody":"B2"},
        {"receiptMessageTitle":"T3","receiptMessageBody":"B3"}]}})");
    ASSERT_NE(open(), nullptr);
    layer->onClickedPostButton(nullptr, 32);
    auto* popup =
        dynamic_cast<GuildChatPostingPopup*>(layer->getChildByName("pelmora-popup-GuildChatPostingPopup"));
    ASSERT_NE(popup, nullptr);
    frames(20);
    popup->setText("Hello");
    popup->onClickedOkButton(nullptr, 32);
    settle();
    for (const char* title : {"T1", "T2", "T3"}) {
        SCOPED_TRACE(title);
        PelmoraPopupBase* receipt = openedPopup();
        ASSERT_NE(receipt, nullptr);
        ASSERT_EQ(receipt->getState(), PelmoraPopupBase::kOpen);
        ASSERT_GE(receipt->getTexts().size(), 2u);
        EXPECT_EQ(receipt->getTexts()[0], title);
        receipt->pressButton(0);
        frames(2);
    }
    frames(30);
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
}

} // namespace
