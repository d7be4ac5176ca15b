// The invitation mail's link: the first address is the recipient and the others the blind
// copy, each address and the body percent-encoded; an address that would add recipients or
// fields is refused when it is picked; the same contact picked twice is listed once; on the
// screen, a pick without an address only says so, a removal asks first, and the send button
// opens nothing for an empty list.
#include "Classes/pelmora/Scene/friend/FriendMailListLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/FakeJava.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Each case compares the whole link, so the field order is fixed too: an empty subject, then the
// body, then bcc, which is left out when there is a single address. No address at all gives an
// empty string, not a bare "mailto:". In the second case the space, "&", "?" and "=" become %20,
// %26, %3F and %3D while "~" and "-" stay; in the last, the "+" in the address stays as it is and
// the body is escaped byte by byte.
TEST(FriendMailLink, OnlyTheBodyIsEncoded) {
    struct Case {
        std::vector<std::string> addresses;
        std::string body;
        std::string link;
    } cases[] = {
        {{}, "x", ""},
        {{"a@x.jp"}, "code 12&?=~-", "mailto:a@x.jp?subject=&body=code%2012%26%3F%3D~-"},
        {{"a@x.jp", "b@y.jp", "c@z.jp"}, "hi", "mailto:a@x.jp?subject=&body=hi&bcc=b@y.jp,c@z.jp"},
        {{"a+b@x.jp"}, "\xE5\x8F\x8B", "mailto:a+b@x.jp?subject=&body=%E5%8F%8B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(friendmail::mailtoLink(c.addresses, c.body), c.link);
    }
}

// Addresses go into the link unescaped, so a character with a meaning there has to be stopped
// beforehand: "?", "&", "=" and "#" delimit parts of a link, a comma separates recipients and a
// line break starts a new mail header. "%" is refused as well, because "%26bcc%3D" decodes to
// "&bcc=".
TEST(FriendMailLink, AddressesThatWouldAddFieldsAreRefused) {
    for (const char* bad : {"", "a@x.jp?cc=e@vil", "a@x.jp&bcc=e@vil", "a=b@x.jp", "a#b@x.jp", "a@x.jp,e@vil",
                            "a@x.jp\r\nBcc: e@vil", "a@x.jp%26bcc%3De@vil", "a b@x.jp"})
        EXPECT_FALSE(friendmail::isAcceptableAddress(bad)) << bad;
    // Dots, hyphens and underscores are common in real addresses, so the check has to let them
    // through.
    EXPECT_TRUE(friendmail::isAcceptableAddress("a.b-c_d@x.jp"));
}

class FriendMailListLayerTest : public CustomClassPartsFixture {};

// Six picks leave three entries, kept in the order they were picked.
TEST_F(FriendMailListLayerTest, PicksAreListedOnceAndTheFirstIsTheRecipient) {
    engine::RefPtr<FriendMailListLayer> layer(FriendMailListLayer::create());
    // The second name is null here and empty in the next call; both must count as the same
    // contact.
    layer->selectAddress("Ren", nullptr, "ren@x.jp");
    layer->selectAddress("Ren", "", "ren@x.jp");      // the same contact
    layer->selectAddress("Ren", "", "ren2@x.jp");     // another address: a second entry
    layer->selectAddress("", nullptr, "nobody@x.jp"); // no name: left out
    layer->selectAddress("Eve", "", "eve@x.jp&bcc=all@x.jp");
    layer->selectAddress("Mio", "Sato", "mio@x.jp");
    ASSERT_EQ(testsupport::TestAccess::addressListOf(*layer).size(), 3u);
    // The two names are joined with one space; index 2 also shows that the refused picks left no
    // gap.
    EXPECT_EQ(testsupport::TestAccess::addressListOf(*layer)[2].first, "Mio Sato");
    const std::string link = testsupport::TestAccess::mailLinkOf(*layer);
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // body text open.
    EXPECT_EQ(link.rfind("mailto:ren@x.jp?subject=&body=", 0), 0u) << link;
    EXPECT_NE(link.find("&bcc=ren2@x.jp,mio@x.jp"), std::string::npos) << link;
}

class FriendMailListScreenTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        // Both handlers are registered before open() runs, since the picker call is expected as
        // soon as the screen appears.
        java.on("com/kolvex/pelmora/android/MailInterface", "showAdressList", "()V",
                [this](const engine::JniCall&) {
                    ++pickerOpened;
                    return engine::JniValue();
                });
        java.on("com/kolvex/pelmora/android/ReviewInterface", "openWebView", "(Ljava/lang/String;)V",
                [this](const engine::JniCall& call) {
                    links.push_back(call.arg(0).asString());
                    return engine::JniValue();
                });
    }
    // Returns null if the screen is not up and idle within ten seconds, so callers assert on the
    // result first.
    FriendMailListLayer* open() {
        app->runWithSceneExec(SceneBuildInfo(SCENE_FRIEND_MAIL_LIST, nullptr));
        if (!pumpUntil([&] { return screen() && idle(); }, 10s)) return nullptr;
        frames(30);
        return screen();
    }
    // Looks only at the direct children of the running scene, and gives null while there is no
    // scene or another one is showing.
    FriendMailListLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<FriendMailListLayer*>(child)) return layer;
        return nullptr;
    }
    // Depth-first search that tests the node itself before its children, so the result depends on
    // child order.
    static engine::ControlButton* firstButton(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* button = dynamic_cast<engine::ControlButton*>(node)) return button;
        for (engine::Node* child : node->getChildren())
            if (engine::ControlButton* found = firstButton(child)) return found;
        return nullptr;
    }
    // The delete button of the row at `index`.
    void removeRow(FriendMailListLayer* layer, ssize_t index) {
        // A failed ASSERT in a void helper ends the helper, not the calling test.
        auto* table = dynamic_cast<engine::TableView*>(findNamed(layer, "FriendMailListTable"));
        ASSERT_NE(table, nullptr);
        engine::TableViewCell* cell = table->cellAtIndex(index);
        ASSERT_NE(cell, nullptr);
        auto* item = dynamic_cast<FriendMailListItem*>(cell->getChildByTag(FriendMailListLayer::kItemTag));
        ASSERT_NE(item, nullptr);
        item->btnEvent(firstButton(item), PartsBase::kTouchUpInside);
    }
    // Waits for the popup to be fully open before pressing, then for it to be gone, so the next
    // step starts without a popup.
    void press(FriendMailListLayer* layer, std::size_t button) {
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* popup = layer->getCurrentPopup();
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        layer->getCurrentPopup()->pressButton(button);
        ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    }
    // Enters through the same static callback that reports a picked contact, rather than calling
    // the layer directly.
    void pick(const char* name, const char* address) {
        MailInterface::_callbackUpdateAdress(name, "", address);
        frames(15); // the list reloads a tenth of a second later
    }
    std::size_t entries(FriendMailListLayer* layer) const {
        return testsupport::TestAccess::addressListOf(*layer).size();
    }

    testsupport::FakeJava java;
    int pickerOpened = 0;
    std::vector<std::string> links;
};

