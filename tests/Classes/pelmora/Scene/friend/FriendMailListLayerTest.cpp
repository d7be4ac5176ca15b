// The invitation mail's link: the first address is the recipient and the others the blind
// copy, each address and the body percent-encoded; an address that would add recipients or
// fields is refused when it is picked; the same contact picked twice is listed once.
#include "Classes/pelmora/Scene/friend/FriendMailListLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

TEST(FriendMailLink, RecipientBlindCopyAndBodyAreEncoded) {
    struct Case {
        std::vector<std::string> addresses;
        std::string body;
        std::string link;
    } cases[] = {
        {{}, "x", ""},
        {{"a@x.jp"}, "code 12&?=~-", "mailto:a%40x.jp?subject=&body=code%2012%26%3F%3D~-"},
        {{"a@x.jp", "b@y.jp", "c@z.jp"}, "hi", "mailto:a%40x.jp?subject=&body=hi&bcc=b%40y.jp,c%40z.jp"},
        {{"a+b@x.jp"}, "\xE5\x8F\x8B", "mailto:a%2Bb%40x.jp?subject=&body=%E5%8F%8B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(friendmail::mailtoLink(c.addresses, c.body), c.link);
    }
}

TEST(FriendMailLink, AddressesThatWouldAddFieldsAreRefused) {
    for (const char* bad : {"", "a@x.jp?cc=e@vil", "a@x.jp&bcc=e@vil", "a=b@x.jp", "a#b@x.jp", "a@x.jp,e@vil",
                            "a@x.jp\r\nBcc: e@vil"})
        EXPECT_FALSE(friendmail::isAcceptableAddress(bad)) << bad;
    EXPECT_TRUE(friendmail::isAcceptableAddress("a.b-c_d@x.jp"));
}

class FriendMailListLayerTest : public CustomClassPartsFixture {};

TEST_F(FriendMailListLayerTest, PicksAreListedOnceAndTheFirstIsTheRecipient) {
    engine::RefPtr<FriendMailListLayer> layer(FriendMailListLayer::create());
    layer->selectAddress("Ren", nullptr, "ren@x.jp");
    layer->selectAddress("Ren", "", "ren@x.jp");      // the same contact
    layer->selectAddress("Ren", "", "ren2@x.jp");     // another address: a second entry
    layer->selectAddress("", nullptr, "nobody@x.jp"); // no name: left out
    layer->selectAddress("Eve", "", "eve@x.jp&bcc=all@x.jp");
    layer->selectAddress("Mio", "Sato", "mio@x.jp");
    ASSERT_EQ(layer->getAddressList().size(), 3u);
    EXPECT_EQ(layer->getAddressList()[2].first, "Mio Sato");
    const std::string link = layer->buildMailLink();
    EXPECT_EQ(link.rfind("mailto:ren%40x.jp?subject=&body=", 0), 0u) << link;
    EXPECT_NE(link.find("&bcc=ren2%40x.jp,mio%40x.jp"), std::string::npos) << link;
}

} // namespace
