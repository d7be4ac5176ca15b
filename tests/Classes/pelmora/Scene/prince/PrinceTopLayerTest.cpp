// The prince menu read from its layout: the one leave the first tap starts (a second tap,
// the back key and the menu hook refused meanwhile; input off only where the screen asks
// for it), the favourite gate around the open level, the count against the card limit, the
// turntable filled from the main deck whatever positions it holds, and the new-story badge.
#include "Classes/pelmora/Scene/prince/PrinceTopLayer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayerParameter.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {
// The tag of the beginner lesson's message part.
constexpr int kLessonMessageTag = 1000;

using namespace std::chrono_literals;
// The rows that carry an account id (account, deck, tutorial and memory piece) use this one, so
// they belong to the same player.
constexpr std::int64_t kAccount = 100001;

// Shared ground for the menu tests. Rows go into the shared tables first, `open()` then builds the
// screen from them, and `left()` waits for the scene request the fake manager records. A test that
// changes a row has to do so before `open()`.
class PrinceTopTest : public screenfixture::ScreenRequestTest {
protected:
    // The tables are emptied before the rows go in, because they live in singletons and would
    // otherwise keep rows from an earlier test.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clearTables();
        // Five deck places and an open level of 103 are the numbers the tests below count on: the
        // turntable checks expect five entries, and the favourite test tries 102, 103 and 104.
        config("card_deck_max_cards_count", "5");
        config("favorite_prince_open_level", "103");
        account(110, 150);
        MCard card;
        card.cardId = 10001;
        card.deckAssignType = 1;
        MCardDao::updateEntity(card);
        // Six owned cards. The count label tests read this as the 6 in "6/7", "6/6" and "6/5", so
        // adding a prince here changes their texts.
        for (std::int64_t id = 1; id <= 6; ++id)
            prince(id);
        // User card 1 stands at position 1 and user card 2 at position 2; positions 3 to 5 stay
        // empty.
        deck({{1, 1}, {2, 2}});
        server->setReply("load/data/cardStory", R"({"status":0,"result":{}})");
        // The menu's one-time introductions are behind this account: none starts and sends
        // a request nobody here answers (its error road would race the taps on a slow run).
        for (int id : {124, 125, 126}) {
            TTutorial row;
            row.accountId = kAccount;
            row.tutorialId = id;
            row.tutorialStatus = 1;
            TTutorialDao::updateEntity(row);
        }
    }
    // The layer goes first, while its tables still hold rows, and one main loop pass runs before
    // they are emptied. A test that removed the layer itself must have set the pointer to null, or
    // it would be removed a second time here.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        // A leave may have switched input off on the director's own dispatcher, which outlives the
        // test, so it is switched on again for the next one.
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        clearTables();
        ScreenRequestTest::TearDown();
        testsupport::TestAccess::destroy<ConfigPrinceStoryList>();
        ConfigTutorialState::destroyInstance();
    }
    // Run from both `SetUp` and `TearDown`. A table that a test fills beyond these six has to be
    // reset by that test or its fixture, as the voice and memory piece tables are.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Called again with other numbers to replace the row from `SetUp`. Register status 1 is an
    // account past the first run; the first-run tests set it back to 0.
    static void account(int level, int cardLimit) {
        TAccount a;
        a.accountId = kAccount;
        a.registerStatus = 1;
        a.lv = level;
        a.cardLimit = cardLimit;
        TAccountDao::updateEntity(a);
    }
    // The princes differ only in their user card id and share master card 10001, so one voice row
    // for that card serves whichever of them is in front.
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
        // The position is stored as given, with no range check, which lets a test put a card at 0
        // or 6.
        for (auto [position, id] : members) {
            TUserDeckCard c;
            c.slotNo = position;
            c.userCardId = id;
            d.deckCardList.push_back(c);
        }
        TUserDeckDao::updateEntity(d);
    }
    // Keeps the pointer for the helpers and for `TearDown`, and returns it so that the caller can
    // stop on null. Opening again overwrites it, so the earlier layer has to be removed first.
    PrinceTopLayer* open() {
        layer = openScreen<PrinceTopLayer>(PrinceTopLayer::kLayout);
        return layer;
    }
    // The bound only ends a hang: a sanitizer build on a busy machine has taken 3.5 s.
    bool left() {
        // The list of recorded scene types is the signal. It must be cleared between two leaves,
        // or the second wait would end at once on the first one's entry.
        return pumpUntil([&] { return !manager->types.empty(); }, 10s);
    }
    // A release inside the button, as the layout wired it.
    void tapMenu(const char* member) {
        // The button is found by its layout member name. A failed ASSERT here ends only this
        // helper, and the calling test runs on.
        auto* button = dynamic_cast<engine::ControlButton*>(
            testsupport::TestAccess::mainMenusOf(*layer)->getObject(member));
        ASSERT_NE(button, nullptr) << member;
        // The event is raised on the button itself, not through the dispatcher. A tap therefore
        // still arrives when input is off, and a refusal seen after it comes from the screen's own
        // busy lock.
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    bool inputOn() { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }

    PrinceTopLayer* layer = nullptr; // the running scene holds it
};

