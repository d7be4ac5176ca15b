// The escort partner choice read from its layout: which princes stand on the table and where
// it starts, the confirm panel by escort state and prince status, what a choice leaves for the
// event top, and the ways back to 141.
#include "Classes/pelmora/Scene/prince/PrincePartnerSelectLayer.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
// cards() puts its rows under this event and SetUp makes it the current one, so a row with another
// planEventId, such as kEvent + 1, belongs to a foreign event.
constexpr std::int64_t kEvent = 7001;

// Expected texts come from the language table by id, so the checks hold whatever the wording is.
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Filled by position: {11, 3, 1011} is event card 11 with seqNo 3, showing card 1011.
struct Card {
    std::int64_t eventCardId;
    int seqNo;
    std::int64_t cardId;
};

// One entry of the escort list. In the cases below, status 1 makes the prince the partner, 3 makes
// him cleared, 4 makes him both and 0 neither.
struct Escort {
    std::int64_t eventCardId;
    int status;
};

// A test fills the tables with cards() and the escort status with escort(), then calls open(),
// because the slots and the partner are taken from that data. After that it drives the table with
// tap() and the buttons with press(), and reads the result from the nodes, from ConfigEvent or
// from the moves recorded in manager->types.
class PrincePartnerSelectLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // ConfigEvent is one shared instance, so its values outlive a test. The held card and the
    // release flag are put back to 0 and none here, since several tests compare them at the end.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clearTables();
        ConfigEvent* event = ConfigEvent::getInstance();
        event->setEventId(kEvent);
        event->setEventCardId(0);
        event->setReleaseFlg(ConfigEvent::kReleaseNone);
    }
    // The screen goes first and gets two frames, so the tables are not emptied under a live
    // screen. The escort status lives in the shared ConfigEvent and is replaced by state 0 without
    // princes, and the base fixture comes down last.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        screen = nullptr;
        frames(2);
        clearTables();
        escort(0, {});
        ScreenRequestTest::TearDown();
    }
    // The table objects are shared as well. Tests that loop over cases call this for each case, so
    // that the rows of one case do not fill slots in the next.
    static void clearTables() {
        MEventCardDao::getInstance()->resetEntities(nullptr, false, false);
        MEventCardSceneConfigDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Writes two rows for each entry, the event card and the card it shows. The name is built from
    // the card id, so card 1011 is "Prince1011", which the confirm title is checked against. The
    // default type 4 is the one the screen puts on its table.
    static void cards(const std::vector<Card>& list, EventCardType type = EventCardType(4)) {
        for (const Card& c : list) {
            MEventCard row;
            row.eventCardId = c.eventCardId;
            row.planEventId = kEvent;
            row.eventCardType = type;
            row.seqNo = c.seqNo;
            row.cardId = c.cardId;
            MEventCardDao::updateEntity(row);
            MCard card;
            card.cardId = c.cardId;
            card.name = "Prince" + std::to_string(c.cardId);
            MCardDao::updateEntity(card);
        }
    }
    // The escort status as the last top reply left it.
    static void escort(int state, const std::vector<Escort>& princes, bool withState = true) {
        // Builds the nested maps of a reply from the inside out: the list, the status map, the
        // result, then the reply given to setup().
        engine::ValueVector list;
        for (const Escort& e : princes) {
            engine::ValueMap m;
            m["eventCardId"] = engine::Value(static_cast<long long>(e.eventCardId));
            m["escortPrinceStatus"] = engine::Value(e.status);
            list.push_back(engine::Value(m));
        }
        engine::ValueMap dto;
        // Both keys are optional. Without withState the state argument is ignored, and an empty
        // prince list leaves its key out instead of sending an empty list, so escort(5, {}, false)
        // sends an empty status map.
        if (withState) dto["escortStatus"] = engine::Value(state);
        if (!princes.empty()) dto["escortPrinceStatusDtoList"] = engine::Value(list);
        engine::ValueMap result;
        result["eventEscortStatusDto"] = engine::Value(dto);
        engine::ValueMap reply;
        reply["result"] = engine::Value(result);
        ConfigEvent::getInstance()->setup(reply);
        ConfigEvent::getInstance()->setEventId(kEvent); // the reply carried none
    }
    // Returns null when the screen could not be made, so callers assert on it before using screen.
    // The wait ends when the loaded count reaches the slot count or after ten seconds. Its result
    // is not checked here, so a timeout shows up in the caller's own checks.
    PrincePartnerSelectLayer* open() {
        screen = openScreen<PrincePartnerSelectLayer>(PrincePartnerSelectLayer::kLayout);
        if (!screen) return nullptr;
        pumpUntil(
            [this] {
                return testsupport::TestAccess::loadedCountOf(*screen) >=
                       PrincePartnerSelectLayer::kSlotCount;
            },
            10s);
        frames(20); // the pictures' fade-in
        return screen;
    }
    // Event card ids from slot 0 upwards; a slot without a prince gives 0.
    std::vector<std::int64_t> slots() const {
        std::vector<std::int64_t> out;
        for (int k = 0; k < PrincePartnerSelectLayer::kSlotCount; ++k)
            out.push_back(screen->getEventCardId(k));
        return out;
    }
    // Depth first: a child is compared before its own children, and its whole subtree is searched
    // before the next sibling. The first match wins, the starting node itself is not compared, and
    // null means that the name was not found.
    static engine::Node* find(engine::Node* from, const std::string& name) {
        for (engine::Node* child : from->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* found = find(child, name)) return found;
        }
        return nullptr;
    }
    // A node that is not found reads as false, just like a hidden one, so the name has to match
    // the layout for a false result to mean "hidden".
    bool shown(const char* name) const {
        engine::Node* node = find(screen, name);
        return node && node->isVisible();
    }
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::Label*>(find(screen, name));
        return label ? label->getString() : "<none>";
    }
    // The assertion ends this helper and marks the test failed, but the calling test runs on after
    // it.
    void press(const char* button) {
        auto* b = dynamic_cast<engine::ControlButton*>(find(screen, button));
        ASSERT_NE(b, nullptr) << button;
        // The event goes straight to the button without a touch, so whatever lies over the button
        // cannot stop it. That is how a second press can be tried while the screen is already
        // leaving.
        b->sendActionsForControlEvents(32u);
    }
    // Calls the table's tap handler directly, with the table as its sender. Real touches, which
    // another node can take first, are used in the last test.
    void tap() {
        testsupport::TestAccess::turnTableViewOf(*screen)->onTapped(
            testsupport::TestAccess::turnTableViewOf(*screen));
    }
    // The caption closes, then the stored move runs.
    void waitForLeave() {
        // Gives up after five seconds without failing; callers then compare manager->types, which
        // would still be empty.
        pumpUntil([this] { return !manager->types.empty(); }, 5s);
    }
    // Null whenever no screen is open. The loops reset it after removing their screen, so that
    // TearDown does not remove it again.
    PrincePartnerSelectLayer* screen = nullptr;
};

// Sorted by seqNo the cards are 12 (1), 13 and 14 (both 2), 11 (3), 17 (4), 16 (5) and 15 (9). Six
// fit, so 15 is left out, and the tie at 2 is expected with the lower event card id first.
TEST_F(PrincePartnerSelectLayerTest, SixLowestSeqNoOfTheEventsEscortCardsInOrder) {
    cards({{11, 3, 1011},
           {12, 1, 1012},
           {13, 2, 1013},
           {14, 2, 1014},
           {15, 9, 1015},
           {16, 5, 1016},
           {17, 4, 1017}});
    // Its seqNo 0 would put it in slot 0 if the type were not checked.
    cards({{20, 0, 1020}}, EventCardType(1)); // not an escort prince
    escort(0, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(slots(), (std::vector<std::int64_t>{12, 13, 14, 11, 17, 16}));
    EXPECT_EQ(testsupport::TestAccess::turnTableViewOf(*screen)->getSlotCount(), 6);
    EXPECT_EQ(testsupport::TestAccess::turnTableViewOf(*screen)->getCurrentIndex(), 0);
    // A picture starts transparent and fades in once loaded, so any opacity above 0 shows that the
    // slot got its picture.
    for (int k = 0; k < 6; ++k)
        EXPECT_NE(screen->getPrince(k)->getOpacity(), 0) << "slot " << k << " loaded";
}

// The front slot holds event card 0, and a tap on it must not open a panel about nobody.
TEST_F(PrincePartnerSelectLayerTest, NoEscortCardsLeavesTheTableEmptyAndTapsDoNothing) {
    escort(0, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(slots(), std::vector<std::int64_t>(6, 0));
    EXPECT_EQ(testsupport::TestAccess::turnTableViewOf(*screen)->getCurrentIndex(), 0);
    tap();
    EXPECT_FALSE(screen->isOpendSerif());
    EXPECT_FALSE(shown("_selectConfirmNode"));
}

// The order of the escort list decides, not the slot order. With {13, 4} before {12, 1} the table
// starts at slot 2, where 13 stands, although 12 stands in slot 1. Event card 99 has no row and so
// no slot, and the search goes on to the next partner.
TEST_F(PrincePartnerSelectLayerTest, TheTableStartsAtThePartnerFirstInListOrder) {
    struct Case {
        const char* what;
        std::vector<Escort> escort;
        int start;
        int partner;
    };
    const std::vector<Case> cases = {
        {"no partner", {{12, 3}}, 0, -1},
        {"partner in slot 2", {{13, 1}}, 2, 2},
        {"first of two in list order", {{13, 4}, {12, 1}}, 2, 2},
        {"partner outside the slots is passed over", {{99, 1}, {12, 1}}, 1, 1},
        {"only a partner outside the slots", {{99, 1}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTables();
        cards({{11, 1, 1011}, {12, 2, 1012}, {13, 3, 1013}});
        escort(0, c.escort);
        ASSERT_NE(open(), nullptr);
        // Without a partner among the slots the two values differ: the partner index is -1 while
        // the table still starts at slot 0.
        EXPECT_EQ(screen->getPartnerSelectedIndex(), c.partner);
        EXPECT_EQ(testsupport::TestAccess::turnTableViewOf(*screen)->getCurrentIndex(), c.start);
        // The next open() overwrites the pointer, so the old screen has to leave the scene first.
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// In state 0 a cleared prince gets only the OK button, even if he is the partner too, and so does
// the partner; the others get select and cancel, with a caution that depends on whether another
// partner exists. In state 2 the listed cases all offer select and cancel without a caution, and
// the labels change with the prince's status.
TEST_F(PrincePartnerSelectLayerTest, ConfirmPanelByEscortStateAndPrinceStatus) {
    struct Case {
        const char* what;
        int state;
        std::vector<Escort> escort; // the front prince is event card 11
        const char* title;
        const char* caution; // "" empty
        bool select, cancel, ok;
        const char* selectLabel; // null: not checked
        const char* cancelLabel;
    };
    const std::vector<Case> cases = {
        {"no partner yet", 0, {}, "00920", "00921", true, true, false, "00923", nullptr},
        {"another prince is partner",
         0,
         {{11, 0}, {12, 1}},
         "00920",
         "00922",
         true,
         true,
         false,
         "00923",
         nullptr},
        {"partner", 0, {{11, 1}}, "00919", "", false, false, true, nullptr, nullptr},
        {"cleared", 0, {{11, 3}, {12, 1}}, "00918", "", false, false, true, nullptr, nullptr},
        {"partner and cleared", 0, {{11, 4}}, "00918", "", false, false, true, nullptr, nullptr},
        {"state 2, partner", 2, {{11, 1}}, "00919", "", true, true, false, "00916", "00917"},
        {"state 2, cleared not partner",
         2,
         {{11, 3}, {12, 1}},
         "00920",
         "",
         true,
         true,
         false,
         "00923",
         "00925"},
        {"state 2, another prince is partner",
         2,
         {{12, 1}},
         "00920",
         "",
         true,
         true,
         false,
         "00923",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTables();
        cards({{11, 1, 1011}, {12, 2, 1012}});
        escort(c.state, c.escort);
        ASSERT_NE(open(), nullptr);
        // The table starts at the partner, so in the cases where 12 is partner it would open on
        // slot 1. This brings event card 11 to the front in each case.
        testsupport::TestAccess::turnTableViewOf(*screen)->adjustAt(0);
        tap();
        EXPECT_TRUE(screen->isOpendSerif());
        EXPECT_TRUE(shown("_selectConfirmNode"));
        EXPECT_EQ(text("_txtSelectTitle"), PelmoraFormat::format(lang(c.title), std::string("Prince1011")));
        // An empty string here means that the label itself must be empty, so no text is looked up
        // for it.
        EXPECT_EQ(text("_txtSelectCaution"), *c.caution ? lang(c.caution) : "");
        EXPECT_EQ(shown("_selectNode"), c.select);
        EXPECT_EQ(shown("_cancelNode"), c.cancel);
        EXPECT_EQ(shown("_okNode"), c.ok);
        if (c.selectLabel) {
            EXPECT_EQ(text("_selectNodeLabel"), lang(c.selectLabel));
        }
        if (c.cancelLabel) {
            EXPECT_EQ(text("_cancelNodeLabel"), lang(c.cancelLabel));
        }
        // A second tap closes the panel instead of opening it again.
        tap();
        EXPECT_FALSE(screen->isOpendSerif());
        EXPECT_FALSE(shown("_selectConfirmNode"));
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// The 5 is not written into the reply, so the 0 read back is the value for a missing key. The
// missing list likewise means no partner and nothing cleared.
TEST_F(PrincePartnerSelectLayerTest, AMapWithoutItsKeysHasNoPartnerAndStateZero) {
    cards({{11, 1, 1011}});
    escort(5, {}, false);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getEscortStatus(), 0);
    EXPECT_EQ(screen->getPartnerSelectedIndex(), -1);
    EXPECT_FALSE(screen->isQuestCleared(11));
}

// Event card 11 is always the one in front. Choosing it stores its id and sets the flag. In state
// 2, pressing select on the partner who is already held keeps the id and asks for his release,
// while a held card that is not the partner changes nothing. The screen goes back to the event top
// in each of these cases.
TEST_F(PrincePartnerSelectLayerTest, SelectLeavesTheChoiceForTheEventTopAndGoesBackOnce) {
    struct Case {
        const char* what;
        int state;
        std::vector<Escort> escort;
        std::int64_t chosenBefore;
        std::int64_t chosenAfter;
        ConfigEvent::ReleaseFlg flag;
    };
    const std::vector<Case> cases = {
        {"choose", 0, {}, 0, 11, ConfigEvent::kReleaseSet},
        {"choose another than the partner", 0, {{12, 1}}, 12, 11, ConfigEvent::kReleaseSet},
        {"release the partner in state 2", 2, {{11, 1}}, 11, 11, ConfigEvent::kReleaseRelease},
        {"same card, no release label", 2, {{11, 3}, {12, 1}}, 11, 11, ConfigEvent::kReleaseNone},
        // The release label on a partner that is not the card held: the first press chooses it,
        // and the second must not read it back as held and release it.
        {"the partner chosen anew in state 2", 2, {{11, 1}}, 12, 11, ConfigEvent::kReleaseSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTables();
        // waitForLeave() returns as soon as there is an entry, so one left from the previous case
        // would end the wait at once and also spoil the comparison with a single move.
        manager->types.clear();
        cards({{11, 1, 1011}, {12, 2, 1012}});
        escort(c.state, c.escort);
        // Set after escort(), which runs setup() on the same object, so the screen opens with
        // exactly the values of the case.
        ConfigEvent::getInstance()->setEventCardId(c.chosenBefore);
        ConfigEvent::getInstance()->setReleaseFlg(ConfigEvent::kReleaseNone);
        ASSERT_NE(open(), nullptr);
        testsupport::TestAccess::turnTableViewOf(*screen)->adjustAt(0);
        tap();
        press("btn_select");
        press("btn_select"); // a second press while leaving changes nothing more
        EXPECT_EQ(ConfigEvent::getInstance()->getEventCardId(), c.chosenAfter);
        EXPECT_EQ(ConfigEvent::getInstance()->getReleaseFlg(), c.flag);
        EXPECT_NE(screen->getChildByTag(1010), nullptr);
        waitForLeave();
        // Extra frames in which a second move, caused by the second press, would be recorded; the
        // list must still hold just one.
        frames(10);
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_EVENT_TOP});
        screen->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

// A layout without the table's anchor still keeps the table, on the screen itself: the choice
// and the OK button read a live table.
TEST_F(PrincePartnerSelectLayerTest, WithoutItsAnchorTheTableStaysOnTheScreenAndChooses) {
    // The edit has to be in place before open() reads the layout, and ok() makes sure that it was
    // applied.
    testsupport::EditedLayout edited(PrincePartnerSelectLayer::kLayout,
                                     testsupport::EditedLayout::withoutMember("_turnTableAnchor"));
    ASSERT_TRUE(edited.ok());
    cards({{11, 1, 1011}, {12, 2, 1012}});
    escort(0, {});
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(testsupport::TestAccess::turnTableViewOf(*screen), nullptr);
    EXPECT_EQ(testsupport::TestAccess::turnTableViewOf(*screen)->getParent(), screen);
    // Slot 1 holds event card 12, so the 12 at the end shows that the choice follows the table's
    // position and not the default slot 0.
    testsupport::TestAccess::turnTableViewOf(*screen)->adjustAt(1);
    tap();
    press("btn_ok");
    EXPECT_FALSE(shown("_selectConfirmNode"));
    tap();
    press("btn_select");
    EXPECT_EQ(ConfigEvent::getInstance()->getEventCardId(), 12);
}

// Partner 11 stands in slot 0, so the first tap opens the panel in its OK form. Moving to 12 gives
// the form with select and cancel, so both closing buttons are tried in the panel they belong to.
TEST_F(PrincePartnerSelectLayerTest, CancelAndOkCloseThePanelWithoutAChoice) {
    cards({{11, 1, 1011}, {12, 2, 1012}});
    escort(0, {{11, 1}});
    // Read after escort() has run setup(), so the comparison at the end covers only what the
    // screen does.
    const std::int64_t chosen = ConfigEvent::getInstance()->getEventCardId();
    ASSERT_NE(open(), nullptr);
    tap();
    press("btn_ok");
    EXPECT_FALSE(shown("_selectConfirmNode"));
    EXPECT_FALSE(screen->isOpendSerif());
    EXPECT_TRUE(shown("_selectEffect")); // the partner mark is back
    testsupport::TestAccess::turnTableViewOf(*screen)->adjustAt(1);
    tap();
    press("btn_cancel");
    EXPECT_FALSE(shown("_selectConfirmNode"));
    EXPECT_EQ(ConfigEvent::getInstance()->getEventCardId(), chosen);
    EXPECT_EQ(ConfigEvent::getInstance()->getReleaseFlg(), ConfigEvent::kReleaseNone);
    // Time for an unwanted move to be recorded before the list is checked to be empty.
    frames(10);
    EXPECT_TRUE(manager->types.empty());
}

// Leaving by the back key ends in the same move as a choice, but the release flag stays at none,
// so the event top finds no choice to act on.
TEST_F(PrincePartnerSelectLayerTest, BackKeyGoesBackToTheEventTop) {
    cards({{11, 1, 1011}});
    escort(0, {});
    ASSERT_NE(open(), nullptr);
    screen->keyBackClicked(nullptr);
    waitForLeave();
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_EVENT_TOP});
    EXPECT_EQ(ConfigEvent::getInstance()->getReleaseFlg(), ConfigEvent::kReleaseNone);
}

// The first tap opens the panel and sets the face, and the second closes it without touching the
// face. Only the start of a swipe brings back face 1, and it hides _uiNode as well.
TEST_F(PrincePartnerSelectLayerTest, InStateTwoATapSetsFaceEightAndASwipePutsItBack) {
    cards({{11, 1, 1011}, {12, 2, 1012}});
    escort(2, {});
    ASSERT_NE(open(), nullptr);
    tap();
    EXPECT_EQ(screen->getPrince(0)->getFaceId(), 8);
    tap(); // closing tap: still face 8
    EXPECT_EQ(screen->getPrince(0)->getFaceId(), 8);
    testsupport::TestAccess::turnTableViewOf(*screen)->onSwipeBegan(
        testsupport::TestAccess::turnTableViewOf(*screen));
    EXPECT_EQ(screen->getPrince(0)->getFaceId(), 1);
    EXPECT_FALSE(shown("_uiNode"));
}

// Background names come from the master data: one that climbs out of the backgrounds folder
// is refused, an ordinary one is shown for its slot.
TEST_F(PrincePartnerSelectLayerTest, BackgroundsStayInsideTheirFolder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("partner-select-" + std::to_string(::getpid()));
    fs::create_directories(dir / "images/backgrounds");
    // Without the variable the picture is looked for from the working directory, so the test then
    // has to be started in the source root.
    const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
    const std::string picture = "resources/images/hideout/room/default/hideout_bg_001_day.png";
    fs::copy_file(fs::path(src) / picture, dir / "images/backgrounds/bg_a.png",
                  fs::copy_options::overwrite_existing);
    engine::FileUtils::getInstance()->addSearchPath(dir.string() + "/", true);
    // Cards 11 to 14 stand in slots 0 to 3. Card 14 gets no scene config below, which makes slot 3
    // the one without a background.
    cards({{11, 1, 1011}, {12, 2, 1012}, {13, 3, 1013}, {14, 4, 1014}});
    // From images/backgrounds the second name leads to the very picture that was copied above. It
    // names a real file, so the empty result for slot 1 is meant to come from the refusal.
    const std::vector<std::pair<std::int64_t, std::string>> names = {
        {11, "bg_a.png"}, {12, "../hideout/room/default/hideout_bg_001_day.png"}, {13, "bg_a.png"}};
    for (const auto& [id, name] : names) {
        MEventCardSceneConfig config;
        config.eventCardId = id;
        config.escortSelectBackgroundImgId = name;
        MEventCardSceneConfigDao::updateEntity(config);
    }
    escort(0, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::backgroundNameOf(*screen, 0), "bg_a.png");
    ASSERT_NE(screen->getBackground(0), nullptr);
    EXPECT_EQ(screen->getBackground(0)->getOpacity(), 255);
    // A refused name is dropped altogether: the slot keeps an empty name and gets no sprite.
    EXPECT_EQ(testsupport::TestAccess::backgroundNameOf(*screen, 1), "");
    EXPECT_EQ(screen->getBackground(1), nullptr);
    // Slot 2 has its sprite ready but transparent, since only the front slot's background is
    // shown.
    ASSERT_NE(screen->getBackground(2), nullptr);
    EXPECT_EQ(screen->getBackground(2)->getOpacity(), 0);

    // The same picture on the next slot switches at once; a slot without one fades it out.
    TurnTableView* table = testsupport::TestAccess::turnTableViewOf(*screen);
    // adjustAt() only places the table; the background changes when the end of a swipe is
    // reported, so each step here makes both calls.
    table->adjustAt(2);
    table->onSwipeEnded(table);
    EXPECT_EQ(screen->getBackground(2)->getOpacity(), 255);
    EXPECT_EQ(screen->getBackground(0)->getOpacity(), 0);
    // No running action tells an immediate switch from a fade that has just begun. Slots 0 and 2
    // share bg_a.png, so a fade between them would only make the same picture flicker.
    EXPECT_EQ(screen->getBackground(2)->getNumberOfRunningActions(), 0u);
    table->adjustAt(3);
    table->onSwipeEnded(table);
    EXPECT_GT(screen->getBackground(2)->getNumberOfRunningActions(), 0u);
    // Long enough for the fade-out started above to reach 0.
    frames(40);
    EXPECT_EQ(screen->getBackground(2)->getOpacity(), 0);
    // Back to the picture, and a swipe while it fades in: it stands at once.
    table->adjustAt(0);
    table->onSwipeEnded(table);
    // Slot 3 showed nothing, so there is no equal picture to switch from and slot 0 has to fade
    // in.
    EXPECT_GT(screen->getBackground(0)->getNumberOfRunningActions(), 0u);
    // The swipe catches the fade halfway: the action must be stopped and the opacity set to full,
    // or the picture would stay half transparent.
    table->onSwipeBegan(table);
    EXPECT_EQ(screen->getBackground(0)->getOpacity(), 255);
    EXPECT_EQ(screen->getBackground(0)->getNumberOfRunningActions(), 0u);
    fs::remove_all(dir);
}

// The foreign card has the escort type too, so only its event id can keep 1030 out of the expected
// list.
TEST_F(PrincePartnerSelectLayerTest, TheFactoryBuildsItAndItPreloadsTheEventsPrinces) {
    cards({{11, 1, 1011}, {12, 2, 1012}});
    MEventCard other;
    other.eventCardId = 30;
    other.planEventId = kEvent + 1;
    other.eventCardType = EventCardType(4);
    other.cardId = 1030;
    MEventCardDao::updateEntity(other);
    // The layer is not added to a scene here, so this reference is what keeps it alive until the
    // test ends.
    engine::RefPtr<engine::Layer> built(
        PelmoraSceneFactory::build(*manager, SCENE_PRINCE_PARTNER_SELECT, nullptr));
    auto* layer = dynamic_cast<PrincePartnerSelectLayer*>(built.get());
    ASSERT_NE(layer, nullptr);
    ResourcePreloader* preloader = layer->getResourcePreloader();
    // Called directly so that the registered cards can be read before the preload itself is
    // started.
    preloader->registerEventCard();
    std::vector<std::int64_t> ids;
    for (const ResourcePreloader::DownloadCardInfo& info : testsupport::TestAccess::cardInfosOf(*preloader))
        ids.push_back(info.cardId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1011, 1012}));
    layer->startPreloadResource();
    EXPECT_TRUE(pumpUntil([&] { return layer->isFinishedPreloadResource(); }, 10s));
}

// Uses real touches at the centre of the window instead of tap(), because a direct call to the
// table would pass by the blocker.
TEST_F(PrincePartnerSelectLayerTest, AfterSelectTheBlockerTakesTheTapsThatWouldReachTheTable) {
    cards({{11, 1, 1011}, {12, 2, 1012}});
    escort(0, {});
    ASSERT_NE(open(), nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    auto tapScreen = [&] {
        engine::input::tap(win.width / 2, win.height / 2); // the first finger
        frames(2);
    };
    // Proves that this point does reach the table. Without it the last check would also hold if
    // the touches simply missed.
    tapScreen();
    ASSERT_TRUE(screen->isOpendSerif()) << "a tap reaches the table";
    press("btn_select");
    ASSERT_FALSE(screen->isOpendSerif());
    // If this touch got through to the table, it would open the panel again.
    tapScreen();
    EXPECT_FALSE(screen->isOpendSerif()) << "the blocker took it";
}

} // namespace
