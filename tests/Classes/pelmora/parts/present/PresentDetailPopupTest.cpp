// The present detail read from its layout: the title each kind of present gets, the detail's
// line breaks, the box's and the history's buttons and dates, the scroll bar only for a long
// detail, and buttons that only call back.
#include "Classes/pelmora/parts/present/PresentDetailPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Opens popups on a recorded screen with a fake server. The popups stay in the scene until
// TearDown, so a test may open several and compare them.
class PresentDetailPopupTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void TearDown() override {
        // The list holds plain pointers that are valid because the scene still owns the popups; a
        // test that removed one itself would have to take it off the list too.
        for (engine::Node* popup : popups)
            popup->removeFromParent();
        popups.clear();
        // Drops the shared present state, so the history mode that one test switches on does not
        // decide which buttons the next test's popup shows.
        ConfigPresent::destroyInstance();
        RecordedScreenTest::TearDown();
    }
    // Parses the JSON into a dictionary and builds the present from that; the tests then overwrite
    // single fields such as messageDetail or addDate.
    static ConfigPresent::PresentInfo info(const std::string& json) {
        return testsupport::TestAccess::presentInfoFrom<ConfigPresent::PresentInfo>(
            CCJSONConverter::getInstance()->dictionaryFrom(json.c_str()));
    }
    // Filled, then added: the scroll view's content is drawn as the popup enters.
    PresentDetailPopup* open(const ConfigPresent::PresentInfo& present) {
        PresentDetailPopup* popup = PresentDetailPopup::createPopup();
        // Null goes back to the test, whose ASSERT_NE reports it.
        if (!popup) return nullptr;
        popup->setName("PresentDetailPopup");
        popup->setItemInfo(present);
        popup->open();
        addToScene(popup);
        popups.push_back(popup);
        frames(5);
        return popup;
    }
    // A node of the popup's own by name, not looking into the detail.
    static engine::Node* own(engine::Node* node, const std::string& name) {
        // Depth first, and the start node itself is not compared. Skipping the detail's subtree
        // matters because popup and detail both have a "_titleLabel", and a plain search could
        // return the wrong one.
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<PresentDetail*>(child)) continue;
            if (child->getName() == name) return child;
            if (engine::Node* found = own(child, name)) return found;
        }
        return nullptr;
    }
    static std::string text(engine::Node* popup, const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(own(popup, name));
        // The marker keeps a missing label apart from one whose text is empty.
        return label ? label->getString() : "<none>";
    }
    static bool shown(engine::Node* popup, const std::string& name) {
        engine::Node* node = own(popup, name);
        // A missing node counts as not shown, so only a true result proves that the node exists.
        return node && node->isVisible();
    }
    static void press(engine::Node* popup, const std::string& name) {
        auto* button = dynamic_cast<engine::ControlButton*>(own(popup, name));
        // A failed assertion in this helper returns from the helper only; the calling test runs
        // on, marked as failed.
        ASSERT_NE(button, nullptr) << name;
        // Sends the event straight to the button, so neither its position nor anything lying over
        // it plays a part.
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // Unlike own(), this checks the start node too, and returns the first detail met on the way
    // down.
    static PresentDetail* detailOf(engine::Node* node) {
        if (auto* detail = dynamic_cast<PresentDetail*>(node)) return detail;
        for (engine::Node* child : node->getChildren())
            if (PresentDetail* found = detailOf(child)) return found;
        return nullptr;
    }

    std::vector<engine::Node*> popups;
};

