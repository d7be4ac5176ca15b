// The favourites list (154) from its layout: the no-vote popup that leads back to the award
// top, the popups of a row's vote button, the share mode, the princes' touch area, the busy
// lock a layout without its timelines must not hold, and the back key over the category
// choice that ends a vote.
#include "Classes/pelmora/Scene/event/AwardEventFavoritesListLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/common/TapCheckArea.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/parts/event/AwardVoteFixture.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace awardvote;
using namespace std::chrono_literals;
using Layer = AwardEventFavoritesListLayer;

// Drives the favourites screen from its loaded layout against rows that the tests write through
// the DAOs. A test writes its cards and votes first, then open() loads the layout and adds the
// layer to the scene, settled() waits until the layer reports no page move, and after that the
// buttons, popups and back key are tried. The helpers share the `layer` pointer, so those that use
// it need an open() that succeeded. A test that loops over cases removes its layer and nulls the
// pointer before the next open(); a test with a single screen leaves that to TearDown().
class AwardFavouritesTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // The account is set to kMe, the same id that vote() and closeVoting()'s neighbours write into
    // their rows, so player and rows agree before a screen opens. Loops that change the voting
    // term or the number of items call openEvent() again for each case.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        // lang() looks its messages up through the same manager, so the language file is read
        // before a test compares popup texts.
        CCINIParserManager::getInstance()->readLanguageFile();
        openEvent();
    }
    // The layer leaves the scene, and two frames run, before the base fixture tears down. The null
    // check covers tests that have already removed their layer or that failed before one was
    // opened.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
        RecordedScreenTest::TearDown();
    }
    // Tests name a message by its id and compare with the text found here, so an expectation
    // follows the language file instead of a copied sentence.
    static std::string lang(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
    // Fills in the id and a name made from it, "Prince 1000" for 1000; the other fields keep what
    // a new MCard has.
    static void card(std::int64_t id) {
        MCard c;
        c.cardId = id;
        c.name = "Prince " + std::to_string(id);
        MCardDao::updateEntity(c);
    }
    // Writes one voting row for event 12 and the player kMe. The date of the last vote is fixed,
    // so rows from this helper can differ in card, type, sub type and count but never in time.
    static void vote(std::int64_t cardId, VotingType type, int sub, int count) {
        TVotingStatus row;
        row.accountId = kMe;
        row.awardEventId = 12;
        row.votingType = type;
        row.votingSubType = VotingSubType{sub};
        row.cardId = cardId;
        row.voteCount = count;
        row.lastVoteDate = "2026-06-01 10:00:00";
        TVotingStatusDao::updateEntity(row);
    }
    // The vote window closed yesterday; the event itself still runs.
    static void closeVoting() {
        // The row is read back and only its end date changed, which keeps the rest of what
        // openEvent() wrote. For that reason openEvent() has to run before this.
        MAwardEvent row = MAwardEventDao::selectById(12);
        row.votingEndDate = "2001-01-01 00:00:00";
        MAwardEventDao::updateEntity(row);
    }
    // The layout can be replaced, which lets a test load its own variant of the file. If the
    // layout does not load, or its root is of another class, the result and `layer` are both null
    // and nothing joins the scene. The five frames only let the screen start; a test that needs it
    // idle calls settled() next.
    Layer* open(const char* layout = Layer::kLayout) {
        layer = dynamic_cast<Layer*>(PartsBase::loadUI(layout));
        if (!layer) return nullptr;
        addToScene(layer);
        frames(5);
        return layer;
    }
    // True as soon as getIsMovePage() is false, and false if that has not come within five
    // seconds. The screen may ignore a press that arrives while the flag is up, so the tests wait
    // here before they act.
    bool settled() {
        return pumpUntil([&] { return !layer->getIsMovePage(); }, 5s);
    }
    // Looks at the layer's current popup only. A popup with another name gives null, and so does
    // one with the right name that is no longer open.
    PelmoraPopupBase* openPopup(const char* name) const {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        return popup && popup->isOpen() && popup->getName() == name ? popup : nullptr;
    }
    // The popup of that name once its opening has ended, or null.
    PelmoraPopupBase* shownPopup(const char* name) {
        // Being open and having reached kOpen are two conditions here: a popup can count as open
        // while its opening still runs. The popup is looked up again on each pass, because the
        // current one can change while frames go by.
        pumpUntil(
            [&] {
                PelmoraPopupBase* p = openPopup(name);
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            5s);
        return openPopup(name);
    }
    // Compares whole strings, so a text that merely contains the wanted one does not count.
    static bool holds(const std::vector<std::string>& texts, const std::string& wanted) {
        return std::find(texts.begin(), texts.end(), wanted) != texts.end();
    }
    // Finds the caption by its class, as the first matching direct child of the layer. A caption
    // deeper in the tree is not seen, and without one the result is null.
    engine::Node* captionNode() const {
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<Caption*>(child)) return child;
        return nullptr;
    }

    // The screen under test, or null when none is open. The fixture holds no reference to it, so
    // after removeFromParent() the pointer has to be nulled; otherwise TearDown() would call into
    // a node that may be gone.
    Layer* layer = nullptr;
};

