/*
 * Shows the gacha story popup over names taken from shared configuration and checks which cards
 * are listed, how the popup sizes itself and how often its OK is reported. The popup mode picks
 * the source: the draw results or the voice list. Both live in singletons, so each test sets the
 * mode and fills its list before the popup is created.
 */
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

class GachaStoryPopupTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GachaStoryPopup", BaseNodeLoader<GachaStoryPopup>::loader());
        library->registerNodeLoader("SpriteBuilderScrollBar", SpriteBuilderScrollBarLoader::loader());
        // Cards 101 to 112 are named Prince 1 to Prince 12, enough for the eleven names that make
        // the list scroll.
        for (int i = 1; i <= 12; ++i) {
            MCard card;
            card.cardId = 100 + i;
            card.name = "Prince " + std::to_string(i);
            MCardDao::updateEntity(card);
        }
    }
    GachaStoryPopup* show() {
        GachaStoryPopup* popup = GachaStoryPopup::createPopup();
        if (!popup) return nullptr;
        popup->setName("GachaStoryPopup");
        popup->open();
        scene->addChild(popup);
        return popup;
    }
    // Searches depth first, starting with the root itself, and gives the first node of that name,
    // or null.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* hit = find(child, name)) return hit;
        return nullptr;
    }
};

// Ten names are the most that fit without scrolling, so 10 and 11 test both sides of the limit.
TEST_F(GachaStoryPopupTest, TenNamesGrowThePopupElevenScroll) {
    struct Case {
        int names;
        bool scrolling;
    } cases[] = {{2, false}, {10, false}, {11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        ConfigGacha::getInstance()->setPopupMode(static_cast<ConfigGacha::PopupMode>(2));
        // A reference to the shared list, so it is cleared for each case; otherwise the names of
        // the case before would be counted too.
        auto& voices = ConfigPrinceEvolution::getInstance()->gethideoutVoiceList();
        voices.clear();
        for (int i = 1; i <= c.names; ++i)
            voices.push_back(100 + i);
        voices.push_back(999); // unknown cards are skipped
        GachaStoryPopup* popup = show();
        ASSERT_NE(popup, nullptr);
        int count = 0;
        const std::string names = GachaStoryPopup::namesText(count);
        EXPECT_EQ(count, c.names);
        // "Prince 1", a line break and "Prince 2" make 8 + 1 + 8 = 17 characters, the start that
        // all three cases share.
        EXPECT_EQ(names.substr(0, 17), "Prince 1\nPrince 2");
        EXPECT_EQ(popup->isScrolling(), c.scrolling);
        engine::Node* frame = find(popup, "popupFrame");
        ASSERT_NE(frame, nullptr);
        if (c.scrolling) {
            // Once it scrolls, the frame stays at a fixed height and the plain label is hidden;
            // below the limit that label carries the whole text.
            EXPECT_EQ(frame->getContentSize().height, 440);
            EXPECT_FALSE(find(popup, "_princeName")->isVisible());
        } else {
            EXPECT_GT(frame->getContentSize().height, 0);
            EXPECT_EQ(static_cast<engine::Label*>(find(popup, "_princeName"))->getString(), names);
        }
        EXPECT_EQ(static_cast<engine::Label*>(find(popup, "txt_title[0]"))->getString(), text("10541"));
        EXPECT_FALSE(find(popup, "txt_message[0]")->isVisible());
        popup->removeFromParent();
    }
}

TEST_F(GachaStoryPopupTest, ModeZeroListsNewCardsWithAStory) {
    MCardStory story;
    story.cardId = 102;
    MCardStoryDao::updateEntity(story);
    ConfigGacha::getInstance()->setPopupMode(ConfigGacha::POPUP_MODE_NONE);
    auto& results = ConfigGacha::getInstance()->getResultList();
    auto result = [](long long card, int isNew) {
        engine::ValueMap m;
        m["cardId"] = engine::Value(card);
        m["newFlg"] = engine::Value(isNew);
        return engine::Value(m);
    };
    // Each entry tests one condition: 101 is new but has no story, the first 102 has a story but
    // is not new, and only the last meets both, so one name remains.
    results = {result(101, 1), result(102, 0), result(102, 1)};
    int count = 0;
    EXPECT_EQ(GachaStoryPopup::namesText(count), "Prince 2");
    EXPECT_EQ(count, 1);
    int oks = 0;
    GachaStoryPopup* popup = show();
    ASSERT_NE(popup, nullptr);
    // Closing inside the callback is what makes the second press come while the popup is closing,
    // and that press must not be reported again.
    popup->setCallBackOnOk([&](GachaStoryPopup* p) {
        ++oks;
        p->close(); // as its callers do
    });
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(oks, 1);
    popup->onClickedOkButton(nullptr, 32); // a second press while it closes
    EXPECT_EQ(oks, 1);
}
