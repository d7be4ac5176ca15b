/*
 * Loads the gacha popup frame and its warning content from their layouts, fills them through
 * setDispData and reads the result back from nodes looked up by name. The popup goes into the
 * fixture's scene under one fixed name, so a button press followed by seconds() can be judged by
 * whether that name is still found. Content and attached parts are measured before they are handed
 * to the popup, because the call can resize the attached part. The warning content is also tested
 * alone, first for its lines and pieces, then for how it follows a change of height.
 */
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "engine/2d/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/support/TestAccess.h"

class GachaPopupBaseTest : public GachaFixture {
protected:
    // Returns null before touching the scene when the layout gives no popup, which is why callers
    // assert first. After addChild the popup hangs on the scene, and a test ends it by
    // removeFromParent or by letting it close.
    GachaPopupBase* makePopup() {
        GachaPopupBase* popup = GachaPopupBase::createFromFile();
        if (!popup) return nullptr;
        popup->setName("Popup");
        scene->addChild(popup);
        return popup;
    }
    // The smallest map setDispData can work from: the display type alone, under the key taken from
    // the parameter table. Captions, message and the stamp flag are absent until a test adds them.
    static engine::ValueMap disp(int type) {
        engine::ValueMap map;
        map[paramGachaPopupBase[GachaPopupBase::kDispType]] = engine::Value(type);
        return map;
    }
    // Looks the popup up by name instead of keeping its pointer, because a popup that has closed
    // may be destroyed and must not be read. The answer means something only while no second popup
    // named "Popup" is in the scene.
    bool shown() const { return scene->getChildByName("Popup") != nullptr; }
};

// For types 0 to 8 the remainder by three picks the buttons (none, centre, left and right) and the
// quotient picks the height (323, 228, 174). Type 5, for example, has remainder 2 and quotient 1,
// so it shows left and right in a window 228 high. Type 9 breaks the pattern with a 300 by 390
// window and no buttons.
TEST_F(GachaPopupBaseTest, DisplayTypeChoosesButtonsAndWindow) {
    struct Case {
        int type;
        bool left, center, right;
        float width, height;
    } cases[] = {
        {0, false, false, false, 310, 323},
        {1, false, true, false, 310, 323},
        {2, true, false, true, 310, 323},
        {3, false, false, false, 310, 228},
        {4, false, true, false, 310, 228},
        {5, true, false, true, 310, 228},
        {6, false, false, false, 310, 174},
        {7, false, true, false, 310, 174},
        {8, true, false, true, 310, 174},
        {9, false, false, false, 300, 390},
        // Outside 0-9 nothing changes: the layout's own buttons and window stay.
        {12, true, true, true, 310, 323},
        {-1, true, true, true, 310, 323},
    };
    // A new popup for each case, because the last two rows expect the layout's untouched state. A
    // reused one would still carry the buttons and size of the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GachaPopupBase* popup = makePopup();
        ASSERT_NE(popup, nullptr);
        // With null content the window's size comes from the type alone, so the table can list
        // exact numbers.
        popup->setDispData(disp(c.type), nullptr);
        EXPECT_EQ(popup->getNodeVisible("node_left"), c.left);
        EXPECT_EQ(popup->getNodeVisible("node_center"), c.center);
        EXPECT_EQ(popup->getNodeVisible("node_right"), c.right);
        EXPECT_EQ(popup->getNodeContentSize("node_window"), engine::Size(c.width, c.height));
        EXPECT_EQ(popup->getNodeContentSize("img_window"), engine::Size(c.width, c.height));
        // The title's y equals the window's height, so it has to move whenever the type changes
        // the window: 228 for type 5, 174 for type 8.
        EXPECT_EQ(popup->getNodePositionY("node_title"), c.height);
        popup->removeFromParent();
    }
}