// Without a grand-prix vote: the message of the term, and its button or the back key leads
// back to the award top.
TEST_F(AwardFavouritesTest, TheNoVotePopupLeadsBackToTheAwardTop) {
    struct Case {
        const char* what;
        bool votingOver;
        const char* message;
        bool backKey;
    };
    // Both ways out are tried under both terms. The message has to change with the term alone, and
    // the destination with neither.
    const Case cases[] = {{"voting term, button", false, "00349", false},
                          {"voting term, back key", false, "00349", true},
                          {"after the voting, button", true, "00351", false},
                          {"after the voting, back key", true, "00351", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openEvent();
        if (c.votingOver) closeVoting();
        // The recorder is emptied for each case, because the wait further down ends at the first
        // recorded scene type and one left over would end it at once.
        manager->types.clear();
        SoundCues sounds;
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(settled());
        PelmoraPopupBase* popup = shownPopup("pelmora-popup-no-vote");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(holds(popup->getTexts(), lang(c.message)));
        // The message of the other term must be absent, so a popup that showed both would fail.
        EXPECT_FALSE(holds(popup->getTexts(), lang(c.votingOver ? "00349" : "00351")));
        // Read and thrown away: started() gives the cues since its last call, so the cues of the
        // opening stay out of the comparison below.
        sounds.started();
        // The key is given to the layer and not to the popup, since handing it on to an open popup
        // is part of what is tested.
        if (c.backKey)
            layer->keyBackClicked(nullptr);
        else
            popup->pressButton(0);
        ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
        // The whole list is compared, so a second scene change fails the case just as a wrong one
        // does.
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_AWARD_EVENT_TOP});
        EXPECT_EQ(sounds.started(), std::vector<std::string>{"11002"});
        EXPECT_TRUE(layer->getIsMovePage()) << "nothing else answers on the way out";
        // The layer has to be out of the scene before the next open() overwrites the pointer, or
        // two screens would share the scene.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// A row's vote outside the window or without the vote item only shows its popup; the popup's
// button and the back key only close it.
TEST_F(AwardFavouritesTest, ARowsVoteWithoutWindowOrItemOnlyShowsItsPopup) {
    struct Case {
        const char* what;
        bool votingOver;
        int owned;
        const char* popup;
        std::pair<std::string, std::string> texts;
        bool backKey;
    };
    // The expected texts are taken from AwardEventLogic, so the test checks that the right pair
    // reaches the popup and does not fix the wording.
    const auto outOfTerm = AwardEventLogic::getOutOfVotingTermPopupTexts();
    const auto noItem = AwardEventLogic::getNotHasVoteItemPopupTexts(VotingType::Main);
    // Each case has one reason to refuse the vote: with the window closed the player still owns 25
    // items, and with no item the window is open.
    const Case cases[] = {{"window closed, button", true, 25, "pelmora-popup-out-of-date", outOfTerm, false},
                          {"window closed, back key", true, 25, "pelmora-popup-out-of-date", outOfTerm, true},
                          {"no item, button", false, 0, "pelmora-popup-no-item", noItem, false},
                          {"no item, back key", false, 0, "pelmora-popup-no-item", noItem, true}};
    // The row is written once for all cases; only the event and the number of items change between
    // them.
    card(1000);
    vote(1000, VotingType::Main, 0, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the number of items owned and opens the window again, which undoes closeVoting()
        // from the case before.
        openEvent(c.owned);
        if (c.votingOver) closeVoting();
        manager->types.clear();
        SoundCues sounds;
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(settled());
        // One vote row must give one shown row; this also makes front() valid below.
        ASSERT_EQ(testsupport::TestAccess::shownRowsOf(*layer).size(), 1u);
        sounds.started();
        layer->voteButtonAction(testsupport::TestAccess::shownRowsOf(*layer).front());
        // Besides checking the cue of the vote button, this call empties the recorder, so the
        // comparison after closing sees the popup's cue alone.
        EXPECT_EQ(sounds.started(), std::vector<std::string>{"11001"});
        PelmoraPopupBase* popup = shownPopup(c.popup);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(holds(popup->getTexts(), c.texts.first));
        EXPECT_TRUE(holds(popup->getTexts(), c.texts.second));
        EXPECT_EQ(testsupport::TestAccess::voteProcessOf(*layer), nullptr) << "no vote starts";
        if (c.backKey)
            layer->keyBackClicked(nullptr);
        else
            popup->pressButton(0);
        // A fixed run of frames instead of a wait for a condition, because the checks that follow
        // are mostly about things that must not happen: no page move and no scene change.
        frames(60);
        EXPECT_EQ(sounds.started(), std::vector<std::string>{"11002"});
        EXPECT_EQ(openPopup(c.popup), nullptr);
        EXPECT_FALSE(layer->getIsMovePage());
        EXPECT_TRUE(manager->types.empty()) << "the screen stays";
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The share mode moves the frame off the screen and holds the back key; a touch anywhere ends
// it with the confirm cue and brings the frame back.
TEST_F(AwardFavouritesTest, TheShareModeHoldsTheBackKeyUntilATouch) {
    card(1000);
    vote(1000, VotingType::Main, 0, 4);
    SoundCues sounds;
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(settled());
    engine::Node* menu = layer->getGlobalMenu();
    engine::Node* bar = layer->getStatusBar();
    engine::Node* caption = captionNode();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(caption, nullptr);
    // The three positions can be recorded only once the entry movements have ended. Taken earlier
    // they would be points on the way, and the offsets checked later would not fit.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return menu->getNumberOfRunningActions() == 0 && bar->getNumberOfRunningActions() == 0 &&
                   caption->getNumberOfRunningActions() == 0;
        },
        5s));
    const float menuY = menu->getPositionY(), barY = bar->getPositionY(), captionY = caption->getPositionY();
    // Waits until the three nodes have no running action and the layer is not busy, then compares
    // each height with its start plus an offset. (-100, 100, 200) asks for the menu at menuY -
    // 100, the bar at barY + 100 and the caption at captionY + 200; (0, 0, 0) asks for the start
    // itself. If the wait runs out, the result is false whatever the heights are.
    const auto settledAt = [&](float dm, float db, float dc) {
        return pumpUntil(
                   [&] {
                       return menu->getNumberOfRunningActions() == 0 &&
                              bar->getNumberOfRunningActions() == 0 &&
                              caption->getNumberOfRunningActions() == 0 && !layer->getIsMovePage();
                   },
                   5s) &&
               menu->getPositionY() == menuY + dm && bar->getPositionY() == barY + db &&
               caption->getPositionY() == captionY + dc;
    };

    sounds.started();
    layer->onClickedFullscreenButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(sounds.started(), std::vector<std::string>{"11001"});
    EXPECT_TRUE(testsupport::TestAccess::fullscreenOf(*layer));
    EXPECT_TRUE(layer->getIsMovePage()) << "the share timeline holds the screen";
    EXPECT_TRUE(settledAt(-100, 100, 200));

    // The key comes only after settledAt() has seen the busy flag down, so it is the share mode
    // that holds it back and not the lock of the timeline.
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_TRUE(testsupport::TestAccess::fullscreenOf(*layer));
    EXPECT_TRUE(manager->types.empty());
    EXPECT_TRUE(sounds.started().empty());

    // The tap goes through the engine's input and not through a call on the layer, so the test
    // also covers that a touch far from any control reaches the share mode.
    engine::input::tap(20, 20);
    frames(2);
    EXPECT_EQ(sounds.started(), std::vector<std::string>{"11001"});
    EXPECT_FALSE(testsupport::TestAccess::fullscreenOf(*layer));
    EXPECT_TRUE(settledAt(0, 0, 0));
    // The same kind of tap with the mode off must neither lock the screen nor play a cue. The
    // place is empty so that no prince can answer it.
    engine::input::tap(300, 300); // an empty place beside the princes
    frames(2);
    EXPECT_FALSE(layer->getIsMovePage()) << "out of the share mode a touch ends nothing";
    EXPECT_TRUE(sounds.started().empty());
}

