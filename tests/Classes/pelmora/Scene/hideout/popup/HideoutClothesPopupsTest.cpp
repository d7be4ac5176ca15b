// The clothes popups: the grid holds the default clothes first and then only the clothes
// whose rows and group exist and whose group the player owns; a prince without any shows
// the empty state. A tap on another entry dresses him, the decision sends the choice once.
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutClothDetailPopup.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Runs the clothes popups from stored rows up to the request sent to the recorded server. SetUp
// makes c001 the current prince, clothes() adds what he may wear, and a popup created afterwards
// has its list filled as soon as createFromCcb() returns. Rows therefore have to be written before
// the popup is created. TestAccess reaches the list, the selection and the popup's state, which
// the tests compare as short strings and counts.
class HideoutClothesPopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        TAccountHideout hideout;
        hideout.accountId = PlatformUtils::getAccountId<long long>();
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
    }
    // A select-clothes row of c001 for clothes id (group = id + 100); owned or not.
    static void clothes(std::int64_t id, bool clothesRow, bool groupRow, bool owned) {
        // The prince's row is written in each call, while the three flags leave out one further
        // link each. That lets a test break exactly one condition at a time.
        MHideoutPrinceClothes prince;
        prince.hideoutPrinceClothesId = "pc" + std::to_string(id);
        prince.characterId = "c001";
        prince.hideoutClothesId = id;
        prince.clothesType = ClothesType::Select;
        MHideoutPrinceClothesDao::updateEntity(prince);
        if (clothesRow) {
            MHideoutClothes row;
            row.hideoutClothesId = id;
            // The group id differs from the clothes id, so code that mixes up the two finds no
            // row: clothes 1 belongs to group 101.
            row.hideoutClothesGroupId = id + 100;
            MHideoutClothesDao::updateEntity(row);
        }
        if (groupRow) {
            MHideoutClothesGroup group;
            group.hideoutClothesGroupId = id + 100;
            group.displayClothesName = "look " + std::to_string(id);
            group.addLimitDearnessLevel = 3;
            MHideoutClothesGroupDao::updateEntity(group);
        }
        if (owned) {
            // Ownership is stored per group and not per clothes id, so the link from clothes to
            // group has to exist before ownership can be found.
            TAccountHideoutClothes mine;
            mine.accountId = PlatformUtils::getAccountId<long long>();
            mine.hideoutClothesGroupId = id + 100;
            TAccountHideoutClothesDao::updateEntity(mine);
        }
    }
    // Null means that the layout gave no popup. The result of the wait is not passed on, so a
    // popup that is not at rest after two seconds is returned as well; a test that depends on the
    // state checks it itself.
    HideoutClothesSelectPopup* openPopup() {
        HideoutClothesSelectPopup* popup = HideoutClothesSelectPopup::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2));
        return popup;
    }
    // Writes the entries in list order, each id followed by "*" if it is selected and then by a
    // space. "0* 1 5 " means that entry 0 is selected and that 1 and 5 follow, so one comparison
    // covers order, content and selection.
    static std::string ids(HideoutClothesSelectPopup* popup) {
        std::string out;
        for (const auto& e : testsupport::TestAccess::dataListOf(*popup))
            out += std::to_string(e->hideoutClothesId) + (e->isSelected ? "* " : " ");
        return out;
    }
};

TEST_F(HideoutClothesPopupsTest, OnlyOwnedClothesFollowTheDefaultEntry) {
    // These popups are not added to the scene, so the RefPtr is what keeps them alive. This one is
    // created before any clothes exist.
    engine::RefPtr<HideoutClothesSelectPopup> none(HideoutClothesSelectPopup::createFromCcb());
    ASSERT_NE(none.get(), nullptr);
    // Without owned clothes even the default entry is left out: the list is empty and does not
    // hold a lone entry 0.
    EXPECT_TRUE(testsupport::TestAccess::dataListOf(*none).empty());
    EXPECT_TRUE(none->getObject("_emptyTextNode")->isVisible());

    // Ids 2, 3 and 4 each lack one link, and 1 and 5 have all of them. The gap in the middle shows
    // that a dropped entry does not end the list.
    clothes(1, true, true, true);
    clothes(2, false, true, true); // no clothes row
    clothes(3, true, false, true); // no group row
    clothes(4, true, true, false); // not owned
    clothes(5, true, true, true);
    engine::RefPtr<HideoutClothesSelectPopup> some(HideoutClothesSelectPopup::createFromCcb());
    ASSERT_NE(some.get(), nullptr);
    EXPECT_EQ(ids(some.get()), "0* 1 5 ");
    EXPECT_FALSE(some->getObject("_emptyTextNode")->isVisible());
}