TEST_F(GachaPopupBaseTest, CaptionsAndMessageComeFromTheMap) {
    GachaPopupBase* popup = makePopup();
    ASSERT_NE(popup, nullptr);
    // Type 2 is the pair of left and right buttons, so the two captions given here belong to
    // visible buttons. The centre label is hidden but can still be read, which lets the test see
    // that nothing was written to it.
    engine::ValueMap map = disp(2);
    map["title"] = engine::Value("Title");
    map["message"] = engine::Value("Message");
    map["TxtRightBtn"] = engine::Value("Yes");
    map["TxtLeftBtn"] = engine::Value("No");
    popup->setDispData(map, nullptr);
    EXPECT_EQ(popup->getText("txt_title"), "Title");
    EXPECT_EQ(popup->getText("txt_content"), "Message");
    EXPECT_EQ(popup->getText("txt_right"), "Yes");
    EXPECT_EQ(popup->getText("txt_left"), "No");
    EXPECT_EQ(popup->getText("txt_center"), "") << "an absent key leaves the layout's text";
}

// A press runs in two stages. The button is disabled and its callback runs inside the event
// itself; the close callback and the removal from the scene come later. The log is therefore
// compared once before time passes and once after.
TEST_F(GachaPopupBaseTest, EachButtonCallsItsCallbackThenCloses) {
    struct Case {
        const char* button;
        const char* called;
    } cases[] = {
        {"btn_right", "right"}, {"btn_center", "center"}, {"btn_left", "left"}, {"btn_dummy2", "cancel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The callbacks capture this log by reference, so it is declared before the popup and
        // belongs to one iteration, in which the popup also closes.
        std::vector<std::string> log;
        GachaPopupBase* popup = makePopup();
        ASSERT_NE(popup, nullptr);
        popup->setCallbackOnRight([&](GachaPopupBase*) { log.push_back("right"); });
        popup->setCallbackOnCenter([&](GachaPopupBase*) { log.push_back("center"); });
        popup->setCallbackOnLeft([&](GachaPopupBase*) { log.push_back("left"); });
        popup->setCallbackOnCancel([&](GachaPopupBase*) { log.push_back("cancel"); });
        popup->setCloseCallback([&] { log.push_back("closed"); });
        // No display data was set, so the popup still has the layout's own buttons. "btn_dummy2"
        // has no caption in these tests and answers through the cancel callback.
        popup->invokeButtonEvent(c.button);
        EXPECT_FALSE(popup->getBtnEnable(c.button)) << "the pressed button is off at once";
        EXPECT_EQ(log, (std::vector<std::string>{c.called}));
        seconds(0.3f);
        EXPECT_EQ(log, (std::vector<std::string>{c.called, "closed"}));
        EXPECT_FALSE(shown());
    }
}

// A creator whose callback takes the popup off the scene: the popup outlives the press and
// has nothing more to close.
TEST_F(GachaPopupBaseTest, ACallbackThatRemovesThePopupEndsThePress) {
    std::vector<std::string> log;
    GachaPopupBase* popup = makePopup();
    ASSERT_NE(popup, nullptr);
    // The popup is removed while its own button event is still on the stack. Code that runs after
    // the callback must therefore neither rely on the scene keeping the popup alive nor start the
    // usual close.
    popup->setCallbackOnRight([&](GachaPopupBase* p) {
        log.push_back("right");
        p->removeFromParent();
    });
    popup->setCloseCallback([&] { log.push_back("closed"); });
    popup->invokeButtonEvent("btn_right");
    seconds(0.3f);
    // The wait is as long as the one that lets a normal close finish, so a close callback that was
    // merely late would show up here as a second entry.
    EXPECT_EQ(log, (std::vector<std::string>{"right"}));
    EXPECT_FALSE(shown());
}

TEST_F(GachaPopupBaseTest, WithoutCallbacksEveryButtonStillCloses) {
    for (const char* button : {"btn_right", "btn_left", "btn_center", "btn_dummy2"}) {
        SCOPED_TRACE(button);
        GachaPopupBase* popup = makePopup();
        ASSERT_NE(popup, nullptr);
        // The callbacks were never set, so the press has to pass over an empty one and still go on
        // to close.
        popup->invokeButtonEvent(button);
        seconds(0.3f);
        EXPECT_FALSE(shown());
    }
    // Only button releases count.
    GachaPopupBase* popup = makePopup();
    // The first call pairs a real button with an event that is not a release; the second pairs a
    // release with a sender that is not a button. Either one alone must leave the popup open.
    popup->btnEvent(popup->getObject("btn_right"), 1);
    popup->btnEvent(popup, PartsBase::kTouchUpInside);
    seconds(0.3f);
    EXPECT_TRUE(shown());
}

TEST_F(GachaPopupBaseTest, ContentStacksTheAttachedPartUnderAConfirmation) {
    GachaPopupBase* popup = makePopup();
    ASSERT_NE(popup, nullptr);
    auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(GachaPopupConfirm::kLayout));
    ASSERT_NE(confirm, nullptr);
    confirm->setDispData("G", 0);
    auto* gauge =
        dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/gacha/PickupCustom/PickupCustomGage"));
    ASSERT_NE(gauge, nullptr);
    // Taken before the hand-over, while the part still has its layout's size. The window must grow
    // by the part's height plus the height of its play node: with 100 and 20, a window of 323
    // would become 443.
    const float added = gauge->getContentSize().height + gauge->getNodeContentSizeHeight("gacha_play_node");
    popup->setDispData(disp(2), confirm, gauge, nullptr);
    EXPECT_EQ(gauge->getParent(), confirm);
    // Centred anchor, half the content's width and y 0 together put the middle of the part on the
    // content's bottom edge. This is the placement without a stamp card and without a second part.
    EXPECT_EQ(gauge->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(gauge->getPosition(), engine::Vec2(confirm->getContentSize().width * 0.5f, 0));
    EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("node_window"), 323 + added);

    // A plain node as content keeps the attached part out of the popup.
    GachaPopupBase* plain = makePopup();
    auto* other =
        dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/gacha/PickupCustom/PickupCustomGage"));
    engine::Node* content = engine::Node::create();
    plain->setDispData(disp(2), content, other, nullptr);
    EXPECT_EQ(content->getParent(), plain->getObject("node_content"));
    // The rejected part has no parent and adds nothing to the window, which keeps the 310 by 323
    // of type 2.
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_EQ(plain->getNodeContentSize("node_window"), engine::Size(310, 323));
}

