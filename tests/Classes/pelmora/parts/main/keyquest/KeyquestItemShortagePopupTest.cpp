// The shortage popup from the app's layout: the buttons by where the keys come from.
#include <string>

#include "Classes/pelmora/parts/main/keyquest/KeyquestItemShortagePopup.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/main/keyquest/KeyItemPopupFixture.h"

namespace {

using keyitemtest::text;

constexpr int kKeyquest = 41;

class KeyquestItemShortagePopupTest : public keyitemtest::KeyItemPopupFixture {
protected:
    void SetUp() override {
        KeyItemPopupFixture::SetUp();
        MKeyquestOpenItem item;
        item.keyquestId = kKeyquest;
        item.needItemId = 700;
        item.needItemAmount = 3;
        MKeyquestOpenItemDao::updateEntity(item);
    }
};

TEST_F(KeyquestItemShortagePopupTest, ADestinationSplitsTheButtonsAndNamesTheWayToTheKeys) {
    auto* layout = open<KeyquestItemShortagePopup>();
    ASSERT_NE(layout, nullptr);
    engine::Node* cancel0 = layout->members().node("_nodeCancelButton");
    engine::Node* ok0 = layout->members().node("_nodeOkButton");
    engine::Label* okLabel0 = layout->members().label("_okButtonLabel");
    ASSERT_TRUE(cancel0 && ok0 && okLabel0);
    const float cancelX = cancel0->getPositionX(), okX = ok0->getPositionX();
    const std::string okText = okLabel0->getString();

    struct Case {
        int destination;
        bool cancelShown;
        float shift;        // the cancel button moves left and OK right by this much
        const char* okText; // null: the layout's own
    } cases[] = {{0, false, 0.f, nullptr}, {1, true, 75.f, "02163"}, {2, true, 75.f, "02164"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        MKeyquest k;
        k.keyquestId = kKeyquest;
        k.keyquestName = "Locked";
        k.howToObtainKey = "From the shop";
        k.purchaseDestType = c.destination;
        MKeyquestDao::updateEntity(k);
        auto* popup = open<KeyquestItemShortagePopup>();
        ASSERT_NE(popup, nullptr);
        popup->setDispData(kKeyquest);
        const KeyquestPopupMembers& m = popup->members();
        EXPECT_EQ(m.node("_nodeCancelButton")->isVisible(), c.cancelShown);
        EXPECT_FLOAT_EQ(m.node("_nodeCancelButton")->getPositionX(), cancelX - c.shift);
        EXPECT_FLOAT_EQ(m.node("_nodeOkButton")->getPositionX(), okX + c.shift);
        EXPECT_EQ(m.label("_okButtonLabel")->getString(), c.okText ? text(c.okText) : okText);
        EXPECT_EQ(m.label("_messageLabel1[1]")->getString(), "Locked");
        EXPECT_EQ(m.label("_bottomLabel")->getString(), "From the shop");
    }
}

} // namespace