// The category share list keeps only the rows of known cards; with none its notice shows.
TEST_F(AwardFavouritesTest, TheCategoryShareListKeepsKnownCardsOnly) {
    struct Case {
        const char* what;
        bool known;
    };
    for (const Case c : {Case{"a known card", true}, Case{"only an unknown one", false}}) {
        SCOPED_TRACE(c.what);
        // Dropping the DAO instance discards the vote rows of the case before. Otherwise the row
        // of card 1000 would still be there when only the unknown card is meant to have one.
        TVotingStatusDao::destroyInstance();
        if (c.known) {
            card(1000);
            vote(1000, VotingType::Category, 2, 5);
        }
        vote(424242, VotingType::Category, 4, 3); // no such card
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(settled());
        layer->onClickedCategoryButton(nullptr, PartsBase::kTouchUpInside);
        ASSERT_TRUE(settled());
        // The ordinary category list has its ten rows in both cases; the filter concerns the share
        // list alone.
        ASSERT_EQ(testsupport::TestAccess::shownRowsOf(*layer).size(), 10u);
        // The share mode is never entered here: the list behind it is already filled once the
        // category mode is on, so its rows can be read directly.
        auto* share = dynamic_cast<ListboxView<AwardEventRankingDto>*>(
            testsupport::TestAccess::fullscreenListViewOf(*layer));
        ASSERT_NE(share, nullptr);
        std::vector<std::int64_t> ids;
        for (const AwardEventRankingDto& row : share->getRows())
            ids.push_back(row.cardId);
        // In the first case 1000 and 424242 both have votes and only 1000 is left. In the second
        // the one voted card is unknown, so no row is left and the notice shows.
        EXPECT_EQ(ids, c.known ? std::vector<std::int64_t>{1000} : std::vector<std::int64_t>{});
        EXPECT_EQ(layer->getNodeVisible("_noItemLabelCategory"), !c.known);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The touch area belongs to rank 2 on its left 30 %, rank 3 on its right 30 % and rank 1 in
// between; an empty place does nothing, and the category mode takes no touch.
TEST_F(AwardFavouritesTest, APrinceSpeaksByTheThirdOfTheAreaTouched) {
    struct Case {
        int princes;
        float x; // in the area's width, which is the screen's
        bool speaks;
    };
    // The cases lie on and beside the borders. With one prince 0.3 and 0.7 are silent, because the
    // borders belong to the outer parts and ranks 2 and 3 are empty, while 0.31 and 0.69 are his.
    // A second prince makes 0.3 speak, and a third does the same for 0.7.
    const Case cases[] = {{1, 0.2f, false}, {1, 0.3f, false}, {1, 0.31f, true}, {1, 0.69f, true},
                          {1, 0.7f, false}, {2, 0.3f, true},  {2, 0.7f, false}, {3, 0.7f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.princes << " princes at " << c.x);
        // The votes start afresh, so the number of princes is the one of the case and not a sum
        // over earlier ones.
        TVotingStatusDao::destroyInstance();
        for (int i = 0; i < c.princes; ++i) {
            card(1000 + i);
            // The counts fall from 10, so card 1000 takes rank 1, 1001 with 9 votes rank 2 and
            // 1002 with 8 votes rank 3.
            vote(1000 + i, VotingType::Main, 0, 10 - i);
        }
        SoundCues sounds({{1, "11001", 500, false, 1, 0}, {2, "11005", 300, false, 1, 0}});
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(settled());
        // A settled screen does not yet mean that the princes are there, so the one of the lowest
        // rank is waited for. getPrince() counts from 0: with three princes that is index 2.
        ASSERT_TRUE(pumpUntil([&] { return layer->getPrince(c.princes - 1) != nullptr; }, 5s));
        engine::Node* area = layer->getObject("_princeTouchArea");
        ASSERT_NE(area, nullptr);
        ASSERT_EQ(area->getChildren().size(), 1u);
        auto* tap = dynamic_cast<TapCheckArea*>(area->getChildren().front());
        ASSERT_NE(tap, nullptr);
        engine::Touch touch;
        // x is a share of the area's width, so 0.31 of a width of 640 would be 198.4. It needs no
        // offset, as the area spans the screen. y is put 40 above the area's own position to fall
        // inside it.
        touch.setTouchInfo(0, engine::Vec2(c.x * area->getContentSize().width, area->getPositionY() + 40));
        sounds.started();
        // The area takes the touch in each of the cases, also where nobody will speak; only the
        // cue tells them apart.
        ASSERT_TRUE(tap->onTouchBegan(&touch, nullptr));
        tap->onTouchEnded(&touch, nullptr);
        EXPECT_EQ(sounds.started(),
                  c.speaks ? std::vector<std::string>{"11005"} : std::vector<std::string>{});

        layer->onClickedCategoryButton(nullptr, PartsBase::kTouchUpInside);
        ASSERT_TRUE(settled());
        EXPECT_FALSE(tap->onTouchBegan(&touch, nullptr)) << "no prince touch in the category mode";
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The busy lock waits for a timeline's end: a layout without the timelines leaves the screen
// answering its buttons, its share mode and its back key.
TEST_F(AwardFavouritesTest, ALayoutWithoutTimelinesLeavesTheScreenAnswering) {
    card(1000);
    vote(1000, VotingType::Main, 0, 4);
    vote(1000, VotingType::Category, 2, 5);
    // Without the variable the path starts at the working directory. If the file cannot be read
    // the string stays empty, the search finds nothing and the assertion below ends the test.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/resources/" + Layer::kLayout + ".ccbi");
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = json.rfind("\"sequences\"");
    ASSERT_NE(at, std::string::npos);
    // Cuts from the comma before the key to the end and closes the object again:
    // {"a":1,"sequences":[...]} becomes {"a":1}. This works because "sequences" is the last member
    // of the outermost object; a member after it would be lost as well.
    json = json.substr(0, json.rfind(',', at)) + "}";
    // The directory object lives to the end of the test, since the search path added below points
    // into it.
    testsupport::TempDir files("pelmora-favourites");
    files.write("ccbi/scene/event/FavouritesWithoutTimelines.ccbi", json);
    engine::FileUtils::getInstance()->addSearchPath(files.path() + "/", true);

    ASSERT_NE(open("ccbi/scene/event/FavouritesWithoutTimelines"), nullptr);
    frames(30);
    EXPECT_FALSE(layer->getIsMovePage());
    layer->onClickedCategoryButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getMode(), VotingType::Category);
    // Checked directly after the click, with no frame in between: where no timeline will end, the
    // lock must not be taken at all.
    EXPECT_FALSE(layer->getIsMovePage());
    layer->onClickedFullscreenButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(testsupport::TestAccess::fullscreenOf(*layer));
    layer->endFullscreen();
    EXPECT_FALSE(layer->getIsMovePage());
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->getIsMovePage()) << "the back key is taken: the screen leaves";
}

// The back key over the category choice after a vote ends it: the vote reports success at once
// and again once the choice has closed; the screen is refreshed with the new count, and ends
// free, uncovered and without a popup of the vote.
// A favourite prince shown in his evolved form: the vote goes to the row's card and the
// voted animation shows the form on the screen.
TEST_F(AwardFavouritesTest, AFavouriteShownInAnotherFormIsVotedForTheRowsCard) {
    // Card 1000 is the one voted for and 1001 the form it evolves into. The vote row names 1000
    // while the player owns and favours 1001, so the two ids show which card is voted for and
    // which is pictured.
    card(1000);
    card(1001);
    MCardEvolution evolution;
    evolution.cardId = 1000;
    evolution.evoAfterCardId = 1001;
    MCardEvolutionDao::updateEntity(evolution);
    TUserCard owned;
    owned.userCardId = 5001;
    owned.cardId = 1001;
    TUserCardDao::updateEntity(owned);
    TUserFavoritePrince favourites;
    favourites.accountId = kMe;
    TUserFavoritePrinceCard slot;
    // The slot refers to the owned card twice, by userCardId 5001 and by cardId 1001, and both
    // agree with the TUserCard row above.
    slot.slotNo = 1;
    slot.userCardId = 5001;
    slot.cardId = 1001;
    favourites.cardJson.push_back(slot);
    TUserFavoritePrinceDao::updateEntity(favourites);
    vote(1000, VotingType::Main, 0, 4);
    // The reply fits one vote: the count goes from 4 to 5 and the items from 25 to 24. Its list of
    // sub items is empty, so no popup about them comes into this vote.
    server->setReply("event/award/vote", R"({"status":0,"result":{"voteCount":1,
        "votingStatus":{"accountId":"100001","awardEventId":12,"votingType":"1","votingSubType":"0",
                        "cardId":"1000","voteCount":5},
        "userItemList":[{"accountId":"100001","itemId":"94001","num":24}],
        "rewardList":[],"subVoteItemList":[]}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(pumpUntil([&] { return layer->getPrince(0) != nullptr; }, 5s));
    EXPECT_EQ(layer->getPrince(0)->getCardId(), 1001);
    ASSERT_EQ(testsupport::TestAccess::shownRowsOf(*layer).size(), 1u);
    layer->voteButtonAction(testsupport::TestAccess::shownRowsOf(*layer).front());
    frames(10);
    // Searches the layer's direct children by name. A popup that has closed but is still attached
    // is passed over, so it cannot be taken for a fresh one.
    const auto shown = [&](const char* name) -> PelmoraPopupBase* {
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<PelmoraPopupBase*>(child);
                p && child->getName() == name && p->isOpen())
                return p;
        return nullptr;
    };
    auto* counting = dynamic_cast<AwardEventVoteCountingPopup*>(shown(AwardEventVoteProcess::kCountingPopup));
    ASSERT_NE(counting, nullptr);
    // Accepting the count brings the confirm popup at once, which is why no frames run before it
    // is looked up.
    counting->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    auto* confirm = dynamic_cast<AwardEventVoteConfirmPopup*>(shown(AwardEventVoteProcess::kConfirmPopup));
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // The voted animation shows the prince as he stands on the screen.
    std::string pictured;
    // The animation is recognised as a child part that has a "_princeSprite". What it pictures is
    // read from getMissingArt(), whose text is searched for the card id below.
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (engine::Node* child : layer->getChildren())
                if (auto* part = dynamic_cast<PartsBase*>(child))
                    if (engine::Node* sprite = part->getObject("_princeSprite")) {
                        pictured = sprite->getMissingArt();
                        return true;
                    }
            return false;
        },
        10s));
    EXPECT_NE(pictured.find("1001"), std::string::npos) << pictured;
    std::string body;
    // With several vote requests the last one would be checked. Without any, `body` stays empty
    // and the search for the card id fails.
    for (const auto& r : server->requests())
        if (r.apiPath == "event/award/vote") body = r.paramText;
    EXPECT_NE(body.find("\"cardId\":\"1000\""), std::string::npos) << body;
}