// The attached part's anchor and the window's growth by content kind, stamp card and second
// part; a second part alone moves the content 14 up.
TEST_F(GachaPopupBaseTest, TheAttachedPartFollowsTheStampRuleAndTheSecondPart) {
    const char* kGauge = "ccbi/parts/gacha/PickupCustom/PickupCustomGage";
    // The confirmation with neither stamp nor second part is left out because the test above
    // covers it with anchor 0.5. A negative anchor such as -0.13 lifts the part's bottom edge
    // above its position point; 0.3 leaves three tenths of the part below it.
    struct Case {
        const char* name;
        bool warning, stamp, second;
        float anchorY;
    } cases[] = {
        {"confirm, stamp, second", false, true, true, 0.08f},
        {"confirm, stamp", false, true, false, 0.22f},
        {"confirm, second", false, false, true, -0.13f},
        {"warning, stamp", true, true, false, 0.3f},
        {"warning", true, false, false, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaPopupBase* popup = makePopup();
        ASSERT_NE(popup, nullptr);
        // The two contents take different display data, so each is filled through its own type and
        // then passed on as the common base.
        PartsBase* content = nullptr;
        if (c.warning) {
            auto* warning = dynamic_cast<GachaPopupWarning*>(PartsBase::loadUI(GachaPopupWarning::kLayout));
            ASSERT_NE(warning, nullptr);
            warning->setDispData("one", nullptr, nullptr, false);
            content = warning;
        } else {
            auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(GachaPopupConfirm::kLayout));
            ASSERT_NE(confirm, nullptr);
            confirm->setDispData("G", 0);
            content = confirm;
        }
        auto* gauge = dynamic_cast<PartsBase*>(PartsBase::loadUI(kGauge));
        auto* second = c.second ? dynamic_cast<PartsBase*>(PartsBase::loadUI(kGauge)) : nullptr;
        ASSERT_NE(gauge, nullptr);
        // The height the first part should have after the call. A second part adds its own height
        // and a gap of 14, so two parts of 100 give 214. It must be computed now, because the call
        // changes the size it is read from.
        const float h = gauge->getContentSize().height + (second ? second->getContentSize().height + 14 : 0);
        // With a stamp card the play node is not counted and a second part takes 40 off; without
        // one the play node counts and a second part takes 30 off. For parts of 100 and a play
        // node of 20, stamp and second give 214 - 40 = 174, and second alone gives 214 + 20 - 30 =
        // 204.
        const float added =
            c.stamp ? h - (second ? 40.f : 0.f)
                    : h + gauge->getNodeContentSizeHeight("gacha_play_node") - (second ? 30.f : 0.f);
        engine::ValueMap map = disp(2);
        // Cases without a stamp card leave the key out instead of storing false, so an absent flag
        // has to read as no stamp card.
        if (c.stamp) map[paramGachaPopupBase[GachaPopupBase::kStampGachaFlag]] = engine::Value(true);
        popup->setDispData(map, content, gauge, second);
        EXPECT_EQ(gauge->getParent(), content);
        EXPECT_FLOAT_EQ(gauge->getAnchorPoint().y, c.anchorY);
        EXPECT_FLOAT_EQ(gauge->getContentSize().height, h);
        EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("node_window"), 323 + added);
        popup->removeFromParent();
    }
    GachaPopupBase* popup = makePopup();
    ASSERT_NE(popup, nullptr);
    engine::Node* content = engine::Node::create();
    // Starting at 5 instead of 0 shows that the 14 is added to the content's own position: the
    // result is 19, not 14.
    content->setPositionY(5);
    auto* second = dynamic_cast<PartsBase*>(PartsBase::loadUI(kGauge));
    ASSERT_NE(second, nullptr);
    const float grown = second->getContentSize().height + 14;
    popup->setDispData(disp(2), content, nullptr, second);
    // A plain node accepts the second part, although the test before showed that it keeps the
    // first one out.
    EXPECT_EQ(second->getParent(), content);
    EXPECT_FLOAT_EQ(content->getPositionY(), 5 + 14);
    EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("node_window"), 323 + grown);
}