TEST_F(PresentDetailPopupTest, EachKindGetsItsTitleAndTheDetailItsLineBreaks) {
    MCard card;
    card.cardId = 10001;
    card.name = "Prince";
    card.attr = 2;
    // Stored before any popup opens, so that object 10001 of the first case is a known card.
    MCardDao::updateEntity(card);
    struct Case {
        const char* present;
        // Mostly name, count and unit run together: "Style", 1 and the unit looked up for that
        // object. Kind 10 shows the bare count "3" without its name, and kind 7, given an empty
        // name, takes the one the resource helper supplies.
        std::string title; // the detail's "_titleLabel"
        bool stars, attr, style;
        const char* picture; // a fixed picture, set whether or not it is there; null: set only when it loads
    } cases[] = {
        {R"({"objectType":1,"objectId":10001,"name":"Prince","count":1,"cardRarity":4})",
         "Prince1" + PelmoraResourceUtil::getObjectUnit(GameObjectType::Card, 10001, false), true, true,
         false, nullptr},
        {R"({"objectType":3,"objectId":0,"name":"Gold","count":1500})",
         PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(3), 1500, 0, "",
                                                           false),
         false, false, false, "images/ui/ite_90000002.png"},
        {R"({"objectType":7,"objectId":0,"name":"","count":2})",
         PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(7), 0, false) + "2" +
             PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(7), 0, false),
         false, false, false, "images/ui/ico_00126.png"},
        {R"({"objectType":10,"objectId":0,"name":"Ticket","count":3})", "3", false, false, false,
         "images/ui/ite_94000024.png"},
        {R"({"objectType":15,"objectId":20001,"name":"Style","count":1})",
         "Style1" + PelmoraResourceUtil::getObjectUnit(GameObjectType::PrinceStyle, 20001, false), false,
         false, true, nullptr},
        {R"({"objectType":16,"objectId":5,"name":"Piece","count":1,"memoryPieceRarity":5})",
         "Piece1" + PelmoraResourceUtil::getObjectUnit(GameObjectType::MemoryPiece, 5, false), true, false,
         false, nullptr},
        {R"({"objectType":21,"objectId":0,"name":"Odd","count":4})",
         "Odd4" + PelmoraResourceUtil::getObjectUnit(GameObjectType::HideoutAction, 0, false), false, false,
         false, "images/ui/ico_00126.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        ConfigPresent::PresentInfo present = info(c.present);
        // Each "\\n" here is a backslash and the letter n, two characters, as the text arrives in
        // the data. The detail must turn all four into real line breaks, and the doubled one into
        // an empty line.
        present.messageDetail = "one\\ntwo\\n\\nthree";
        present.message = "From us";
        PresentDetailPopup* popup = open(present);
        ASSERT_NE(popup, nullptr);
        PresentDetail* detail = detailOf(popup);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getText("_titleLabel"), c.title);
        EXPECT_EQ(detail->getText("_detailLabel"), "one\ntwo\n\nthree");
        EXPECT_EQ(detail->getNodeVisible("_rarityStars"), c.stars);
        EXPECT_EQ(detail->getNodeVisible("_attrSprite"), c.attr);
        EXPECT_EQ(detail->getNodeVisible("imgLabStyle"), c.style);
        // Only a picture absent from the resources leaves its path in getMissingArt, so the path
        // is compared just in that case; where the file exists nothing is checked here.
        if (c.picture && !engine::FileUtils::getInstance()->isFileExist(c.picture)) {
            EXPECT_EQ(detail->getObject("_itemSprite")->getMissingArt(), c.picture);
        }
        EXPECT_EQ(text(popup, "_titleLabel"), "From us") << "the popup's title is the message";
    }
}