// Walks one vote through its popups: the count, the confirmation, the sub item and then the
// category choice, where the back key is pressed. The reply carries one sub item, and that is what
// brings the last two popups.
TEST_F(AwardFavouritesTest, TheBackKeyOverTheCategoryChoiceLeavesTheScreenFree) {
    card(1000);
    vote(1000, VotingType::Main, 0, 4);
    server->setReply("event/award/vote", R"({"status":0,"result":{"voteCount":1,
        "votingStatus":{"accountId":"100001","awardEventId":12,"votingType":"1","votingSubType":"0",
                        "cardId":"1000","voteCount":5},
        "userItemList":[{"accountId":"100001","itemId":"94001","num":24}],
        "rewardList":[],"subVoteItemList":[{"count":1,"itemId":"94002"}]}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(settled());
    layer->voteButtonAction(testsupport::TestAccess::shownRowsOf(*layer).front());
    frames(10);
    const auto shown = [&](const char* name) -> PelmoraPopupBase* {
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<PelmoraPopupBase*>(child);
                p && child->getName() == name && p->isOpen())
                return p;
        return nullptr;
    };
    auto* counting = dynamic_cast<AwardEventVoteCountingPopup*>(shown(AwardEventVoteProcess::kCountingPopup));
    ASSERT_NE(counting, nullptr);
    counting->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    auto* confirm = dynamic_cast<AwardEventVoteConfirmPopup*>(shown(AwardEventVoteProcess::kConfirmPopup));
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // The server's reply and the voted animation lie between the confirmation and this popup, so
    // it gets up to ten seconds and not a fixed number of frames.
    ASSERT_TRUE(pumpUntil([&] { return shown(AwardEventVoteProcess::kSubItemPopup) != nullptr; }, 10s));
    auto* sub = dynamic_cast<AwardEventGetSubItemPopup*>(shown(AwardEventVoteProcess::kSubItemPopup));
    ASSERT_NE(sub, nullptr);
    sub->onClickedRightButton(nullptr, PartsBase::kTouchUpInside);
    frames(10);
    ASSERT_NE(shown(AwardEventVoteProcess::kCategoryPopup), nullptr);

    layer->keyBackClicked(nullptr);
    // All three have to hold together: the popup is detached and not merely closed, the lock is
    // free, and the first prince is back after the refresh. One of them alone could be true at a
    // moment in between.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return !layer->getChildByName(AwardEventVoteProcess::kCategoryPopup) && !layer->getIsMovePage() &&
                   layer->getPrince(0) != nullptr;
        },
        5s));
    // The refresh's reply and downloads come in real time: waited for, not counted in frames.
    ASSERT_NE(layer->getLoadingLayerModule(), nullptr);
    EXPECT_TRUE(pumpUntil([&] { return layer->getLoadingLayerModule()->getLoadingPart() == nullptr; }, 5s))
        << "the cover is down";
    frames(30);
    EXPECT_FALSE(testsupport::TestAccess::voteProcessOf(*layer)->getIsVoting());
    ASSERT_EQ(testsupport::TestAccess::shownRowsOf(*layer).size(), 1u);
    // The row started with 4 votes, so 5 shows that the new count has reached the list.
    EXPECT_EQ(testsupport::TestAccess::shownRowsOf(*layer).front().voteCount, 5);
    // False both when there is no current popup and when the current one has closed, so either end
    // state passes.
    EXPECT_EQ(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(), false);
    EXPECT_TRUE(manager->types.empty());
    // And the screen votes again.
    layer->voteButtonAction(testsupport::TestAccess::shownRowsOf(*layer).front());
    frames(10);
    EXPECT_NE(shown(AwardEventVoteProcess::kCountingPopup), nullptr);
}

} // namespace