// The warning content: three centred lines at their rows (closer together when compact), a
// run of pieces broken where a piece ends its line, and a content that keeps its place in
// a base of another height.
class GachaPopupWarningTest : public GachaFixture {
protected:
    // Joins the scene only if the layout really produced the warning class; otherwise the caller
    // gets null and nothing is left behind.
    GachaPopupWarning* make() {
        auto* warning = dynamic_cast<GachaPopupWarning*>(PartsBase::loadUI(GachaPopupWarning::kLayout));
        if (warning) scene->addChild(warning);
        return warning;
    }
};

// Rows have fixed places: 0, -54 and -102, or 0, -44 and -82 when compact. A missing line does not
// pull the later ones up, so "two" alone still stands at -54.
TEST_F(GachaPopupWarningTest, LinesTakeTheirRowsAndColours) {
    struct Case {
        const char* line1;
        const char* line2;
        const char* line3;
        bool compact;
        std::vector<std::pair<const char*, float>> shown; // name, y
    } cases[] = {
        {nullptr, "two", nullptr, false, {{"txt_content2", -54.f}}},
        {nullptr, "two", nullptr, true, {{"txt_content2", -44.f}}},
        {"one",
         "two",
         "three",
         false,
         {{"txt_content1", 0.f}, {"txt_content2", -54.f}, {"txt_content3", -102.f}}},
        {"one", nullptr, "three", true, {{"txt_content1", 0.f}, {"txt_content3", -82.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line1 ? c.line1 : "-") + (c.compact ? " compact" : ""));
        GachaPopupWarning* warning = make();
        ASSERT_NE(warning, nullptr);
        warning->setDispData(c.line1, c.line2, c.line3, c.compact);
        engine::Node* content = warning->getObject("node_content");
        ASSERT_NE(content, nullptr);
        // The count shows that a null line creates no label at all, not an empty one that the
        // lookups below would miss.
        EXPECT_EQ(content->getChildrenCount(), c.shown.size());
        for (const auto& [name, y] : c.shown) {
            auto* label = dynamic_cast<engine::Label*>(content->getChildByName(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_FLOAT_EQ(label->getPositionX(), 0.f);
            EXPECT_FLOAT_EQ(label->getPositionY(), y) << name;
            const bool middle = std::string(name) == "txt_content2";
            EXPECT_EQ(label->getColor(), middle ? palette::PartsBaseObj::_color3BPopupBrown
                                                : palette::PartsBaseObj::_color3BPopupBeige);
        }
        warning->removeFromParent();
    }
}

TEST_F(GachaPopupWarningTest, PiecesBreakWhereAPieceEndsItsLine) {
    const engine::Color3B red(200, 0, 0), white(255, 255, 255);
    struct Case {
        const char* name;
        std::vector<GachaPopupWarningData> pieces;
        bool sameLine; // the last piece on the first piece's line
    } cases[] = {
        {"one line", {{"a", red, false}, {"b", white, false}}, true},
        {"broken", {{"a", red, true}, {"b", white, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaPopupWarning* warning = make();
        ASSERT_NE(warning, nullptr);
        warning->setDispData(c.pieces);
        engine::Node* content = warning->getObject("node_content");
        ASSERT_NE(content, nullptr);
        ASSERT_FALSE(content->getChildren().empty());
        auto* label = dynamic_cast<PelmoraCustomLabelParts*>(content->getChildren().back());
        ASSERT_NE(label, nullptr);
        std::vector<engine::Label*> shown;
        // Line breaks sit among the label's pieces as entries with a marker text. They are
        // filtered out so that both cases come down to two visible pieces.
        for (engine::Label* piece : testsupport::TestAccess::piecesOf(*label))
            if (piece->getString() != "__NEWLINE__") shown.push_back(piece);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0]->getColor(), red);
        // Only equality of the two heights is compared, so the test does not depend on the line
        // height of the font.
        EXPECT_EQ(shown[0]->getPositionY() == shown[1]->getPositionY(), c.sameLine);
        warning->removeFromParent();
    }
    GachaPopupWarning* empty = make();
    ASSERT_NE(empty, nullptr);
    empty->setDispData(std::vector<GachaPopupWarningData>{});
    engine::Node* content = empty->getObject("node_content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->getChildrenCount(), 1u) << "an empty list still adds its label part";
    EXPECT_NE(dynamic_cast<PelmoraCustomLabelParts*>(content->getChildren().back()), nullptr);
}

TEST_F(GachaPopupWarningTest, TheContentKeepsItsPlaceInABaseOfAnotherHeight) {
    GachaPopupWarning* warning = make();
    ASSERT_NE(warning, nullptr);
    const float base = warning->getNodeContentSizeHeight("node_base");
    ASSERT_GT(base, 0.f) << "the layout's base has a height";
    // The content's place as a share of the base, taken before anything is resized. With a base of
    // 100 and the content at 80 the share is 0.8, so a base of 200 puts it at 160. The assertion
    // above keeps the division from a zero base.
    const float fraction = warning->getNodePositionY("node_content") / base;
    warning->setContentSize(engine::Size(310, base * 2));
    // Setting the size changes the part itself; this call carries it over to node_base, centres
    // that at half the height and moves the content to its share.
    warning->resetContentSize(0);
    EXPECT_FLOAT_EQ(warning->getNodeContentSizeHeight("node_base"), base * 2);
    EXPECT_FLOAT_EQ(warning->getNodePositionY("node_base"), base);
    EXPECT_FLOAT_EQ(warning->getNodePositionY("node_content"), base * 2 * fraction);
    warning->setContentSize(engine::Size(310, base * 4));
    // A second round from the resized state shows that the share does not drift. The extra is
    // added after scaling: with the numbers above, 400 * 0.8 + 20 = 340.
    warning->resetContentSize(20);
    EXPECT_FLOAT_EQ(warning->getNodePositionY("node_content"), base * 4 * fraction + 20);
}