// No owned clothes: the decision button is grey and off, and the cancel still closes the
// popup on its own road.
TEST_F(HideoutClothesPopupsTest, WithoutClothesOnlyTheCancelIsLeft) {
    HideoutClothesSelectPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getObject("_emptyTextNode")->isVisible());
    EXPECT_FALSE(popup->getBtnEnable("_decisionButton"));
    // The grey is read from the button's own colour, channel by channel, because being disabled
    // and looking disabled are two separate settings.
    const engine::Color3B colour = popup->getObject("_decisionButton")->getColor();
    EXPECT_EQ(colour.r, 128);
    EXPECT_EQ(colour.g, 128);
    EXPECT_EQ(colour.b, 128);
    // Both callbacks append to one string, so a wrong or additional callback shows up in the
    // comparison. The other tests here record their outcome the same way.
    std::string ran;
    popup->_decisionCallback = [&] { ran += "decided"; };
    popup->_cancelCallback = [&] { ran += "cancelled"; };
    popup->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(2)));
    EXPECT_EQ(ran, "cancelled");
}

// Twelve entries (the unequip entry and eleven clothes) fill three rows of five, the last
// three cells hidden; holding the unequip entry shows no detail, holding clothes does.
TEST_F(HideoutClothesPopupsTest, TwelveEntriesFillThreeRowsAndOnlyClothesHaveADetail) {
    for (int id = 1; id <= 11; ++id)
        clothes(id, true, true, true);
    HideoutClothesSelectPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(testsupport::TestAccess::dataListOf(*popup).size(), 12u);
    // The table gets a few frames to build its cells before it is searched.
    frames(3);
    PelmoraTableView* table = nullptr;
    // Walks the whole tree under the popup and keeps the first table found, so the test does not
    // depend on where the layout places it.
    NodeUtility::recursiveFunction(popup, [&](engine::Node* n) {
        if (!table) table = dynamic_cast<PelmoraTableView*>(n);
    });
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->getDataSource(), nullptr);
    // The row count is rounded up: 12 entries at five a row need 3 rows, which makes 15 cells, 3
    // of them without an entry.
    EXPECT_EQ(table->getDataSource()->numberOfCellsInTableView(table), 3);
    // At the grid's end: the last row holds two entries and three hidden cells.
    std::string seen;
    // A table view holds cells just for the rows in view, so both ends are visited. It does not
    // matter which offset shows the last row, because the results of both go into one string.
    for (const engine::Vec2& offset : {table->minContainerOffset(), table->maxContainerOffset()}) {
        table->setContentOffset(offset);
        frames(3);
        int shown = 0, hidden = 0;
        NodeUtility::recursiveFunction(table, [&](engine::Node* n) {
            if (dynamic_cast<HideoutClothesTableViewItem*>(n) && n->getParent())
                ++(n->isVisible() ? shown : hidden);
        });
        seen += std::to_string(shown) + "/" + std::to_string(hidden) + " ";
    }
    // With two rows in view, the grid's end gives "7/3 ": five cells and two are shown, three are
    // hidden. Only the hidden count is compared, since the shown count depends on how many rows
    // fit.
    EXPECT_NE(seen.find("/3 "), std::string::npos) << seen;
    // Counts the detail popups among the popup's direct children, which is where showDetail() adds
    // them.
    auto details = [&] {
        int found = 0;
        for (engine::Node* child : popup->getChildren())
            if (dynamic_cast<HideoutClothDetailPopup*>(child)) ++found;
        return found;
    };
    // Index 0 is the unequip entry and index 1 the first clothes. The entry without a detail comes
    // first, so the later count of 1 belongs to the clothes alone.
    testsupport::TestAccess::showDetail(*popup, testsupport::TestAccess::dataListOf(*popup)[0]);
    EXPECT_EQ(details(), 0);
    testsupport::TestAccess::showDetail(*popup, testsupport::TestAccess::dataListOf(*popup)[1]);
    EXPECT_EQ(details(), 1);
}

TEST_F(HideoutClothesPopupsTest, ATapDressesHimAndTheDecisionSendsItOnce) {
    clothes(1, true, true, true);
    server->setReply("hideout/information/princeClothes", R"({"status":0,"result":{}})");
    fixture::Fault slow;
    // The delay keeps the first call under way while the second press arrives. With an instant
    // answer the popup could already be closing, and the second press would prove nothing.
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("hideout/information/princeClothes", slow);
    HideoutClothesSelectPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    std::string ran;
    popup->_decisionCallback = [&] { ran += "decided"; };
    popup->_cancelCallback = [&] { ran += "cancelled"; };
    testsupport::TestAccess::selectEntry(*popup, testsupport::TestAccess::dataListOf(*popup)[1]);
    // The mark moves from the default entry to clothes 1 before anything is sent, so the selection
    // is local until the decision.
    EXPECT_EQ(ids(popup), "0 1* ");
    EXPECT_EQ(testsupport::TestAccess::selectedClothesIdOf(*popup), 1);
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    // This press comes while the first call is unanswered and must be dropped; the request count
    // of 1 below depends on it.
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(ran, "decided");
    EXPECT_EQ(count("hideout/information/princeClothes"), 1);
    EXPECT_EQ(lastBody(), R"({"characterId":"c001","hideoutClothesId":1})");
}