TEST_F(PresentDetailPopupTest, OnlyALongDetailGetsTheScrollBarAndStartsAtItsTop) {
    ConfigPresent::PresentInfo present = info(R"({"objectType":5,"name":"Stones","count":10})");
    present.messageDetail = "short";
    PresentDetailPopup* popup = open(present);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getScrollBar(), nullptr);

    // Sixty lines, each ending in the two-character break, make the detail taller than the view.
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "line " + std::to_string(i) + "\\n";
    present.messageDetail = lines;
    // The short popup stays open beside this one; the pointer now names the long one.
    popup = open(present);
    ASSERT_NE(popup, nullptr);
    SpriteBuilderScrollBar* bar = popup->getScrollBar();
    ASSERT_NE(bar, nullptr);
    // The bar hangs on the layout's placeholder at its origin, so moving the placeholder in the
    // layout moves the bar.
    EXPECT_EQ(bar->getParent(), own(popup, "_scrollBarPosition"));
    EXPECT_EQ(bar->getPosition(), engine::Vec2(0, 0));
    auto* view = dynamic_cast<engine::ScrollView*>(own(popup, "_scrollviewDetail"));
    ASSERT_NE(view, nullptr);
    // With y pointing up, the lowest container offset is the one that brings the top of a tall
    // content into view; an offset of 0 would show its end.
    EXPECT_EQ(view->getContentOffset().y, view->minContainerOffset().y) << "the top of the detail shows";
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::VERTICAL);
}

TEST_F(PresentDetailPopupTest, TheBoxAndTheHistoryShowTheirButtonsAndDates) {
    ConfigPresent::PresentInfo present = info(R"({"objectType":5,"name":"Stones","count":10})");
    // Both dates are set and differ, so the label's text tells which of the two the popup picked.
    present.addDate = "2026-05-01 10:00";
    present.updDate = "2026-05-03 12:30";
    PresentDetailPopup* box = open(present);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shown(box, "_presentNode"));
    EXPECT_FALSE(shown(box, "_historyNode"));
    EXPECT_EQ(text(box, "_timeAndDate"), "2026-05-01 10:00");

    // The reply has to be in place before the request goes out, and waitIdle lets it arrive. The
    // list may be empty, since the present shown is passed in by hand; the request matters for
    // switching the mode.
    server->setReply(reqpath::ConfigPresent::history, R"({"status":0,"result":{"presentList":[]}})");
    ConfigPresent::getInstance()->sendTo(reqpath::ConfigPresent::history);
    waitIdle();
    ASSERT_TRUE(ConfigPresent::getInstance()->isHistoryMode());
    // The same present as in the box, so the differences below come from the mode alone.
    PresentDetailPopup* history = open(present);
    ASSERT_NE(history, nullptr);
    EXPECT_FALSE(shown(history, "_presentNode"));
    EXPECT_TRUE(shown(history, "_historyNode"));
    EXPECT_EQ(text(history, "_timeAndDate"), "2026-05-03 12:30");
}

TEST_F(PresentDetailPopupTest, ButtonsOnlyCallBackAndAnUnsetOneDoesNothing) {
    PresentDetailPopup* popup = open(info(R"({"presentId":77,"objectType":5,"count":1})"));
    ASSERT_NE(popup, nullptr);
    for (const char* name : {"btn_receive", "btn_back", "btn_close"})
        press(popup, name);
    // Gives a closing popup time to finish, so that one which shut itself would be caught by the
    // next check.
    frames(30);
    EXPECT_TRUE(popup->isOpen()) << "no callback: nothing, the popup does not close itself";

    std::vector<std::string> heard;
    // The callback gets the popup, and the id is read back from it: 77 shows that the item set at
    // opening is still the one handed on.
    popup->setCallBackOnReceive([&](PresentDetailPopup* p) {
        heard.push_back("receive " + std::to_string(p->getItemInfo().presentId));
    });
    popup->setCallBackOnBack([&](PresentDetailPopup*) { heard.push_back("back"); });
    popup->setCallBackOnClose([&](PresentDetailPopup*) { heard.push_back("close"); });
    for (const char* name : {"btn_receive", "btn_back", "btn_close"})
        press(popup, name);
    // Exactly three entries in press order: each button reaches its own callback once, and the
    // earlier presses made without callbacks are not delivered late.
    EXPECT_EQ(heard, (std::vector<std::string>{"receive 77", "back", "close"}));
    EXPECT_TRUE(popup->isOpen());
}

} // namespace
