// The prince menu read from its layout: the one leave the first tap starts (a second tap,
// the back key and the menu hook refused meanwhile; input off only where the screen asks
// for it), the favourite gate around the open level, the count against the card limit, the
// turntable filled from the main deck whatever positions it holds, and the new-story badge.
#include "Classes/pelmora/Scene/prince/PrinceTopLayer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;
constexpr std::int64_t kAccount = 100001;

class PrinceTopTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clearTables();
        config("card_deck_max_cards_count", "5");
        config("favorite_prince_open_level", "103");
        account(110, 150);
        MCard card;
        card.cardId = 10001;
        card.deckAssignType = 1;
        MCardDao::updateEntity(card);
        for (std::int64_t id = 1; id <= 6; ++id)
            prince(id);
        deck({{1, 1}, {2, 2}});
        server->setReply("load/data/cardStory", R"({"status":0,"result":{}})");
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        clearTables();
        ScreenRequestTest::TearDown();
        ConfigPrinceStoryList::destroyInstance();
        ConfigTutorialState::destroyInstance();
    }
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void account(int level, int cardLimit) {
        TAccount a;
        a.accountId = kAccount;
        a.registerStatus = 1;
        a.lv = level;
        a.cardLimit = cardLimit;
        TAccountDao::updateEntity(a);
    }
    static void prince(std::int64_t userCardId) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = 10001;
        c.cardLevel = 1;
        TUserCardDao::updateEntity(c);
    }
    // The main deck: (position, user card id) pairs.
    static void deck(const std::vector<std::pair<int, std::int64_t>>& members) {
        TUserDeck d;
        d.accountId = kAccount;
        d.deckNo = 1;
        d.mainDeckFlg = 1;
        for (auto [position, id] : members) {
            TUserDeckCard c;
            c.slotNo = position;
            c.userCardId = id;
            d.deckCardList.push_back(c);
        }
        TUserDeckDao::updateEntity(d);
    }
    PrinceTopLayer* open() {
        layer = openScreen<PrinceTopLayer>(PrinceTopLayer::kLayout);
        return layer;
    }
    bool left() {
        return pumpUntil([&] { return !manager->types.empty(); }, 3s);
    }
    // A release inside the button, as the layout wired it.
    void tapMenu(const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getMainMenus()->getObject(member));
        ASSERT_NE(button, nullptr) << member;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    bool inputOn() { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }

    PrinceTopLayer* layer = nullptr; // the running scene holds it
};

TEST_F(PrinceTopTest, EachButtonLeavesOnceToItsScene) {
    struct Case {
        const char* button;
        int scene;
        bool inputOff;
    };
    const std::vector<Case> cases = {
        {PrinceTopMainMenus::kTrainingButton, SCENE_PRINCE_TRAINING_TOP, true},
        {PrinceTopMainMenus::kEvolutionButton, SCENE_PRINCE_EVOLUTION_INDEX, true},
        {PrinceTopMainMenus::kDeckButton, SCENE_DECK_TOP, true},
        {PrinceTopMainMenus::kListButton, SCENE_PRINCE_LIST_ALL, true},
        {PrinceTopMainMenus::kGoodbyeButton, SCENE_PRINCE_GOODBY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(open(), nullptr);
        tapMenu(c.button);
        EXPECT_TRUE(layer->isBusy());
        EXPECT_EQ(inputOn(), !c.inputOff);
        // Everything else is refused while the first leave runs.
        tapMenu(PrinceTopMainMenus::kEvolutionButton);
        layer->pressedBack(nullptr);
        EXPECT_FALSE(layer->menuSelected(SCENE_TOP_PAGE));
        ASSERT_TRUE(left());
        frames(10);
        EXPECT_EQ(manager->types, std::vector<int>{c.scene});
        manager->types.clear();
        manager->parameters.clear();
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(PrinceTopTest, TheListOpensOnItsDefaultsAndBackGoesHome) {
    ASSERT_NE(open(), nullptr);
    tapMenu(PrinceTopMainMenus::kListButton);
    ASSERT_TRUE(left());
    auto* parameter = dynamic_cast<PrinceListAllLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->cardId, 0);
    EXPECT_FALSE(parameter->isPrinceTabRequested);
    EXPECT_FALSE(parameter->isBackedUp);
    EXPECT_TRUE(parameter->savedIsPrinceTab);

    layer->removeFromParent();
    manager->types.clear();
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(layer->menuSelected(SCENE_QUEST_LIST));
    EXPECT_FALSE(layer->menuSelected(SCENE_TOP_PAGE));
    ASSERT_TRUE(left());
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_QUEST_LIST});
    EXPECT_TRUE(inputOn()) << "the menu's choice leaves input on";
}