// A refused choice: once its error popup is closed, deciding again sends a new call, and its
// success closes the popup as decided.
TEST_F(HideoutClothesPopupsTest, AfterAFailedChoiceItsErrorClosedTheDecisionSendsAgain) {
    clothes(1, true, true, true);
    server->setReply("hideout/information/princeClothes",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    // The popup needs a PelmoraCoreLayer as its parent here, because the error popup is looked up
    // through host->getCurrentPopup(). That is why openPopup(), which adds to the bare scene, is
    // not used.
    auto* host = engine::createAutoreleased<PelmoraCoreLayer>();
    addToScene(host);
    HideoutClothesSelectPopup* popup = HideoutClothesSelectPopup::createFromCcb();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    popup->open();
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2)));
    std::string ran;
    popup->_decisionCallback = [&] { ran += "decided"; };
    popup->_cancelCallback = [&] { ran += "cancelled"; };
    testsupport::TestAccess::selectEntry(*popup, testsupport::TestAccess::dataListOf(*popup)[1]);
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    // Waits for kOpen and not merely for a popup to exist, so that its button is pressed only once
    // it has finished opening.
    auto errorOpen = [&] {
        PelmoraPopupBase* p = host->getCurrentPopup();
        return p && p->getState() == PelmoraPopupBase::kOpen;
    };
    ASSERT_TRUE(pumpUntil(errorOpen, std::chrono::seconds(5)));
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside); // the error is still up
    EXPECT_EQ(count("hideout/information/princeClothes"), 1);
    PelmoraPopupBase* error = host->getCurrentPopup();
    const std::vector<std::string> labels = error->getButtonLabels();
    // The button is found by its label, so the test does not depend on the order of the buttons.
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    error->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    // Closing the error is what ends the sending state. Nothing has been reported by then: the
    // refusal counts neither as a decision nor as a cancel, and the popup stays open with its
    // selection.
    ASSERT_TRUE(pumpUntil([&] { return !popup->isSending(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(ran.empty());

    // The new reply has to be in place before the next press, otherwise the second call would be
    // refused as well.
    server->setReply("hideout/information/princeClothes", R"({"status":0,"result":{}})");
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(ran, "decided");
    // One refused call and one successful call; the press made while the error was up added none.
    EXPECT_EQ(count("hideout/information/princeClothes"), 2);
    host->removeFromParent();
}

// While the choice is on its way, no cancel road closes the popup: its answer then closes it
// as decided, so the room is rebuilt in the clothes the server now holds.
TEST_F(HideoutClothesPopupsTest, NoCancelRoadClosesThePopupWhileTheChoiceIsOnItsWay) {
    // Each road is a lambda without captures, so it fits the plain function pointer and is called
    // on the popup of its own round.
    struct Case {
        const char* road;
        void (*cancel)(HideoutClothesSelectPopup*);
    };
    const Case cases[] = {
        {"back key", [](HideoutClothesSelectPopup* p) { p->onKeyBackClicked(nullptr); }},
        {"touch outside", [](HideoutClothesSelectPopup* p) { p->onTouchedOutOfFrame(); }},
        {"cancel button",
         [](HideoutClothesSelectPopup* p) { p->pressedCancel(nullptr, PartsBase::kTouchUpInside); }},
    };
    clothes(1, true, true, true);
    server->setReply("hideout/information/princeClothes", R"({"status":0,"result":{}})");
    fixture::Fault slow;
    // The answer must still be outstanding when the cancel is tried, which happens right after the
    // press and well within these 300 milliseconds.
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("hideout/information/princeClothes", slow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        HideoutClothesSelectPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        std::string ran;
        popup->_decisionCallback = [&] { ran += "decided"; };
        popup->_cancelCallback = [&] { ran += "cancelled"; };
        testsupport::TestAccess::selectEntry(*popup, testsupport::TestAccess::dataListOf(*popup)[1]);
        popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        c.cancel(popup);
        // Checked at once, before any frame runs: a cancel that got through would already have
        // moved the popup out of its rest state.
        EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
        ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(5)));
        EXPECT_EQ(ran, "decided");
    }
}

// A "_openTriggerNode" of another class, or none in the layout, writes the assertion line
// with the class's source; the popup loads all the same.
TEST_F(HideoutClothesPopupsTest, ATriggerNodeOfAnotherClassOrNoneIsReported) {
    auto* files = engine::FileUtils::getInstance();
    const std::string layout = std::string(HideoutClothesSelectPopup::kLayout);
    std::string missing = files->getStringFromFile(files->fullPathForFilename(layout + ".ccbi"));
    // The quotes belong to the searched text, so a longer name that merely contains this one is
    // not matched.
    const std::string name = "\"_openTriggerNode\"";
    const std::size_t at = missing.find(name);
    ASSERT_NE(at, std::string::npos);
    missing.replace(at, name.size(), "\"_someOtherNode\"");
    // The first document keeps the member but gives it a plain Node, and the second renames it so
    // that it is not assigned at all. Both must lead to the same single line.
    const std::string cases[] = {layoutWithMemberAs(layout, "_openTriggerNode", "Node"), missing};
    clothes(1, true, true, true);
    for (const std::string& doc : cases) {
        ASSERT_FALSE(doc.empty());
        // The collector is created before the layout is read and anew for each document, so it
        // holds the lines of that reading alone. The searched text stops at "line:", which leaves
        // the line number free to change.
        LogLines asserts("Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup "
                         "function:onAssignCCBMemberVariable line:");
        engine::RefPtr<HideoutClothesSelectPopup> popup(
            dynamic_cast<HideoutClothesSelectPopup*>(readLayoutText(doc)));
        ASSERT_NE(popup.get(), nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        // The missing trigger must not disturb the list: the default entry and clothes 1 are there
        // as usual.
        EXPECT_EQ(ids(popup.get()), "0* 1 ");
    }
}

TEST_F(HideoutClothesPopupsTest, TheDetailNamesWhatTheClothesAdd) {
    engine::RefPtr<HideoutClothDetailPopup> detail(HideoutClothDetailPopup::createFromCcb());
    ASSERT_NE(detail.get(), nullptr);
    auto entry = std::make_shared<HideoutClothesTableViewItemData>();
    entry->displayClothesName = "Rain coat";
    entry->addLimitDearnessLevel = 0;
    entry->hasGift = true;
    entry->clothesText = "short";
    detail->setData(entry);
    // Looks the label up again on each call, so the same helper reads the texts after the first
    // and after the second setData().
    auto text = [&](const char* m) {
        return dynamic_cast<engine::Label*>(detail->getObject(m))->getString();
    };
    EXPECT_EQ(text("_displayClothesNameLabel"), "Rain coat");
    EXPECT_EQ(text("_addLimitDearnessLevelLabel"), "No");
    // A level bonus of 0 shows "No" and hides its note, while 3 further down shows "+3".
    EXPECT_FALSE(detail->getObject("_addLimitDearnessLevelNoteLabel")->isVisible());
    EXPECT_EQ(text("_addPresentLabel"), "Yes");
    EXPECT_EQ(testsupport::TestAccess::scrollBarOf(*detail), nullptr);
    // The same entry is changed and handed over again, so setData() has to replace the earlier
    // texts and decide anew whether a bar is needed. 2000 characters overflow the area, where
    // "short" fitted without a bar.
    entry->addLimitDearnessLevel = 3;
    entry->clothesText = std::string(2000, 'x');
    detail->setData(entry);
    EXPECT_EQ(text("_addLimitDearnessLevelLabel"), "+3");
    EXPECT_NE(testsupport::TestAccess::scrollBarOf(*detail), nullptr);
    // The long text starts at its top, its bar four points right of the view.
    engine::Node* area = detail->getObject("_scrollArea");
    ASSERT_NE(area, nullptr);
    engine::ScrollView* view = nullptr;
    SpriteBuilderScrollBar* bar = nullptr;
    // Takes the first scroll view and the first bar among the area's direct children. Both checks
    // run for each child because the order of the two is not fixed here.
    for (engine::Node* child : area->getChildren()) {
        if (!view) view = dynamic_cast<engine::ScrollView*>(child);
        if (!bar) bar = dynamic_cast<SpriteBuilderScrollBar*>(child);
    }
    ASSERT_NE(view, nullptr);
    ASSERT_NE(bar, nullptr);
    // The y axis points up, so the lowest offset is the one that shows the start of the text.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
    // The bar's place follows from the view's x and the area's width: a view at 0 in an area 300
    // wide puts it at 304.
    EXPECT_FLOAT_EQ(bar->getPosition().x, view->getPosition().x + area->getContentSize().width + 4);
}

} // namespace