// For each of five buttons: the first tap locks the screen, three further ways out are tried under
// the lock, and in the end exactly one scene must have been requested. The goodbye button is the
// one case that leaves input on.
TEST_F(PrinceTopTest, EachButtonLeavesOnceToItsScene) {
    struct Case {
        const char* button;
        int scene;
        bool inputOff;
    };
    const std::vector<Case> cases = {
        {"_memberTrainingButton", SCENE_PRINCE_TRAINING_TOP, true},
        {"_memberEvolutionButton", SCENE_PRINCE_EVOLUTION_INDEX, true},
        {"_memberDeckButton", SCENE_DECK_TOP, true},
        {"_memberListButton", SCENE_PRINCE_LIST_ALL, true},
        {"_memberGoodbyeButton", SCENE_PRINCE_GOODBY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(open(), nullptr);
        tapMenu(c.button);
        EXPECT_TRUE(layer->isBusy());
        EXPECT_EQ(inputOn(), !c.inputOff);
        // Everything else is refused while the first leave runs.
        tapMenu("_memberEvolutionButton");
        layer->pressedBack(nullptr);
        EXPECT_FALSE(layer->menuSelected(SCENE_TOP_PAGE));
        ASSERT_TRUE(left());
        // Ten more frames after the first request give a wrongly accepted second leave time to
        // show up in the list, which the exact comparison below would then catch.
        frames(10);
        EXPECT_EQ(manager->types, std::vector<int>{c.scene});
        // The next case starts as if nothing had happened: no recorded request for `left()` to
        // trip over, input back on, and no layer left from this one.
        manager->types.clear();
        manager->parameters.clear();
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// Two separate visits. The first checks the parameter handed to the list scene; the second checks
// that the menu hook accepts one choice, refuses the next, and leaves for the first.
TEST_F(PrinceTopTest, TheListOpensOnItsDefaultsAndBackGoesHome) {
    ASSERT_NE(open(), nullptr);
    tapMenu("_memberListButton");
    ASSERT_TRUE(left());
    // The parameter belongs to the manager's list, so the pointer holds only until that list is
    // cleared.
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
    // True means the choice was taken and the leave has begun. The second call comes while that
    // leave runs and gets false, so the quest list stays the only scene requested.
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
    // One level below the bound, the bound itself and one above: 102 is refused, while 103 and 104
    // open. The level row is written before the screen opens.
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
            // Under the level no leave starts and the lock stays off; a popup names the configured
            // level, 103, instead.
            PelmoraPopupBase* popup = layer->getCurrentPopup();
            ASSERT_NE(popup, nullptr);
            const std::vector<std::string> texts = popup->getTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Favourite princes open at level 103."),
                      texts.end());
            // The level popup leaves the other buttons working.
            tapMenu("_memberEvolutionButton");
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

// The next screen could not be built: whichever way the top left, its busy lock comes off with
// the error, and the back button leaves again.
TEST_F(PrinceTopTest, ALeaveWhoseScreenIsNotBuiltFreesTheTopAgain) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    // The lambdas read `layer` when they are called, not when the list is built, so each acts on
    // the layer its own round has opened.
    const std::vector<Case> cases = {
        {"menu button", [&] { tapMenu("_memberTrainingButton"); }},
        {"favourite", [&] { layer->onClickedFavoritePrinceButton(nullptr, 32); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(), nullptr);
        c.leave();
        ASSERT_TRUE(left());
        // The recorded request is thrown away and the layer is told directly that its scene change
        // was dropped. Clearing the list also makes the later `left()` wait for the back button's
        // own request.
        manager->types.clear();
        manager->parameters.clear();
        layer->sceneChangeDropped(SCENE_PRINCE_TRAINING_TOP);
        EXPECT_FALSE(layer->isBusy());
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_EQ(layer->getCurrentPopup()->getName(), "PopupSceneNotOpened");
        // The error popup is closed and given two frames before back is pressed, so the leave that
        // follows is the layer's own answer to the key.
        layer->hidePopup(false);
        frames(2);
        layer->pressedBack(nullptr);
        ASSERT_TRUE(left());
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        manager->types.clear();
        manager->parameters.clear();
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// Without the caption's layout its end never plays: the leave it waits for goes on all the same.
TEST_F(PrinceTopTest, TheTopLeavesWithoutItsCaption) {
    // The real layout is looked up under the source directory named by the environment, or under
    // the working directory when the variable is not set.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string layout = std::string(Caption::kLayout) + ".ccbi";
    std::ifstream in(std::string(src ? src : ".") + "/resources/" + layout, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as an empty string. Stopping here keeps a wrong path from
    // passing as a damaged layout.
    ASSERT_FALSE(bytes.empty());
    testsupport::TempDir damaged("damaged-layouts");
    // Only the first half of the bytes is written, under the same relative name, so the layout is
    // found but breaks off in the middle.
    damaged.write(layout, bytes.substr(0, bytes.size() / 2));
    engine::FileUtils::getInstance()->addSearchPath(damaged.path() + "/", true);
    // An earlier test may already have looked this name up. Without the purge the remembered path
    // of the whole file could be used, and the damaged copy would never be read.
    engine::FileUtils::getInstance()->purgeCachedEntries();

    ASSERT_NE(open(), nullptr);
    frames(5);
    layer->pressedBack(nullptr);
    ASSERT_TRUE(left());
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

// A listed member bound again holds the new node, and the old one is released.
TEST_F(PrinceTopTest, TheMainMenusRebindAListedMemberToTheNewNode) {
    engine::RefPtr<PrinceTopMainMenus> menus(PrinceTopMainMenus::create());
    engine::RefPtr<engine::Node> first(engine::ControlButton::create());
    engine::Node* second = engine::ControlButton::create();
    EXPECT_TRUE(menus->onAssignCCBMemberVariable(menus.get(), "_memberListButton", first.get()));
    // Counted after the first binding, so the number includes the reference the menus hold.
    // Binding the second node must bring it down by exactly one: a leak would leave it unchanged.
    const unsigned held = first->getReferenceCount();
    EXPECT_TRUE(menus->onAssignCCBMemberVariable(menus.get(), "_memberListButton", second));
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    // The rectangle is the new button's (the old one has no parent, so it would give none).
    engine::RefPtr<engine::Node> holder(engine::Node::create());
    holder->addChild(second);
    second->setContentSize(engine::Size(40, 20));
    second->setPosition(engine::Vec2(100, 50));
    // The button is placed by its centre: with size 40 by 20 at (100, 50), the left edge is 100 -
    // 20 = 80 and the bottom is 50 - 10 = 40.
    const engine::Rect rect = menus->getPrinceListButtonRect();
    EXPECT_FLOAT_EQ(rect.origin.x, 80);
    EXPECT_FLOAT_EQ(rect.origin.y, 40);
    EXPECT_FLOAT_EQ(rect.size.width, 40);
    EXPECT_FLOAT_EQ(rect.size.height, 20);
    // A name the block does not list is not bound.
    EXPECT_FALSE(menus->onAssignCCBMemberVariable(menus.get(), "_other", engine::Node::create()));
}

TEST_F(PrinceTopTest, TheCountTurnsToTheWarningColourAtTheLimit) {
    struct Case {
        int limit;
        const char* text;
        bool warning;
    };
    // With six cards owned, the warning starts when the count reaches the limit, not only when it
    // passes it: 6 of 7 is normal, while 6 of 6 and 6 of 5 are both coloured.
    for (const Case& c : {Case{7, "6/7", false}, Case{6, "6/6", true}, Case{5, "6/5", true}}) {
        SCOPED_TRACE(c.text);
        account(110, c.limit);
        ASSERT_NE(open(), nullptr);
        auto* label = dynamic_cast<engine::Label*>(
            testsupport::TestAccess::mainMenusOf(*layer)->getObject("_princeCountLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        const engine::Color4B colour = label->getTextColor();
        const engine::Color3B warning = PrinceTopMainMenus::kLimitReachedColour;
        // The label's colour has an alpha channel and the constant has none, so the three colour
        // channels are compared one by one.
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
    // Deck positions count from 1 and this list from 0: position 1 is entry 0 and position 5 is
    // entry 4. Empty places stay in the list as null, so its size is five however few princes the
    // deck holds.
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

// A layout without the turntable's anchor still keeps the turntable, on the screen itself: a
// frame later its taps still reach a live table.
TEST_F(PrinceTopTest, WithoutItsAnchorTheTurntableStaysOnTheScreen) {
    testsupport::EditedLayout edited(PrinceTopLayer::kLayout,
                                     testsupport::EditedLayout::withoutMember("_turnTableAnchor"));
    // If the member could not be taken out of the layout, the anchor would still be there and the
    // checks below would prove nothing.
    ASSERT_TRUE(edited.ok());
    deck({{1, 1}, {2, 2}});
    ASSERT_NE(open(), nullptr);
    frames(2);
    TurnTableView* table = layer->getTurnTable();
    ASSERT_NE(table, nullptr);
    // The table normally hangs under the anchor; without one its parent must be the layer, which
    // keeps it alive over the frames that have just passed.
    EXPECT_EQ(table->getParent(), layer);
    table->adjustAt(1);
    EXPECT_EQ(table->getCurrentIndex(), 1);
    table->onTapped(table);
}

TEST_F(PrinceTopTest, AnEmptyFirstPlaceShowsNoBlackBackground) {
    // The only prince stands at position 2, so entry 0, the place in front on arrival, is empty
    // and entry 1 holds him.
    deck({{2, 1}});
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(layer->getEmotionalPrinces().size(), 5u);
    EXPECT_EQ(layer->getEmotionalPrinces()[0], nullptr);
    EXPECT_FALSE(layer->getNodeVisible("node_bk_background"));
    // A long press on the empty place does nothing.
    layer->getTurnTable()->onLongTapped(layer->getTurnTable());
    EXPECT_FALSE(layer->isBusy());
    // Turning to the prince and holding opens his detail.
    layer->getTurnTable()->adjustAt(1);
    layer->getTurnTable()->onLongTapped(layer->getTurnTable());
    EXPECT_TRUE(layer->isBusy());
    ASSERT_TRUE(left());
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    auto* parameter = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
    // The target is the user card id, 1, and not the deck position, 2, nor the master card id,
    // 10001.
    EXPECT_EQ(parameter->targetId, 1);
}

// A tap on the front prince shows his line in the bubble, broken after 19 characters (not
// bytes) when longer; the next tap only hides the bubble.
TEST_F(PrinceTopTest, ATapShowsTheFrontPrincesLineAndTheNextHidesIt) {
    std::string nineteen, twenty;
    // Each of these characters takes three bytes in UTF-8, so nineteen of them are 57 bytes. A
    // break counted in bytes would fall inside the seventh character, which is what the text is
    // chosen to reveal.
    for (int i = 0; i < 19; ++i)
        nineteen += "\u3042";
    twenty = nineteen + "\u3044";
    ASSERT_NE(open(), nullptr);
    TurnTableView* table = layer->getTurnTable();
    ASSERT_NE(table, nullptr);
    engine::Label* label = layer->getSerifLabel();
    ASSERT_NE(label, nullptr);
    // Nineteen characters still fit on one line and stay as they are; with the twentieth, a line
    // break goes in after the nineteenth.
    const struct {
        std::string text, shown;
    } lines[] = {{nineteen, nineteen}, {twenty, nineteen + "\n" + "\u3044"}};
    for (const auto& line : lines) {
        // The voice row is written anew for each line while the screen stays open, so the tap has
        // to read the current row to show the right text.
        testsupport::cardVoice(10001, PrinceTopLayer::kSerifVoiceType, 9001, "", line.text);
        table->onTapped(table);
        EXPECT_TRUE(layer->getNodeVisible("_serifBaseNode"));
        EXPECT_EQ(label->getString(), line.shown);
        // The label is blanked while the bubble is showing. If the hiding tap fetched a line as
        // well, the text would come back and the last check of the round would see it.
        label->setString("");
        table->onTapped(table);
        EXPECT_FALSE(layer->getNodeVisible("_serifBaseNode"));
        EXPECT_EQ(label->getString(), "") << "no new line on the hiding tap";
    }
    // The base fixture does not clear the voice tables, so the rows made here are removed by hand.
    MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
    MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
}

// Needs no screen, only the rule: the callback that looks for new stories may run only when the
// sum is above zero. With sum 0 the callback would answer true, yet it is not asked and no badge
// shows.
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
        const bool shown = testsupport::TestAccess::newStoryBadgeShownFor<PrinceTopLayer>(c.sum, [&] {
            asked = true;
            return c.hasNew;
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(shown, c.shown);
    }
}

// --- guides ---

class PrinceTopGuideTest : public PrinceTopTest {
protected:
    // The base set-up marks tutorials 124 to 126 as done; those rows are dropped again so that
    // each test starts with no introduction begun.
    void SetUp() override {
        PrinceTopTest::SetUp();
        // These tests choose which introductions are behind the account.
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        // The four introductions share story unit 9001, and the text reply below holds one line
        // for that unit. The unit numbers have to agree, or a window would have no text to show.
        for (int id : {124, 125, 126, 136}) {
            MTutorial row;
            row.tutorialId = id;
            row.storyUnitId = 9001;
            MTutorialDao::updateEntity(row);
        }
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"hi"}]}})");
        server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
        server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    }
    // The base tear-down runs first because it removes the layer; only then are the tables and
    // singletons behind the guides taken away.
    void TearDown() override {
        PrinceTopTest::TearDown();
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        MTutorialDao::destroyInstance();
        BeginnerLessonInfoRepository::destroyInstance();
        ConfigSectionTutorial::destroyInstance();
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
    }
    // Status 0 is begun but not finished and 1 is finished. With no row at all the introduction
    // has never begun, and arriving then sends a start request first.
    static void tutorial(int id, int status) {
        TTutorial row;
        row.accountId = kAccount;
        row.tutorialId = id;
        row.tutorialStatus = status;
        TTutorialDao::updateEntity(row);
    }
    // Owning one piece is enough to make the introduction at the list button, option 3, a
    // candidate.
    static void memoryPiece() {
        TUserMemoryPiece piece;
        piece.userMemoryPieceId = 1;
        piece.memoryPieceId = 1;
        piece.accountId = kAccount;
        TUserMemoryPieceDao::updateEntity(piece);
    }
    // Reads the number straight from the request text. The searched key, with its quotes and
    // colon, is 13 characters long, so the digits begin 13 after the match. A body without the
    // field gives 0.
    static int tutorialIdOf(const fixture::RecordedRequest& r) {
        const std::string body = requestfixture::ownFields(r);
        const auto at = body.find("\"tutorialId\":");
        return at == std::string::npos ? 0 : std::atoi(body.c_str() + at + 13);
    }
    // The finish replies the server gives: each marks its tutorial done.
    void finishesSucceed() {
        // The reply repeats the id from the request with status 1, so one handler serves whichever
        // introduction is being finished.
        server->setHandler("tutorial/exec/finish", [](const fixture::RecordedRequest& r) {
            const std::string id = std::to_string(tutorialIdOf(r));
            fixture::Reply reply;
            reply.body = R"({"status":0,"result":{"tTutorialDto":{"tutorialId":")" + id +
                         R"(","tutorialStatus":"1"}}})";
            return reply;
        });
    }
    // The tutorial ids of the requests sent to a path, in order.
    std::vector<int> sent(const std::string& path) {
        std::vector<int> ids;
        for (const fixture::RecordedRequest& r : server->requests()) {
            if (r.apiPath == path) ids.push_back(tutorialIdOf(r));
        }
        return ids;
    }
    int sentCount(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    // The section overlay, on the layer or under its interface node.
    static TutorialMessageParts* findParts(engine::Node* from, int tag) {
        // Searches depth first and returns the first node that has both the right type and the
        // right tag. The tag tells the section overlay from the beginner lesson's, which is of the
        // same type.
        for (engine::Node* child : from->getChildren()) {
            if (auto* parts = dynamic_cast<TutorialMessageParts*>(child); parts && child->getTag() == tag)
                return parts;
            if (TutorialMessageParts* below = findParts(child, tag)) return below;
        }
        return nullptr;
    }
    // The order matters: the step rows are stored and the lesson chosen before the repository
    // refreshes its guide, and guiding is switched on last. The steps are copied so that the
    // lesson id can be filled in.
    void lesson(int id, const std::vector<MBeginnerLessonGuide>& steps) {
        for (MBeginnerLessonGuide step : steps) {
            step.beginnerLessonId = id;
            MBeginnerLessonGuideDao::updateEntity(step);
        }
        BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*repository, id, 0);
        repository->updateGuideInfo();
        repository->setNowGuidingFlg(true);
    }
    // In these tests type 1 is a story, whose unit the caller adds in `guideParam`, and type 2 is
    // an arrow at a button.
    static MBeginnerLessonGuide step(int seq, const char* scene, int type) {
        MBeginnerLessonGuide row;
        row.seq = seq;
        row.sceneId = scene;
        row.guideType = type;
        return row;
    }
    // Ends one round of a table-driven test. Requests still under way are waited for first;
    // otherwise one could be recorded after the log is cleared and be counted in the next round.
    void close() {
        waitIdle();
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
        server->clearRequests();
        manager->types.clear();
        manager->parameters.clear();
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    }
};

TEST_F(PrinceTopGuideTest, ArrivalPicksTheNextIntroductionInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> rows; // (tutorial id, status)
        int level;
        bool piece;
        int option; // the option shown, -1 none
        std::vector<int> starts;
        std::vector<int> finishes;
    };
    // Options 0 to 3 belong to tutorials 124, 125, 126 and 136, tried in that order. At level 103
    // with a piece owned the favourites come first; at 102 they are closed, so the list
    // introduction is shown. In the last row 138 is already done, so 136 is finished without being
    // shown.
    const std::vector<Case> cases = {
        {"nothing begun", {}, 110, false, 0, {124}, {}},
        {"the new-story arrow begun before", {{124, 1}, {125, 0}}, 110, false, 1, {}, {}},
        {"favourites open", {{124, 1}, {125, 1}}, 103, true, 2, {126}, {}},
        {"below the favourites, a piece owned", {{124, 1}, {125, 1}}, 102, true, 3, {136}, {}},
        {"favourites done, no piece", {{124, 1}, {125, 1}, {126, 1}}, 110, false, -1, {}, {}},
        {"the list showed its pieces", {{124, 1}, {125, 1}, {126, 1}, {138, 1}}, 110, true, -1, {}, {136}},
    };
    finishesSucceed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        for (auto [id, status] : c.rows)
            tutorial(id, status);
        if (c.piece) memoryPiece();
        account(c.level, 150);
        ASSERT_NE(open(), nullptr);
        // For a case that expects no requests the wait further down is satisfied at once, so these
        // frames are what gives an unwanted request time to appear.
        frames(30);
        waitIdle();
        frames(10);
        // On a loaded machine the server may record a request some frames after it was sent.
        pumpUntil(
            [&] {
                // At least as many, not exactly as many: a surplus request ends the wait too, and
                // the exact comparison afterwards reports it.
                return sent("tutorial/exec/start").size() >= c.starts.size() &&
                       sent("tutorial/exec/finish").size() >= c.finishes.size();
            },
            5s);
        // ... and its reply, which shows the guide, has had its frame.
        waitIdle();
        frames(2);
        EXPECT_EQ(sent("tutorial/exec/start"), c.starts);
        EXPECT_EQ(sent("tutorial/exec/finish"), c.finishes);
        if (c.option >= 0) {
            EXPECT_EQ(layer->getSectionTutorialOption(), c.option);
        }
        TutorialMessageParts* parts = findParts(layer, PrinceTopLayer::kSectionTutorialTag);
        // The overlay exists exactly when an option is expected; with -1 there must be none on the
        // layer or below it.
        EXPECT_EQ(parts != nullptr, c.option >= 0);
        if (c.option == 1) {
            ASSERT_NE(parts, nullptr);
            ASSERT_NE(parts->getGuideArrow(0), nullptr);
            EXPECT_EQ(parts->getGuideArrow(0)->getRotation(), 90.0f);
            EXPECT_FALSE(parts->isWindowVisible()) << "the arrow comes without a window";
        }
        close();
    }
}

TEST_F(PrinceTopGuideTest, ReadingTheIntroductionLeadsToTheNewStoryArrow) {
    finishesSucceed();
    tutorial(124, 0); // begun before: the window comes at once
    ASSERT_NE(open(), nullptr);
    TutorialMessageParts* parts = nullptr;
    // The overlay may be there before its text, which comes with a server reply. Advancing has a
    // meaning only once the message list is filled.
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = findParts(layer, PrinceTopLayer::kSectionTutorialTag);
            return parts && !parts->getMessageList().empty();
        },
        5s));
    EXPECT_TRUE(sent("tutorial/exec/start").empty());
    // The loop stops as soon as the finish request has been recorded. The limit of four keeps a
    // window that never ends from holding the test here.
    for (int i = 0; i < 4 && sentCount("tutorial/exec/finish") == 0; ++i) {
        parts->advanceMessage();
        frames(2);
    }
    ASSERT_TRUE(pumpUntil([&] { return sentCount("tutorial/exec/finish") == 1; }, 3s));
    EXPECT_EQ(sent("tutorial/exec/finish"), std::vector<int>{124});
    // The finish reply marks 124 as done, which makes 125, option 1, the next in order.
    ASSERT_TRUE(pumpUntil([&] { return layer->getSectionTutorialOption() == 1; }, 3s));
    // The same overlay now only points, with no new window.
    EXPECT_EQ(findParts(layer, PrinceTopLayer::kSectionTutorialTag), parts);
    EXPECT_FALSE(parts->isWindowVisible());
    ASSERT_NE(parts->getGuideArrow(0), nullptr);
    EXPECT_EQ(parts->getGuideArrow(0)->getRotation(), 90.0f);
    EXPECT_FALSE(layer->isBusy());
}

// A finish that the server refuses or that is lost still lets the tapped button leave; the
// introduction stays unfinished for a later visit.
TEST_F(PrinceTopGuideTest, AFailedFinishStillLeavesAndKeepsTheGuideOpen) {
    struct Case {
        const char* name;
        int shown; // the option on screen
        fixture::FaultKind kind;
        int scene;
    };
    const std::vector<Case> cases = {
        {"new stories, refused", 1, fixture::FaultKind::None, SCENE_NEW_STORY_LIST},
        {"new stories, lost", 1, fixture::FaultKind::Drop, SCENE_NEW_STORY_LIST},
        {"the list, refused", 3, fixture::FaultKind::None, SCENE_PRINCE_LIST_ALL},
        {"the list, lost", 3, fixture::FaultKind::Drop, SCENE_PRINCE_LIST_ALL},
    };
    finishesSucceed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are built so that the wanted option is the first one open. For option 3,
        // tutorial 126 must be done as well: the account is level 110, so the favourites would
        // otherwise come first.
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        tutorial(124, 1);
        tutorial(125, c.shown == 1 ? 0 : 1);
        if (c.shown == 3) {
            tutorial(126, 1);
            tutorial(136, 0);
            memoryPiece();
        }
        fixture::Fault fault;
        fault.kind = c.kind;
        // Refused means a reply does arrive but carries status 2; lost means no reply comes at
        // all. Either way the fault stands in for the successful finish set up above.
        if (c.kind == fixture::FaultKind::None) fault.replyStatus = 2;
        server->setFault("tutorial/exec/finish", fault);
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(
            pumpUntil([&] { return findParts(layer, PrinceTopLayer::kSectionTutorialTag) != nullptr; }, 3s));
        ASSERT_EQ(layer->getSectionTutorialOption(), c.shown);
        if (c.shown == 1)
            layer->onClickedNewStoryButton(nullptr, 32);
        else
            tapMenu("_memberListButton");
        EXPECT_TRUE(layer->isBusy());
        ASSERT_TRUE(left()) << "the screen never stays busy";
        EXPECT_EQ(manager->types, std::vector<int>{c.scene});
        // Only a lower bound, so the test does not depend on how often a lost request is tried
        // again.
        EXPECT_GE(sentCount("tutorial/exec/finish"), 1);
        EXPECT_FALSE(
            ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, c.shown));
        close();
    }
}

TEST_F(PrinceTopGuideTest, ALessonArrowHoldsTheButtonsUntilItsStepIsRecorded) {
    struct Case {
        int lesson;
        float angle;
        std::vector<int> finishes; // the introductions it clears on the way
    };
    finishesSucceed();
    for (const Case& c :
         {Case{4, 0.0f, {}}, Case{8, 0.0f, {}}, Case{10, 0.0f, {}}, Case{3, 90.0f, {124, 125}}}) {
        SCOPED_TRACE(c.lesson);
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        // The repository is a singleton that still holds the last round's lesson, so it is dropped
        // before the next one is set up.
        BeginnerLessonInfoRepository::destroyInstance();
        lesson(c.lesson, {step(1, "SCENE_PRINCE_TOP", 2), step(2, "SCENE_QUEST_WORLDMAP", 2)});
        fixture::Fault slow;
        // The reply is held back for 400 ms so that the checks after five frames still find the
        // step unrecorded, the screen busy and the buttons refused.
        slow.delay = 400ms;
        server->setFault("mission/beginner-lesson/guideSeq", slow);
        ASSERT_NE(open(), nullptr);
        frames(5);
        TutorialMessageParts* parts = findParts(layer, kLessonMessageTag);
        ASSERT_NE(parts, nullptr);
        ASSERT_NE(parts->getGuideArrow(0), nullptr);
        EXPECT_EQ(parts->getGuideArrow(0)->getRotation(), c.angle);
        ASSERT_EQ(parts->getTouchEnableAreas().size(), 1u);
        EXPECT_EQ(parts->getTouchEnableAreas()[0].origin, engine::Vec2(0, 0)) << "the whole window";
        EXPECT_TRUE(layer->isBusy());
        tapMenu("_memberEvolutionButton");
        EXPECT_TRUE(manager->types.empty()) << "buttons wait for the step's reply";
        ASSERT_TRUE(pumpUntil([&] { return !layer->isBusy(); }, 5s));
        // Lesson 3 points at the new-story button, so 124 and 125, which would otherwise come up
        // there, are finished on the way. The other lessons leave the introductions untouched.
        EXPECT_EQ(sent("tutorial/exec/finish"), c.finishes);
        EXPECT_EQ(sent("tutorial/exec/start"), std::vector<int>{}) << "a lesson takes precedence";
        // Lesson 3 goes on on the world map: the step recorded is that one.
        const std::string seq = c.lesson == 3 ? "2" : "1";
        bool found = false;
        // Each matching request overwrites the result, so the last one sent decides.
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == "mission/beginner-lesson/guideSeq")
                found = requestfixture::ownFields(r).find(seq) != std::string::npos;
        EXPECT_TRUE(found) << "guided step " << seq;
        server->setFault("mission/beginner-lesson/guideSeq", fixture::Fault{});
        close();
    }
}

TEST_F(PrinceTopGuideTest, ALessonStoryPlaysEachLineThenRecordsTheStepAndGoesOn) {
    // Replaces the fixture's text reply with two lines of unit 7001, the unit the story step names
    // below.
    server->setReply("load/data/storyText",
                     R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"one"},)"
                     R"({"unitId":7001,"seqNo":2,"textString":"two"}]}})");
    MBeginnerLessonGuide story = step(1, "SCENE_PRINCE_TOP", 1);
    story.guideParam = 7001;
    lesson(4, {story, step(2, "SCENE_PRINCE_TOP", 2)});
    ASSERT_NE(open(), nullptr);
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = findParts(layer, kLessonMessageTag);
            return parts != nullptr;
        },
        5s));
    EXPECT_TRUE(sent("tutorial/exec/start").empty()) << "the lesson takes precedence";
    // Both lines play in the one window before the step is recorded.
    for (int i = 0; i < 6 && sentCount("mission/beginner-lesson/guideSeq") == 0; ++i) {
        parts->advanceMessage();
        frames(2);
    }
    ASSERT_TRUE(pumpUntil([&] { return sentCount("mission/beginner-lesson/guideSeq") >= 1; }, 3s));
    // The next step, the arrow at the training button, follows once the first is recorded,
    // and is recorded in its turn.
    ASSERT_TRUE(pumpUntil(
        [&] {
            TutorialMessageParts* shown = findParts(layer, kLessonMessageTag);
            return shown && shown->getGuideArrow(0);
        },
        5s));
    // Nobody taps anything here: the arrow step is recorded by itself, which brings the count to
    // two and lifts the busy lock.
    ASSERT_TRUE(pumpUntil(
        [&] { return sentCount("mission/beginner-lesson/guideSeq") == 2 && !layer->isBusy(); }, 5s));
    EXPECT_EQ(sentCount("mission/beginner-lesson/guideSeq"), 2);
}

TEST_F(PrinceTopGuideTest, TheFirstRunTutorialSendsTheDeckButtonToTheDeckScreen) {
    // The stored row is read, changed and written back, so level and card limit stay as `SetUp`
    // gave them and only the register status says first run.
    TAccount a = TAccountDao::selectById(kAccount);
    a.registerStatus = 0;
    TAccountDao::updateEntity(a);
    ConfigTutorialInfo::getInstance()->setNextTutorialIndex(14);
    ASSERT_NE(open(), nullptr);
    // Ten frames in which an introduction would have had time to send its start request.
    frames(10);
    EXPECT_TRUE(sent("tutorial/exec/start").empty()) << "no introduction during the first run";
    tapMenu("_memberDeckButton");
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(left());
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_DECK_TOP});
    auto* parameter = dynamic_cast<DeckTopLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_TRUE(parameter->skipDeckCheck);
    // Leaving by the deck button moves the first run on by one step, from 14 to 15.
    EXPECT_EQ(ConfigTutorialInfo::getInstance()->getTutorialIndex(), 15);
}

// The menus' nested layout cannot be read: the first-run step has no button to wait for, so it
// says so and its popup's button takes the player on as the deck button would.
TEST_F(PrinceTopGuideTest, AFirstRunStepWithoutItsButtonEndsWithTheErrorAndGoesOn) {
    TAccount a = TAccountDao::selectById(kAccount);
    a.registerStatus = 0;
    TAccountDao::updateEntity(a);
    ConfigTutorialInfo::getInstance()->setNextTutorialIndex(14);
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string layout = std::string(PrinceTopMainMenus::kLayout) + ".ccbi";
    std::ifstream in(std::string(src ? src : ".") + "/resources/" + layout, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    testsupport::TempDir damaged("damaged-layouts");
    // Half of the menus' own layout this time: the screen itself still loads, but the block that
    // holds its buttons does not.
    damaged.write(layout, bytes.substr(0, bytes.size() / 2));
    engine::FileUtils::getInstance()->addSearchPath(damaged.path() + "/", true);
    engine::FileUtils::getInstance()->purgeCachedEntries();

    ASSERT_NE(open(), nullptr);
    // Confirms that the damage took effect. With no menus there is nothing for `tapMenu` to look
    // in, so this test goes on through the popup's button instead.
    ASSERT_EQ(testsupport::TestAccess::mainMenusOf(*layer), nullptr);
    frames(10);
    ASSERT_NE(layer->getCurrentPopup(), nullptr) << "no wait for a button that is not there";
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "PopupTutorialButtonMissing");
    layer->getCurrentPopup()->pressButton(0);
    ASSERT_TRUE(left());
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_DECK_TOP});
    // The same scene and the same step, 15, as after a real tap on the deck button, so the player
    // loses no progress.
    EXPECT_EQ(ConfigTutorialInfo::getInstance()->getTutorialIndex(), 15);
}

} // namespace