// The stages build on each other: the empty list is tried first, then three entries are added, and
// the last send relies on the removal.
TEST_F(FriendMailListScreenTest, APickWithoutAddressARemovalAndAnEmptySend) {
    FriendMailListLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(pickerOpened, 1); // the picker opens with the screen
    auto* send = dynamic_cast<engine::ControlButton*>(findNamed(layer, "btn_send"));
    ASSERT_NE(send, nullptr);
    layer->btnEvent(send, PartsBase::kTouchUpInside);
    EXPECT_TRUE(links.empty()); // nothing to send yet

    // A contact without an address: a message a moment later, no entry.
    MailInterface::_callbackUpdateAdress("Ren", "", "");
    // No popup yet right after the callback: the message is deferred, hence the pump that follows.
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() != nullptr; }, 2s));
    const std::vector<std::string> texts = layer->getCurrentPopup()->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), CCINIParserManager::getInstance()->getCNLang("00558")),
              texts.end());
    EXPECT_EQ(entries(layer), 0u);
    press(layer, 0);

    pick("Ren", "ren@x.jp");
    pick("Mio", "mio@x.jp");
    pick("Aki", "aki@x.jp");
    ASSERT_EQ(entries(layer), 3u);
    // Asked, then kept.
    removeRow(layer, 0);
    // Button 0 declines the removal and button 1, used below, confirms it.
    press(layer, 0);
    EXPECT_EQ(entries(layer), 3u);
    // Asked, then removed: the second entry becomes the recipient.
    removeRow(layer, 0);
    press(layer, 1);
    ASSERT_EQ(entries(layer), 2u);
    EXPECT_EQ(testsupport::TestAccess::addressListOf(*layer)[0].second, "mio@x.jp");
    layer->btnEvent(send, PartsBase::kTouchUpInside);
    // Exactly one link in total also confirms that the earlier press on the empty list opened
    // none.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].rfind("mailto:mio@x.jp?subject=&body=", 0), 0u) << links[0];
    EXPECT_NE(links[0].find("&bcc=aki@x.jp"), std::string::npos) << links[0];
}

} // namespace
