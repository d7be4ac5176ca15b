// The key-use popup from the app's layout: the time-only and the time-and-count forms.
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/main/keyquest/KeyItemPopupFixture.h"

namespace {

using keyitemtest::kAccount;
using keyitemtest::text;

constexpr int kKeyquest = 42;

class UsingKeyPopupTest : public keyitemtest::KeyItemPopupFixture {
protected:
    void SetUp() override {
        KeyItemPopupFixture::SetUp();
        MKeyquest k;
        k.keyquestId = kKeyquest;
        k.keyquestName = "Keyed";
        MKeyquestDao::updateEntity(k);
        MItem key;
        key.itemId = 700;
        key.itemName = "Red key";
        key.itemImageId = "ite_key.png";
        MItemDao::updateEntity(key);
        TUserItem owned;
        owned.accountId = kAccount;
        owned.itemId = 700;
        owned.num = 5;
        TUserItemDao::updateEntity(owned);
    }
};

TEST_F(UsingKeyPopupTest, APlayCountSwitchesToTheRowsThatNameIt) {
    struct Case {
        int playableCount;
        bool timeOnly;
    } cases[] = {{0, true}, {-1, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playableCount);
        MKeyquestOpenItem o;
        o.keyquestId = kKeyquest;
        o.needItemId = 700;
        o.needItemAmount = 2;
        o.openTimeMinutes = 60;
        o.playableCount = c.playableCount;
        MKeyquestOpenItemDao::updateEntity(o);
        auto* popup = open<UsingKeyPopup>();
        ASSERT_NE(popup, nullptr);
        popup->setDispData(o);
        const KeyquestPopupMembers& m = popup->members();
        EXPECT_EQ(m.node("_nodeTimeOnly")->isVisible(), c.timeOnly);
        EXPECT_EQ(m.node("_nodeTimeAndCount")->isVisible(), !c.timeOnly);
        if (c.timeOnly) {
            EXPECT_EQ(m.label("_messageLabel1[0]")->getString(), "Red key");
            EXPECT_EQ(m.label("_messageLabel1[2]")->getString(), PelmoraFormat::format(text("02181"), 2));
            EXPECT_EQ(m.label("_messageLabel2[1]")->getString(), "Keyed");
            EXPECT_EQ(m.label("_messageLabel3[1]")->getString(), PelmoraFormat::format(text("02182"), 60));
        } else {
            EXPECT_EQ(m.label("_messageLabel4[1]")->getString(), "Keyed");
            EXPECT_EQ(m.label("_messageLabel5[1]")->getString(), PelmoraFormat::format(text("02183"), 1));
            EXPECT_EQ(m.label("_messageLabel6[1]")->getString(), PelmoraFormat::format(text("02184"), 60));
        }
        EXPECT_EQ(m.label("_ownItemNoticeLabel")->getString(),
                  PelmoraFormat::format(text("02185"), "Red key", 5));
        // The row of the form shown is centred: its labels side by side from x 0.
        const std::string n = std::to_string(c.timeOnly ? 2 : 5);
        engine::Node* node = m.node("_messageNode" + n);
        ASSERT_NE(node, nullptr);
        float width = 0;
        for (engine::Label* l : m.labels("_messageLabel" + n, 3))
            if (l) width += l->getContentSize().width;
        EXPECT_FLOAT_EQ(node->getPositionX(), -width / 2);
    }
}

} // namespace