TEST_F(PrinceTopTest, TheFavouriteButtonOpensFromItsLevel) {
    struct Case {
        int level;
        bool opens;
    };
    for (const Case& c : {Case{102, false}, Case{103, true}, Case{104, true}}) {
        SCOPED_TRACE(c.level);
        account(c.level, 150);
        ASSERT_NE(open(), nullptr);
        layer->onClickedFavoritePrinceButton(nullptr, 32);
        EXPECT_EQ(layer->isBusy(), c.opens);
        if (c.opens) {
            ASSERT_TRUE(left());
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_FAVORITE_PRINCE});
        } else {
            PelmoraPopupBase* popup = layer->getCurrentPopup();
            ASSERT_NE(popup, nullptr);
            const std::vector<std::string> texts = popup->getTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Favourite princes open at level 103."),
                      texts.end());
            // The level popup leaves the other buttons working.
            tapMenu(PrinceTopMainMenus::kEvolutionButton);
            ASSERT_TRUE(left());
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_EVOLUTION_INDEX});
        }
        manager->types.clear();
        manager->parameters.clear();
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(PrinceTopTest, TheCountTurnsToTheWarningColourAtTheLimit) {
    struct Case {
        int limit;
        const char* text;
        bool warning;
    };
    for (const Case& c : {Case{7, "6/7", false}, Case{6, "6/6", true}, Case{5, "6/5", true}}) {
        SCOPED_TRACE(c.text);
        account(110, c.limit);
        ASSERT_NE(open(), nullptr);
        auto* label =
            dynamic_cast<engine::Label*>(layer->getMainMenus()->getObject(PrinceTopMainMenus::kCountLabel));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        const engine::Color4B colour = label->getTextColor();
        const engine::Color3B warning = PrinceTopMainMenus::kLimitReachedColour;
        EXPECT_EQ(colour.r == warning.r && colour.g == warning.g && colour.b == warning.b, c.warning);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(PrinceTopTest, TheTurntableKeepsOnlyPositionsItHas) {
    // Positions 1 and 5 fill their places; 0 and 6 lie outside the five places.
    deck({{1, 1}, {5, 2}, {0, 3}, {6, 4}});
    ASSERT_NE(open(), nullptr);
    const std::vector<EmotionalPrince*>& pictures = layer->getEmotionalPrinces();
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_NE(pictures[0], nullptr);
    EXPECT_EQ(pictures[1], nullptr);
    EXPECT_EQ(pictures[2], nullptr);
    EXPECT_EQ(pictures[3], nullptr);
    EXPECT_NE(pictures[4], nullptr);
    ASSERT_NE(layer->getTurnTable(), nullptr);
    EXPECT_EQ(layer->getTurnTable()->getSlotCount(), 5);
    EXPECT_TRUE(layer->getTurnTable()->getTurningNode(0)->isVisible());
}

TEST_F(PrinceTopTest, AnEmptyFirstPlaceShowsNoBlackBackground) {
    deck({{2, 1}});
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(layer->getEmotionalPrinces().size(), 5u);
    EXPECT_EQ(layer->getEmotionalPrinces()[0], nullptr);
    EXPECT_FALSE(layer->getNodeVisible("node_bk_background"));
    // A long press on the empty place does nothing.
    layer->getTurnTable()->onLongTapped();
    EXPECT_FALSE(layer->isBusy());
    // Turning to the prince and holding opens his detail.
    layer->getTurnTable()->turn(1);
    layer->getTurnTable()->onLongTapped();
    EXPECT_TRUE(layer->isBusy());
    ASSERT_TRUE(left());
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    auto* parameter = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
    EXPECT_EQ(parameter->targetId, 1);
}

TEST(PrinceTopBadge, TheNewStoryQuestionIsAskedOnlyWithCounts) {
    struct Case {
        int sum;
        bool hasNew;
        bool asked;
        bool shown;
    };
    for (const Case& c :
         {Case{0, true, false, false}, Case{1, false, true, false}, Case{3, true, true, true}}) {
        SCOPED_TRACE(c.sum);
        bool asked = false;
        const bool shown = PrinceTopLayer::isNewStoryBadgeShown(c.sum, [&] {
            asked = true;
            return c.hasNew;
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace
