// The favourite selection read from its layout: the taps that fill, move and empty the
// five slots, the one request OK sends (or none when nothing changed; a refused one keeps the
// edit, the studio layout and the screen), and the same-prince refusal.
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceSelectLayer.h"

#include <string>
#include <vector>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/FavoritePrinceTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/Scene/prince/favorite/FavoriteScreenFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace favoritefixture;
using Slots = std::vector<std::pair<int, std::int64_t>>;

// The search goes depth first: a direct child is compared before its own subtree, and a match deep
// in an earlier child wins over a later sibling. `from` itself is not compared, and a tree without
// that name gives null, so callers check the result.
engine::Node* findNamed(engine::Node* from, const std::string& name) {
    for (engine::Node* child : from->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* hit = findNamed(child, name)) return hit;
    }
    return nullptr;
}

// The layout is opened for real against a fixture server, and the helpers act on whatever `layer`
// points to at that moment. A test that removes its screen has to open another before it uses a
// helper again.
class FavoritePrinceSelectTest : public FavoriteScreenTest {
protected:
    void SetUp() override {
        FavoriteScreenTest::SetUp();
        // The card id is the user card id plus 10000, so user card 3 has card 10003; the visit to
        // the detail screen checks that pair.
        for (std::int64_t id = 1; id <= 4; ++id)
            prince(id, 10000 + id);
        prince(5, 10001); // the same prince as 1
        // Saves succeed by default; a test that wants a refusal sets another reply for the same
        // path before it presses OK.
        server->setReply("card/favorite-prince/exec", R"({"status":0})");
    }
    // Besides returning the screen, this points `layer` at it, which item(), selectSlot(),
    // tapCard() and sortPopup() read. It can be called again in one test once the screen before is
    // removed.
    FavoritePrinceSelectLayer* open() {
        layer = openScreen<FavoritePrinceSelectLayer>("ccbi/scene/prince/favorite/FavoritePrinceSelectLayer");
        return layer;
    }
    // The list's item of that prince.
    PrinceBookItem* item(std::int64_t userCardId) {
        // The search starts at the table, so an item shown in a slot or in the profile frame is
        // not taken for the list's. Null means that the table holds no node of that name now, or
        // one of another class.
        return dynamic_cast<PrinceBookItem*>(
            findNamed(layer->getTableView(), "thumb_" + std::to_string(static_cast<long long>(userCardId))));
    }
    // A tap is passed on as the item bound to that slot, not as a number. What it does depends on
    // the selection: with nothing selected it selects the slot, on the selected slot it lets go,
    // and with another slot selected it exchanges the two.
    void selectSlot(int slot) {
        layer->callbackOnBaseMemberClick(testsupport::TestAccess::favoriteMemberOf(*layer, slot));
    }
    // A failed ASSERT here leaves only this helper; the test goes on and its own checks then fail
    // as well.
    void tapCard(std::int64_t userCardId) {
        PrinceBookItem* shown = item(userCardId);
        ASSERT_NE(shown, nullptr) << userCardId;
        layer->callbackOnClick(shown);
    }
    // Looked up anew at each call, since a back key or OK may have removed the popup since the
    // last one. Null is the sign that it is gone.
    PrinceSortPopup* sortPopup() const {
        for (engine::Node* child : layer->getChildren())
            if (auto* popup = dynamic_cast<PrinceSortPopup*>(child)) return popup;
        return nullptr;
    }
    FavoritePrinceSelectLayer* layer = nullptr;
};

TEST_F(FavoritePrinceSelectTest, ATappedPrinceGoesIntoTheSelectedSlotAndNeverInTwo) {
    struct Case {
        const char* name;
        int slot;
        std::int64_t card;
        Slots after;
    };
    // The start is prince 1 in slot 1 and prince 2 in slot 2. In the second case slot 2 is
    // selected and prince 1 tapped: he leaves slot 1, which takes prince 2 in return. In the
    // third, slot 3 has nothing to give back, so slot 2 ends empty and has no entry.
    const std::vector<Case> cases = {
        {"a new prince replaces the slot's", 2, 3, {{1, 1}, {2, 3}}},
        {"a prince of another slot swaps with the slot's", 2, 1, {{1, 2}, {2, 1}}},
        {"an empty slot takes a prince from another", 3, 2, {{1, 1}, {3, 2}}},
        {"the slot's own prince empties it", 1, 1, {{2, 2}}},
    };
    for (const Case& c : cases) {
        mainDeck({{1, 1}, {2, 2}});
        ASSERT_NE(open(), nullptr) << c.name;
        // Checked before the tap, so an edit left over from the case before would show up here and
        // not as a wrong result below.
        ASSERT_EQ(slots(layer->getFavoritePrince()), (Slots{{1, 1}, {2, 2}})) << c.name;
        selectSlot(c.slot);
        EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer),
                  FavoritePrinceSelectLayer::SelectType::FavoriteFrame)
            << c.name;
        tapCard(c.card);
        EXPECT_EQ(slots(layer->getFavoritePrince()), c.after) << c.name;
        // One tap on a card uses the selection up; a second card would need the slot selected
        // again.
        EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), FavoritePrinceSelectLayer::SelectType::None)
            << c.name;
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(FavoritePrinceSelectTest, OkSendsTheSlotsInOrderWithTheProfilePrinceOnce) {
    // No record yet: the main deck in its places, the leader as profile prince.
    mainDeck({{1, 1}, {3, 2}});
    ASSERT_NE(open(), nullptr);
    // Nothing has been tapped, yet the edit counts as changed: what is shown comes from the deck
    // and no favourite record holds it. That is why OK is offered and sends.
    EXPECT_TRUE(testsupport::TestAccess::favoriteChangedOf(*layer));
    EXPECT_EQ(testsupport::TestAccess::profileUserCardIdOf(*layer), 1);
    EXPECT_TRUE(layer->getNodeVisible("_nodeOk"));
    // Opening may have sent requests of its own; from here on the count covers what OK causes.
    server->clearRequests();
    layer->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return count("card/favorite-prince/exec") == 1; }, 10s));
    const fixture::RecordedRequest sent = lastTo("card/favorite-prince/exec");
    // The deck leaves place 2 empty, but the request carries a plain list of user card ids as
    // strings, without the gap. Prince 2 of place 3 therefore comes second, and is stored in slot
    // 2 below.
    EXPECT_NE(sent.paramText.find(R"("princeList":["1","2"])"), std::string::npos) << sent.paramText;
    EXPECT_EQ(sent.paramValue("profilePrinceUserCardId").value_or("-"), "1");
    EXPECT_EQ(sent.paramValue("theme").value_or("-"), "My favourites");
    // The request is recorded before its reply has been handled, so the stored row needs a wait of
    // its own. selectAll() gives a begin and end pair; the two are equal while the table is empty,
    // and the first may be dereferenced only after this wait.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return TUserFavoritePrinceDao::selectAll().first != TUserFavoritePrinceDao::selectAll().second;
        },
        10s));
    EXPECT_EQ(slots(TUserFavoritePrinceDao::selectAll().first->second), (Slots{{1, 1}, {2, 2}}));
    // The profile prince is kept in the account and not in the favourite record, so a save has two
    // places to update.
    EXPECT_EQ(TAccountDao::selectById(kAccount).profileUserCardId, 1);
}

TEST_F(FavoritePrinceSelectTest, ARefusedSaveKeepsTheEditTheStudioLayoutAndTheScreen) {
    server->setReply("card/favorite-prince/exec", R"({"status":10,"result":{"errorCode":2}})");
    // Stands for a studio layout saved earlier. A save that changes the favourites drops it, so it
    // must still be there after a refusal.
    CNUserDefault::setBoolForKey("studio_data_saved", true);
    mainDeck({{1, 1}, {3, 2}});
    ASSERT_NE(open(), nullptr);
    server->clearRequests();
    layer->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return count("card/favorite-prince/exec") == 1; }, 10s));
    // The refusal is shown in a popup. Waiting for it to be open makes sure that the reply has
    // been handled before the checks that nothing happened.
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s));
    // A few more frames give a wrongly started way out the time to show itself.
    frames(10);
    EXPECT_FALSE(layer->hasCaptionEndAction()) << "the screen stays";
    EXPECT_TRUE(FavoritePrinceStudioLogic::getInstance()->hasSavedData());
    // Begin equal to end means that no record was written.
    EXPECT_EQ(TUserFavoritePrinceDao::selectAll().first, TUserFavoritePrinceDao::selectAll().second);
    EXPECT_EQ(slots(layer->getFavoritePrince()), (Slots{{1, 1}, {2, 2}}));
}

TEST_F(FavoritePrinceSelectTest, OkWithoutAChangeSendsNothing) {
    struct Case {
        const char* name;
        Slots stored;
        std::int64_t storedProfile;
        int moveFrom, moveTo; // 0: no edit
        int requests;
    };
    // What counts is the order of the princes, not the slot numbers. Moving prince 2 from slot 2
    // to slot 3 still gives 1, 2, the same list as stored, so nothing is sent; swapping slots 1
    // and 2 gives 2, 1 and one request. With a stored profile id of 0 the profile prince alone is
    // reason enough to send.
    const std::vector<Case> cases = {
        {"nothing edited", {{1, 1}, {2, 2}}, 1, 0, 0, 0},
        {"a prince moved to an empty slot only", {{1, 1}, {2, 2}}, 1, 2, 3, 0},
        {"the profile prince not stored yet", {{1, 1}, {2, 2}}, 0, 0, 0, 1},
        {"two slots swapped", {{1, 1}, {2, 2}}, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        // Each case builds its tables from nothing, so the slot limit and the princes are set
        // again before the account and the favourites of the case.
        clearTables();
        config("card_deck_max_cards_count", "5");
        for (std::int64_t id = 1; id <= 4; ++id)
            prince(id, 10000 + id);
        account(20, c.storedProfile, 1);
        favorites(c.stored);
        ASSERT_NE(open(), nullptr) << c.name;
        // Two slot taps in turn make the edit: the first selects, the second exchanges the two
        // slots, also when one of them is empty.
        if (c.moveFrom) {
            selectSlot(c.moveFrom);
            selectSlot(c.moveTo);
        }
        server->clearRequests();
        layer->onClickedOkButton(nullptr, 0);
        // An expected count of zero gives no condition to wait for. The frames let a request
        // start, and waitIdle() lets it finish, before the count is read.
        frames(30);
        waitIdle();
        EXPECT_EQ(count("card/favorite-prince/exec"), c.requests) << c.name;
        layer->removeFromParent();
        frames(1);
        // This instance outlives the screen, so it is destroyed here to keep its state out of the
        // next case.
        ConfigFavoritePrinceUpdate::destroyInstance();
    }
}

TEST_F(FavoritePrinceSelectTest, TheSamePrinceTwiceIsRefusedAtOk) {
    // User cards 1 and 5 differ in id but share card 10001. The refusal therefore has to compare
    // the cards; comparing user card ids would let this pair through.
    favorites({{1, 1}, {2, 5}});
    ASSERT_NE(open(), nullptr);
    // Said when the screen opens, and again at OK, which sends nothing.
    EXPECT_EQ(popupText(layer), "This prince is chosen already.");
    // The first message is closed so that the same text read after OK can only come from OK.
    layer->hidePopup(false);
    frames(10);
    server->clearRequests();
    layer->onClickedOkButton(nullptr, 0);
    EXPECT_EQ(popupText(layer), "This prince is chosen already.");
    frames(30);
    EXPECT_EQ(count("card/favorite-prince/exec"), 0);
}

TEST_F(FavoritePrinceSelectTest, ASortThatLeavesNoPrinceIsRefusedAndTheListKept) {
    mainDeck({{1, 1}});
    ASSERT_NE(open(), nullptr);
    // The list shows user cards and not distinct princes: 1 and 5 are both in it, which makes
    // five.
    ASSERT_EQ(layer->getCardContainer()->getCardCount(), 5);
    layer->onClickedSortButton(nullptr, 0);
    PrinceSortPopup* popup = nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* p = dynamic_cast<PrinceSortPopup*>(child)) popup = p;
    ASSERT_NE(popup, nullptr);
    // Sends the event of a finished touch to the button, so the handler bound by the layout runs.
    // A missing button fails the check and leaves only the lambda.
    auto press = [](PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    // The rarity buttons belong to the filter cell inside the popup, while OK belongs to the popup
    // itself; hence the two different objects.
    press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup),
          "_btnRare7"); // no prince of that rarity
    press(popup, "_okButton");
    frames(2);
    EXPECT_EQ(popupText(layer), "No prince matches these settings.");
    // Still five: the filter that matches nothing was not applied to the list. The sort popup
    // closes all the same, as the loop below checks.
    EXPECT_EQ(layer->getCardContainer()->getCardCount(), 5);
    for (engine::Node* child : layer->getChildren())
        EXPECT_EQ(dynamic_cast<PrinceSortPopup*>(child), nullptr);
    // The sort settings are static and are saved, so they outlive the screen. Without the default
    // put back, later tests could open with a filtered list and not find their princes.
    FavoritePrinceSelectLayer::g_configSort.overwriteAndSave(FavoritePrinceSelectLayer::s_defaultConfigSort);
}

// The help button of the layout opens the help popup from its own layout; its button closes it.
TEST_F(FavoritePrinceSelectTest, TheProfileHelpButtonOpensItsPopupAndItsButtonClosesIt) {
    ASSERT_NE(open(), nullptr);
    auto* help = dynamic_cast<engine::ControlButton*>(layer->getObject("_btnProfileHelp"));
    ASSERT_NE(help, nullptr);
    help->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    frames(30);
    // The popup is a direct child of the screen under a fixed name; the back key test finds it by
    // the same one.
    auto* popup = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName("pelmora-favorite-profile-help"));
    ASSERT_NE(popup, nullptr) << "ccbi/parts/prince/favorite/ProfilePrinceHelpPopup opened nothing";
    EXPECT_TRUE(popup->isOpen());
    auto* ok = dynamic_cast<engine::ControlButton*>(findNamed(popup, "btn_ok"));
    ASSERT_NE(ok, nullptr);
    ok->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    frames(30);
    // Once closed the popup has been removed from the screen, not just hidden.
    EXPECT_EQ(layer->getChildByName("pelmora-favorite-profile-help"), nullptr);
}

TEST_F(FavoritePrinceSelectTest, TheEditSurvivesAVisitToThePrinceDetail) {
    mainDeck({{1, 1}, {2, 2}});
    ASSERT_NE(open(), nullptr);
    selectSlot(2);
    // Slot 2 goes from prince 2 to prince 4 and is not saved, so neither the deck nor a favourite
    // record knows of it.
    tapCard(4);
    layer->transitionPrinceDetail(item(3));
    // The scene change comes some frames after the call, so the recorder is polled before its
    // first parameter is read.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
    auto* detail = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters[0].get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
    EXPECT_EQ(detail->targetId, 3);
    EXPECT_EQ(detail->subTargetId, 10003) << "the card id goes with it";
    EXPECT_EQ(detail->openReason, 0);
    EXPECT_EQ(detail->initialTab, 0);
    EXPECT_EQ(detail->statusSkillTargetId, 0);
    EXPECT_FALSE(detail->isApplyStatusSkill);
    // The screen is destroyed as a real scene change would do. The next open() builds a new
    // object, so the edit it shows, prince 4 in slot 2, must have been kept outside the layer.
    layer->removeFromParent();
    frames(1);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(slots(layer->getFavoritePrince()), (Slots{{1, 1}, {2, 4}}));
}

// A slot member of another kind is reported and leaves the slot empty, even over a prince item
// bound before; a prince item fills its slot without a word.
TEST_F(FavoritePrinceSelectTest, ASlotMemberOfAnotherKindIsReportedAndLeftEmpty) {
    // No layout is loaded: the members are assigned by hand, as the layout reader would do it. The
    // reference keeps the screen alive, since it has no parent.
    engine::RefPtr<FavoritePrinceSelectLayer> screen(FavoritePrinceSelectLayer::create());
    ASSERT_NE(screen.get(), nullptr);
    ErrorLines errors;
    PrinceBookItem* item = PrinceBookItem::create();
    EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), "_favoriteMember2", item));
    EXPECT_EQ(testsupport::TestAccess::favoriteMemberOf(*screen, 2), item);
    EXPECT_TRUE(errors.lines.empty());
    // Slot 2 holds an item by now, slot 5 was not bound before, and the profile frame has a member
    // of its own. All three return true, as the name is known even when the kind is wrong, and
    // give exactly one error line.
    for (const char* name : {"_favoriteMember2", "_favoriteMember5", "_profileMember"}) {
        SCOPED_TRACE(name);
        errors.lines.clear();
        EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), name, engine::Node::create()));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(
            errors.lines[0], "Classes/pelmora/Scene/prince/favorite/FavoritePrinceSelectLayer"))
            << errors.lines[0];
    }
    // The item bound before is replaced by null; kept, the slot would go on pointing at a node
    // that the layout no longer gives it.
    EXPECT_EQ(testsupport::TestAccess::favoriteMemberOf(*screen, 2), nullptr);
    EXPECT_EQ(testsupport::TestAccess::favoriteMemberOf(*screen, 5), nullptr);
}

// The reset item empties only what is selected: a filled slot, else the chosen profile prince;
// with nothing selected every favourite goes and the profile prince stays.
TEST_F(FavoritePrinceSelectTest, TheResetItemEmptiesWhatIsSelected) {
    struct Case {
        const char* what;
        int slot;     // selected before the reset; 0: none
        bool profile; // the profile frame selected
        Slots slots;
        std::int64_t profileAfter;
    };
    // The profile prince is 4, who is in no slot, so a reset that reaches too far shows up on the
    // other side. Emptying slot 2 leaves slots 1 and 3 where they are; the gap is not closed.
    const Case cases[] = {
        {"a filled slot", 2, false, {{1, 1}, {3, 3}}, 4},
        {"the profile frame", 0, true, {{1, 1}, {2, 2}, {3, 3}}, 0},
        {"nothing selected", 0, false, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account(20, 4, 1);
        favorites({{1, 1}, {2, 2}, {3, 3}});
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(testsupport::TestAccess::profileUserCardIdOf(*layer), 4);
        if (c.slot) selectSlot(c.slot);
        if (c.profile) layer->callbackOnProfilePrinceClick();
        testsupport::TestAccess::tapResetItem(*layer);
        EXPECT_EQ(slots(layer->getFavoritePrince()), c.slots);
        EXPECT_EQ(testsupport::TestAccess::profileUserCardIdOf(*layer), c.profileAfter);
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
}

// The back key closes one thing at a time: a search popup over the sort popup (gone, so the next
// back key does not stop at it again), the sort popup, the profile help; only then it leaves.
TEST_F(FavoritePrinceSelectTest, TheBackKeyClosesOneThingAtATimeBeforeItLeaves) {
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    // The history gets the screen to return to first and the open screen second; the back key
    // later asks for the first of them.
    history->standIn(SCENE_FAVORITE_PRINCE, SCENE_FAVORITE_PRINCE_SELECT);
    ASSERT_NE(open(), nullptr);
    layer->onClickedProfileHelpButton(nullptr, 0);
    layer->onClickedSortButton(nullptr, 0);
    ASSERT_NE(sortPopup(), nullptr);
    // A hidden sort popup under a search popup is the state to be undone: the first back key must
    // remove the search and show the sort popup again. A plain node is enough for the search, as
    // it is found by its name.
    sortPopup()->setVisible(false);
    engine::Node* search = engine::Node::create();
    search->setName("pelmora-popup-PrinceNameSearchPopup");
    layer->addChild(search);
    frames(30);

    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getChildByName("pelmora-popup-PrinceNameSearchPopup"), nullptr);
    ASSERT_NE(sortPopup(), nullptr);
    EXPECT_TRUE(sortPopup()->isVisible());
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(sortPopup(), nullptr);
    ASSERT_NE(layer->getChildByName("pelmora-favorite-profile-help"), nullptr);
    layer->keyBackClicked(nullptr);
    // The search and the sort popup are gone right after the key, while the help popup takes some
    // frames to close.
    frames(30);
    EXPECT_EQ(layer->getChildByName("pelmora-favorite-profile-help"), nullptr);
    EXPECT_TRUE(history->types.empty());
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 5s));
    EXPECT_EQ(history->types, std::vector<int>{SCENE_FAVORITE_PRINCE});
    layer->removeFromParent();
    layer = nullptr;
    // The history and the scene manager are shared by the whole program; the fixture's manager
    // goes back in so that later tests do not reach this recorder.
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

// Back to the studio: the screen hides and asks for landscape, and changes scene only once the
// device has turned, once however often back was pressed.
TEST_F(FavoritePrinceSelectTest, BackToTheStudioWaitsForTheTurnAndLeavesOnce) {
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    history->standIn(SCENE_FAVORITE_PRINCE_STUDIO, SCENE_FAVORITE_PRINCE_SELECT);
    ASSERT_NE(open(), nullptr);
    // Back is pressed by button and by key before the turn. Both ask for the same leave, and a
    // single scene change may come of them.
    layer->pressedBack(nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->isVisible());
    // Without the event nothing happens, however many frames pass, so the leave hangs on the turn
    // and not on a delay.
    frames(60);
    EXPECT_TRUE(history->types.empty()) << "not before the device has turned";
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
    ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 5s));
    frames(60);
    EXPECT_EQ(history->types.size(), 1u);
    // A second turn would change scene again if the listener had stayed registered after the
    // first.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
    frames(60);
    EXPECT_EQ(history->types.size(), 1u) << "no listener is left";
    layer->removeFromParent();
    layer = nullptr;
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

// The way back to the studio waits for the turn; a screen gone before it (a pick in the status
// bar, say) leaves no listener behind to run on the freed screen or to drop another's.
TEST_F(FavoritePrinceSelectTest, AScreenGoneBeforeTheTurnLeavesNoListener) {
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    history->standIn(SCENE_FAVORITE_PRINCE_STUDIO, SCENE_FAVORITE_PRINCE_SELECT);
    ASSERT_NE(open(), nullptr);
    // From here the screen waits for the turn; it is then removed while that wait is still open.
    layer->pressedBack(nullptr);
    frames(10);
    layer->removeFromParent();
    layer = nullptr;
    frames(2);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    int turns = 0;
    // Registered under the same event name after the screen has gone. Had the screen cleaned up by
    // name at the turn, this listener would go with it.
    engine::EventListenerCustom* other =
        dispatcher->addCustomEventListener("ROTATED", [&](engine::EventCustom*) { ++turns; });
    // One turn is not enough: a leftover could still let this listener run once and drop it during
    // that same event. The second turn proves that it is still there.
    for (int expected = 1; expected <= 2; ++expected) {
        dispatcher->dispatchCustomEvent("ROTATED");
        frames(60);
        EXPECT_EQ(turns, expected) << "another screen's listener stays";
    }
    EXPECT_TRUE(history->types.empty());
    // The listener holds a reference to the local counter, so it has to go before the test
    // returns.
    dispatcher->removeEventListener(other);
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

// The profile frame and the favourite slots exclude each other: while one is selected a tap on
// the other does nothing. With the profile frame selected the five slots are masked; a list card
// becomes the profile prince, and the same card again clears it.
TEST_F(FavoritePrinceSelectTest, TheProfileFrameAndTheSlotsAreSelectedOneAtATime) {
    using Select = FavoritePrinceSelectLayer::SelectType;
    account(20, 4, 1);
    favorites({{1, 1}, {2, 2}});
    ASSERT_NE(open(), nullptr);
    // Reads the masks of slots 1 to 5 in order, so one comparison covers the five of them.
    auto masks = [&] {
        std::vector<bool> shown;
        for (int n = 1; n <= FavoritePrinceSelectLayer::kSlotCount; ++n)
            shown.push_back(layer->getNodeVisible("_maskNode" + std::to_string(n)));
        return shown;
    };
    const std::vector<bool> none(FavoritePrinceSelectLayer::kSlotCount, false);
    const std::vector<bool> all(FavoritePrinceSelectLayer::kSlotCount, true);

    selectSlot(1);
    ASSERT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::FavoriteFrame);
    layer->callbackOnProfilePrinceClick();
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::FavoriteFrame) << "a slot is selected";
    selectSlot(1); // its own tap lets it go
    ASSERT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);

    layer->callbackOnProfilePrinceClick();
    ASSERT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::ProfileFrame);
    EXPECT_EQ(masks(), all);
    PrinceBookItem* profile = testsupport::TestAccess::profileMemberOf(*layer);
    ASSERT_NE(profile, nullptr);
    engine::Node* frame = profile->getObject("node_select");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    selectSlot(2);
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::ProfileFrame)
        << "the profile frame is selected";
    // The ignored tap must not have exchanged or emptied anything either.
    EXPECT_EQ(slots(layer->getFavoritePrince()), (Slots{{1, 1}, {2, 2}}));

    // With the profile frame selected, a card from the list goes to the profile and not to a slot;
    // prince 3 replaces prince 4.
    tapCard(3);
    EXPECT_EQ(testsupport::TestAccess::profileUserCardIdOf(*layer), 3);
    EXPECT_FALSE(layer->getNodeVisible("_profileMemberMaskNode"));
    EXPECT_EQ(slots(layer->getFavoritePrince()), (Slots{{1, 1}, {2, 2}})) << "the slots stay";
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None) << "a choice ends the selection";
    EXPECT_EQ(masks(), none);

    layer->callbackOnProfilePrinceClick();
    tapCard(3);
    // 0 stands for no profile prince.
    EXPECT_EQ(testsupport::TestAccess::profileUserCardIdOf(*layer), 0) << "the same prince again clears it";

    layer->callbackOnProfilePrinceClick();
    layer->callbackOnProfilePrinceClick(); // its own tap lets it go
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);
    EXPECT_EQ(masks(), none);
    EXPECT_FALSE(frame->isVisible());
}

// A second slot tapped while one is selected exchanges the two slots' entries in place; two
// empty slots change nothing and only end the selection.
TEST_F(FavoritePrinceSelectTest, TwoSlotsTappedInTurnExchangeTheirPrinces) {
    struct Case {
        const char* what;
        int first, second;
        Slots after;
        bool changed;
    };
    // The exchange rewrites slot numbers and leaves the entries in their order. For slots 1 and 2
    // the first entry, prince 1, gets slot 2 and the second gets slot 1. With slot 4 empty, only
    // the entry of the filled slot changes its number.
    const Case cases[] = {
        {"two filled slots", 1, 2, {{2, 1}, {1, 2}}, true}, // each entry keeps its place in the list
        {"a filled slot onto an empty one", 1, 4, {{4, 1}, {2, 2}}, true},
        {"an empty slot onto a filled one", 4, 2, {{1, 1}, {4, 2}}, true},
        {"two empty slots", 3, 4, {{1, 1}, {2, 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored record equals what the screen shows at first, so the edit starts out
        // unchanged and the flag below tells what the two taps did.
        favorites({{1, 1}, {2, 2}});
        ASSERT_NE(open(), nullptr);
        selectSlot(c.first);
        selectSlot(c.second);
        EXPECT_EQ(slots(layer->getFavoritePrince()), c.after);
        EXPECT_EQ(testsupport::TestAccess::favoriteChangedOf(*layer), c.changed);
        EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), FavoritePrinceSelectLayer::SelectType::None);
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
}

// The back button pressed while the screen still comes in: once it has come in, the caption
// closes and the screen goes back, rather than the caption opening again over the leave.
TEST_F(FavoritePrinceSelectTest, TheBackButtonWhileTheScreenComesInStillLeaves) {
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    history->standIn(SCENE_FAVORITE_PRINCE, SCENE_FAVORITE_PRINCE_SELECT);
    // Loaded by hand and not through open(), because the entry and the end of the transition have
    // to be sent separately, with the back press between them.
    layer = dynamic_cast<FavoritePrinceSelectLayer*>(
        PartsBase::loadUI("ccbi/scene/prince/favorite/FavoritePrinceSelectLayer"));
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<engine::Node> holder(engine::Node::create());
    holder->addChild(layer);
    holder->onEnter(); // entered, its transition not yet over
    frames(5);
    layer->pressedBack(nullptr);
    holder->onEnterTransitionDidFinish();
    // The result is kept and asserted later: a failing ASSERT here would return before the holder
    // has exited and the scene manager is back.
    const bool left = pumpUntil([&] { return !history->types.empty(); }, 5s);
    holder->onExit();
    layer = nullptr;
    ApplicationManager::getInstance()->setSceneManager(manager);
    ASSERT_TRUE(left);
    EXPECT_EQ(history->types, std::vector<int>{SCENE_FAVORITE_PRINCE});
}

// A favourite that the chosen filter leaves out of the list stays drawn in its slot when the
// slots are drawn again, as it stays in what OK sends.
TEST_F(FavoritePrinceSelectTest, AFavouriteOutsideTheFilterStaysInItsSlot) {
    // Card 10002 alone gets this rarity, so the filter leaves prince 2 in the list and takes out
    // prince 1, who sits in slot 1.
    MCard rare = MCardDao::selectById(10002);
    rare.rare = 2;
    MCardDao::updateEntity(rare);
    favorites({{1, 1}, {2, 2}});
    ASSERT_NE(open(), nullptr);
    layer->onClickedSortButton(nullptr, 0);
    PrinceSortPopup* popup = sortPopup();
    ASSERT_NE(popup, nullptr);
    auto press = [](PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), "_btnRare2"); // only prince 2
    press(popup, "_okButton");
    frames(2);
    ASSERT_EQ(layer->getCardContainer()->getCardCount(), 1);
    selectSlot(3);
    tapCard(2); // the slots are drawn again
    EXPECT_EQ(slots(layer->getFavoritePrince()), (Slots{{1, 1}, {3, 2}}));
    // Slot 1 was drawn again while its prince was missing from the list. The item must still carry
    // user card 1 and show his picture, so the drawing cannot rely on the filtered list.
    PrinceBookItem* first = testsupport::TestAccess::favoriteMemberOf(*layer, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTUserCard().userCardId, 1);
    ASSERT_NE(first->getObject("ccb_prince"), nullptr);
    EXPECT_TRUE(first->getObject("ccb_prince")->isVisible());
    FavoritePrinceSelectLayer::g_configSort.overwriteAndSave(FavoritePrinceSelectLayer::s_defaultConfigSort);
}

// The save's way out: back to the favourite top with whether the favourites changed (a new
// profile prince alone is no change, and keeps the studio's layout), or else to the screen
// before.
TEST_F(FavoritePrinceSelectTest, TheSaveLeadsBackSayingWhetherTheFavouritesChanged) {
    struct Case {
        const char* what;
        int previous;
        bool changeFavourites;
        bool changed;
    };
    // The stored profile prince is 1. Choosing 2 is a change that OK saves, but it leaves the
    // favourites as they were, so the top is told false and the studio layout stays.
    const Case cases[] = {
        {"favourites changed, from the top", SCENE_FAVORITE_PRINCE, true, true},
        {"only the profile prince, from the top", SCENE_FAVORITE_PRINCE, false, false},
        {"from another screen", SCENE_PRINCE_TOP, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account(20, 1);
        favorites({{1, 1}, {2, 2}});
        CNUserDefault::setBoolForKey("studio_data_saved", true);
        engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
        history->standIn(c.previous, SCENE_FAVORITE_PRINCE_SELECT);
        ASSERT_NE(open(), nullptr);
        if (c.changeFavourites) {
            // Slot 3 is empty and prince 3 is in no slot, so the favourites grow from two to
            // three.
            selectSlot(3);
            tapCard(3);
        } else {
            layer->callbackOnProfilePrinceClick();
            tapCard(2);
        }
        ASSERT_EQ(testsupport::TestAccess::favoriteChangedOf(*layer), c.changed);
        layer->onClickedOkButton(nullptr, 0);
        ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 10s));
        EXPECT_EQ(history->types, std::vector<int>{c.previous});
        // The cast gives null when another kind of parameter, or none, was passed. It is checked
        // only for the way back to the favourite top.
        auto* parameter = dynamic_cast<FavoritePrinceTopLayerParameter*>(history->parameters.front().get());
        if (c.previous == SCENE_FAVORITE_PRINCE) {
            ASSERT_NE(parameter, nullptr);
            EXPECT_EQ(parameter->isFavoriteChanged, c.changed);
            EXPECT_FALSE(parameter->isReturnFromStudio);
        }
        // The saved studio layout is dropped exactly when the favourites changed, whichever screen
        // comes next.
        EXPECT_EQ(FavoritePrinceStudioLogic::getInstance()->hasSavedData(), !c.changed);
        // Put back before the recorder of this case is released at the end of the loop body.
        ApplicationManager::getInstance()->setSceneManager(manager);
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
        // The save has stored new favourites and a new profile prince; the next case starts from
        // empty tables with the princes added again.
        clearTables();
        for (std::int64_t id = 1; id <= 4; ++id)
            prince(id, 10000 + id);
    }
}

} // namespace
