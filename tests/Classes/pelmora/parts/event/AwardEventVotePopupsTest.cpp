// The vote's popups read from their layouts: the counting popup's buttons by what is held and
// chosen (counts reckoned past 32 bits), the confirmation's extra items, the reward popup's
// two forms and the category choice that a slide does not make.
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"

#include <cmath>

#include "Classes/pelmora/parts/event/AwardEventPosterPopup.h"
#include "Classes/pelmora/parts/event/AwardEventTopBtn.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/event/AwardVoteFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace awardvote;

// Opens the vote's popups from their layouts, sets what the player holds and has voted, and reads
// back counts, texts and positions. The usual path is to set the data first, then create the
// popup, put it on the scene and open it, after which the button handlers are called directly.
// Other tests load changed layouts, in which a member has the wrong class or is left out, to see
// that the popup reports it and works on without it. The item tables, app settings and loader
// libraries are shared by all popups.
class AwardEventVotePopupsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // The loaders must be registered before a layout is read, since a layout names the classes
        // of its nodes.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        PlatformUtils::resetForTests();
        // The account id follows the reset, which would otherwise wipe it.
        PlatformUtils::set64AccoutId(std::to_string(kMe));
        openEvent();
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        // Both loader libraries are dropped, so the classes registered in SetUp do not carry over
        // into the next test.
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        EngineFixture::TearDown();
    }
    // Adds the popup to the scene, which then holds it, and opens it. A null passes through
    // untouched, so the caller's assertion reports the failed creation.
    template <class P> P* onStage(P* popup) {
        if (popup) {
            scene->addChild(popup);
            popup->open();
        }
        return popup;
    }
};

// The press button is a part that wraps the real control under "_button". A missing link also
// gives false, so it is the cases expecting true that prove the parts are there.
bool pressEnabled(AwardEventVoteCountingPopup* p, const char* name) {
    auto* press = dynamic_cast<CommonPressButton*>(p->getObject(name));
    auto* button = press ? dynamic_cast<engine::ControlButton*>(press->getObject("_button")) : nullptr;
    return button && button->isEnabled();
}

// The count opens at 1, or at 0 when nothing is owned, and stays between that and the owned count.
// Minus works above 1, plus and all only below the owned count. With 25 owned, one tap gives 2 and
// all three work; at 25 only minus is left.
TEST_F(AwardEventVotePopupsTest, CountingButtonsFollowTheCountWithinOneToTheOwned) {
    struct Case {
        const char* name;
        int owned;
        std::vector<std::string> steps; // "+" tap, "++" a hold's repeat, "-", "--", "all"
        int vote;
        bool minus, plus, all;
    };
    const Case cases[] = {
        {"opens with 1", 25, {}, 1, false, true, true},
        {"a tap", 25, {"+"}, 2, true, true, true},
        {"a hold stops at the owned", 25, {"++", "++", "++"}, 25, true, false, false},
        {"a hold down stops at 1", 25, {"+", "+", "--"}, 1, false, true, true},
        {"one owned", 1, {"+", "all"}, 1, false, false, false},
        {"none owned", 0, {"+", "all"}, 0, false, false, false},
        {"all", 40, {"+", "+", "+", "+", "all"}, 40, true, false, false},
        // The all button adds the owned count: past 32 bits before the clamp.
        {"all near the limit", INT_MAX, {"+", "all"}, INT_MAX, true, false, false},
        {"hold near the limit", INT_MAX, {"all", "++"}, INT_MAX, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The owned count is set before the popup is created, because its opening count depends on
        // it.
        own(kMainItem, c.owned);
        auto* p = onStage(AwardEventVoteCountingPopup::createPopup(VotingType::Main, VotingSubType{}));
        ASSERT_NE(p, nullptr);
        auto* plus = dynamic_cast<CommonPressButton*>(p->getObject("_addButton"));
        auto* minus = dynamic_cast<CommonPressButton*>(p->getObject("_downButton"));
        ASSERT_TRUE(plus && minus);
        for (const std::string& step : c.steps) {
            // The callbacks are called even when their button is disabled. With one owned, "+" is
            // disabled and still runs, so it is the popup's own limit that keeps the count at 1.
            if (step == "+") plus->getCallbackOnButton()(plus);
            if (step == "++") plus->getCallbackPressButton()(plus);
            if (step == "-") minus->getCallbackOnButton()(minus);
            if (step == "--") minus->getCallbackPressButton()(minus);
            // With INT_MAX owned, one tap gives 2, and adding the owned count makes 2147483649,
            // more than an int can hold. The sum has to be made in a wider type before it is cut
            // back to 2147483647.
            if (step == "all") p->onClickedAllVoteButton(nullptr, PartsBase::kTouchUpInside);
        }
        EXPECT_EQ(p->getOwnedCount(), c.owned);
        EXPECT_EQ(p->getVoteCount(), c.vote);
        EXPECT_EQ(p->getAfterVoteCount(), c.owned - c.vote);
        EXPECT_EQ(pressEnabled(p, "_downButton"), c.minus);
        EXPECT_EQ(pressEnabled(p, "_addButton"), c.plus);
        EXPECT_EQ(p->getBtnEnable("_allVoteButton"), c.all);
        EXPECT_EQ(p->getText("_voteRoseNumLabel"), PartsBaseObj::longToStringWithComma(c.vote, false));
        // The number takes the attention colour whenever plus is off, that is at the owned count,
        // and so also when nothing is owned.
        const engine::Color3B want =
            c.plus ? PartsBaseObj::_color3BPopupBrown : PartsBaseObj::_color3BAttention;
        EXPECT_EQ(p->getObject("_voteRoseNumLabel")->getColor(), want);
        p->removeFromParent();
    }
}

TEST_F(AwardEventVotePopupsTest, CountingPopupNamesTheGrandPrixOrTheCategoryAndTheSmallImage) {
    // Category 5 has a long and a short name. The popup must show the short one, "Letter".
    AwardCategoryNameDataManager::getInstance()->setup(engine::ValueMap{
        {"voteNameList",
         engine::Value(list(R"([{"votingSubType":5,"name":"Love letter","shortName":"Letter"}])"))}});
    // The main vote's warning speaks of the extra item, so both rows of the rule have to exist
    // before the popup is created.
    appConfig("award_event_sub_vote_item_by_main_item_vote_count", "10");
    appConfig("award_event_sub_vote_item_add_count", "1");
    // A category vote spends the sub item, so the category popup counts these 4 and not the main
    // item.
    own(kSubItem, 4);
    auto* main = onStage(AwardEventVoteCountingPopup::createPopup(VotingType::Main, VotingSubType{}));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->getNodeVisible("_warningLabel"));
    EXPECT_NE(main->getText("_warningLabel").find("White rose"), std::string::npos);
    engine::Node* panel = main->getObject("_backgroundImage");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 1.f) << "grown by size, not by scale";
    // The panel grows from 320 to 400 units in height. A scale would have stretched its content as
    // well, so the scale has to remain 1.
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 320.f * 1.25f);
    auto* category =
        onStage(AwardEventVoteCountingPopup::createPopup(VotingType::Category, VotingSubType{5}));
    ASSERT_NE(category, nullptr);
    EXPECT_FALSE(category->getNodeVisible("_warningLabel"));
    EXPECT_EQ(category->getText("_categoryLabel"), "Letter");
    EXPECT_EQ(category->getOwnedCount(), 4);

    // The "_s" goes before the last extension only, so a.png/b.png becomes a.png/b_s.png and the
    // directory's own ".png" is left alone. A name without an extension gets it at the end.
    struct Path {
        const char* image;
        const char* small;
    };
    for (const Path& c :
         {Path{"images/ui/item_94001.png", "images/ui/item_94001_s.png"},
          Path{"a.png/b.png", "a.png/b_s.png"}, Path{"images/ui/item", "images/ui/item_s.png"}})
        EXPECT_EQ(AwardEventVoteCountingPopup::smallImagePath(c.image), c.small) << c.image;
}

// The items earned are the remainder of the earlier votes plus the new ones, divided by the votes
// needed. 7 and 5 make 12, which gives 1; 7 and 2 make 9, which gives none and hides the label; 27
// counts as 7, so 5 more again give 1, where the full sum of 32 would give 3.
TEST_F(AwardEventVotePopupsTest, ConfirmationCountsExtraItemsSinceTheLastGrant) {
    struct Case {
        const char* per; // app config; nullptr: no row
        int sofar;
        int votes;
        bool shown;
        int earned;
    };
    const Case cases[] = {
        {"10", 7, 5, true, 1},    {"10", 7, 2, false, 0},
        {"10", 7, 23, true, 3},   {"10", 27, 5, true, 1}, // only the progress since the last grant counts
        {nullptr, 7, 5, true, 0},                         // no rule: nothing divided
    };
    appConfig("award_event_sub_vote_item_add_count", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sofar) + " + " + std::to_string(c.votes));
        // The row of the case before is deleted first, since it would outlive its case. The last
        // case adds none, and its label stays visible with "x0".
        MAppConfigDao::deleteEntity(
            MAppConfigDao::selectById("award_event_sub_vote_item_by_main_item_vote_count"));
        if (c.per) appConfig("award_event_sub_vote_item_by_main_item_vote_count", c.per);
        voted(c.sofar);
        own(kMainItem, 40);
        auto* p = onStage(AwardEventVoteConfirmPopup::createFromFile(VotingType::Main, VotingSubType{},
                                                                     5000000001LL, c.votes));
        ASSERT_NE(p, nullptr);
        // The popup's members, found by their names in its layout.
        auto node = [p](const char* name) { return testsupport::findNamed(p, name); };
        // A node that is no label gives "(none)", so a failed comparison shows the cause instead
        // of reading through a null pointer.
        auto textOf = [&node](const char* name) {
            auto* label = dynamic_cast<engine::Label*>(node(name));
            return label ? label->getString() : std::string("(none)");
        };
        // All the names are checked here, because width() uses the nodes without testing them.
        for (const char* name :
             {"_whiteRoseGetLabel", "_afterVoteNumLabel", "_voteItemLabel", "_voteNumLabel", "_voteLabel"})
            ASSERT_NE(node(name), nullptr) << name;
        auto width = [&node](const char* name) { return node(name)->getContentSize().width; };
        EXPECT_EQ(node("_whiteRoseGetLabel")->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_NE(textOf("_whiteRoseGetLabel").find("x" + std::to_string(c.earned)), std::string::npos)
                << textOf("_whiteRoseGetLabel");
        }
        // Only the start of the label is compared, as more text may follow the number: 40 held
        // less 5 voted must begin with "35".
        EXPECT_EQ(textOf("_afterVoteNumLabel").rfind(std::to_string(40 - c.votes), 0), 0u);
        // The row of three is centred on x = 0.
        const float w = width("_voteItemLabel") + width("_voteNumLabel") + width("_voteLabel");
        // The first label starts half the total width left of zero and the last one ends as far to
        // the right. Widths of 30, 20 and 50 would give a start at -50 and an end at 50.
        EXPECT_FLOAT_EQ(node("_voteItemLabel")->getPositionX(), -w / 2);
        EXPECT_FLOAT_EQ(node("_voteLabel")->getPositionX() + width("_voteLabel"), w / 2);
        p->removeFromParent();
    }
    // Thirty votes would earn 3 items in the main vote. A category vote earns none, so the label
    // has to stay hidden.
    auto* category = onStage(
        AwardEventVoteConfirmPopup::createFromFile(VotingType::Category, VotingSubType{3}, 5000000001LL, 30));
    ASSERT_NE(category, nullptr);
    engine::Node* categoryExtra = testsupport::findNamed(category, "_whiteRoseGetLabel");
    ASSERT_NE(categoryExtra, nullptr);
    EXPECT_FALSE(categoryExtra->isVisible());
}

TEST_F(AwardEventVotePopupsTest, ConfirmationActsOnlyWhileOpen) {
    auto* p = onStage(AwardEventVoteConfirmPopup::createFromFile(VotingType::Main, VotingSubType{}, 1, 1));
    ASSERT_NE(p, nullptr);
    int oks = 0;
    // The callback closes the popup, so the second press meets a closing popup and must not count.
    p->setCallbackOnOk([&oks, p] {
        ++oks;
        p->close();
    });
    p->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    p->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(oks, 1);
}

TEST_F(AwardEventVotePopupsTest, RewardPopupShowsACardOrAnItemAndCentresTheNextStep) {
    auto* full = onStage(AwardEventRewardPopup::createFromFile(true));
    ASSERT_NE(full, nullptr);
    // Type 1 is shown as a card by its face, type 2 as an item by its sprite. The same popup is
    // filled with one and then the other, so each fill must also hide what the one before had
    // shown.
    RewardCommonDto card;
    card.objectType = 1;
    card.objectId = 5000000001LL;
    card.rewardCount = 1;
    // The popup's members, found by their names in its layout.
    auto node = [](engine::Node* p, const char* name) { return testsupport::findNamed(p, name); };
    auto width = [&node](engine::Node* p, const char* name) { return node(p, name)->getContentSize().width; };
    auto x = [&node](engine::Node* p, const char* name) { return node(p, name)->getPositionX(); };
    full->setObtainedReward(card);
    EXPECT_TRUE(node(full, "_princeFace")->isVisible());
    EXPECT_FALSE(node(full, "_itemSprite")->isVisible());
    RewardCommonDto item;
    item.objectType = 2;
    item.objectId = kSubItem;
    item.rewardCount = 3;
    full->setObtainedReward(item);
    EXPECT_FALSE(node(full, "_princeFace")->isVisible());
    EXPECT_TRUE(node(full, "_itemSprite")->isVisible());
    // The three labels are laid end to end from 0 inside the base node, and the base node is moved
    // left by half their total. Widths of 40, 60 and 20 put them at 0, 40 and 100, with the base
    // at -60.
    full->setNextReward("1,000", item);
    const float w0 = width(full, "_nextPointLabel[0]");
    const float w1 = width(full, "_nextPointLabel[1]");
    const float w2 = width(full, "_nextPointLabel[2]");
    EXPECT_FLOAT_EQ(x(full, "_nextPointLabel[0]"), 0);
    EXPECT_FLOAT_EQ(x(full, "_nextPointLabel[1]"), w0);
    EXPECT_FLOAT_EQ(x(full, "_nextPointLabel[2]"), w0 + w1);
    EXPECT_FLOAT_EQ(x(full, "_nextPointBaseNode"), -(w0 + w1 + w2) / 2);
    // The form without a next step has no base node or labels for one, so setNextReward() must
    // cope with their absence.
    auto* last = onStage(AwardEventRewardPopup::createFromFile(false));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(node(last, "_nextPointBaseNode"), nullptr);
    last->setNextReward("1,000", item); // nothing to write
    int oks = 0;
    last->setCallbackOnOk([&oks] { ++oks; });
    // The popup is closing but still there, so its OK handler can be called and has to ignore the
    // press.
    last->close();
    last->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(oks, 0) << "closing: OK is ignored";
}

TEST_F(AwardEventVotePopupsTest, RewardPopupLeavesAMemberOfAnotherKindEmptyAndReportsItsLine) {
    // The source path is part of the searched text, so only reports from these popups are counted.
    const std::string assertion =
        std::string("Classes/pelmora/parts/event/AwardEventVotePopups") + kMemberAssertion;
    for (bool hasNext : {true, false}) {
        // Created before the layout is read, since the reports are written during the read. Each
        // turn has its own collector and so starts from none.
        LogLines asserts(kMemberAssertion);
        ASSERT_NE(AwardEventRewardPopup::createFromFile(hasNext), nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << "the shipped layouts bind every member, hasNext " << hasNext;
    }
    // A label or sprite member needs its own class, but the base node member takes any node: a
    // Sprite there is kept and not reported.
    struct Case {
        const char* member;
        const char* kind; // the class the layout gives it
        bool bound;
    } cases[] = {
        {"_titleLabel", "Sprite", false},       {"_princeFace", "LabelTTF", false},
        {"_itemSprite", "LabelTTF", false},     {"_nextPointLabel[1]", "Node", false},
        {"_nextPointBaseNode", "Sprite", true}, // any node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const std::string doc = layoutWithMemberAs(AwardEventRewardPopup::kLayout, c.member, c.kind);
        // An empty text means the layout could not be changed as asked, and the checks below would
        // then prove nothing.
        ASSERT_FALSE(doc.empty());
        LogLines asserts(assertion);
        auto* popup = dynamic_cast<AwardEventRewardPopup*>(readLayoutText(doc));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(testsupport::TestAccess::rewardMemberOf(*popup, c.member) != nullptr, c.bound);
        EXPECT_EQ(asserts.lines().size(), c.bound ? 0u : 1u);
        RewardCommonDto item;
        item.objectType = 2;
        item.objectId = kSubItem;
        item.rewardCount = 3;
        // The three setters run with one member missing in the unbound cases. There is nothing to
        // compare; each must pass over the gap without using it.
        popup->setTitle("t");
        popup->setObtainedReward(item);
        popup->setNextReward("1,000", item); // an empty member is skipped
    }
    // Only its own table, and only for itself: another target's or another name's node is not kept.
    auto* popup = AwardEventRewardPopup::create();
    auto* other = AwardEventRewardPopup::create();
    auto* label = engine::Label::create();
    EXPECT_FALSE(popup->onAssignCCBMemberVariable(other, "_titleLabel", label));
    EXPECT_EQ(testsupport::TestAccess::rewardMemberOf(*popup, "_titleLabel"), nullptr);
    EXPECT_FALSE(popup->onAssignCCBMemberVariable(popup, "btn_ok", engine::ControlButton::create()));
    // A later node of a name takes the place of the earlier one.
    auto* later = engine::Label::create();
    // Both calls are accepted and the second node replaces the first. The title written afterwards
    // reaches only the later label.
    EXPECT_TRUE(popup->onAssignCCBMemberVariable(popup, "_titleLabel", label));
    EXPECT_TRUE(popup->onAssignCCBMemberVariable(popup, "_titleLabel", later));
    popup->setTitle("later");
    EXPECT_EQ(later->getString(), "later");
    EXPECT_EQ(label->getString(), "");
}

// The counting, confirm and end-reward popups check their members' kinds as the reward popup
// does: the shipped layouts bind them all, and one of another kind (or, for the confirmation,
// one left out) is reported and left empty.
TEST_F(AwardEventVotePopupsTest, VotePopupsLeaveAMemberOfAnotherKindEmptyAndReportIt) {
    const std::string assertion =
        std::string("Classes/pelmora/parts/event/AwardEventVotePopups") + kMemberAssertion;
    // The first two popups and the end reward are looked up by name, while the confirmation keeps
    // its members to itself, which is why the check below has two branches. Only "_voteLabel" is
    // left out entirely; the others get a wrong class.
    struct Case {
        const char* layout;
        const char* member;
        const char* kind; // the class the layout gives it; nullptr: the layout leaves it out
    } cases[] = {
        {AwardEventVoteCountingPopup::kLayout, "_warningLabel", "Sprite"},
        {AwardEventVoteCountingPopup::kLayout, "_addButton", "Node"},
        {AwardEventVoteConfirmPopup::kLayout, "_roseSprite", "LabelTTF"},
        {AwardEventVoteConfirmPopup::kLayout, "_voteNumLabel", "Node"},
        {AwardEventVoteConfirmPopup::kLayout, "_voteLabel", nullptr},
        {AwardEventEndRewardPopup::kLayout, "_itemSprite", "LabelTTF"},
        {AwardEventEndRewardPopup::kLayout, "_princeNamesLabel", "Sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.member);
        {
            LogLines asserts(kMemberAssertion);
            // The unchanged layout is read first. Without a report here, the single report below
            // must come from the changed member.
            ASSERT_NE(PartsBase::loadUI(c.layout), nullptr);
            EXPECT_TRUE(asserts.lines().empty()) << "the shipped layout binds every member";
        }
        const std::string doc =
            c.kind ? layoutWithMemberAs(c.layout, c.member, c.kind) : layoutWithoutMember(c.layout, c.member);
        ASSERT_FALSE(doc.empty());
        LogLines asserts(assertion);
        engine::Node* node = readLayoutText(doc);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        // These popups answer for their members by name, so an unbound member simply gives null.
        if (auto* named = dynamic_cast<AwardEventVoteNamedPopupBase*>(node)) {
            EXPECT_EQ(named->getObject(c.member), nullptr);
        } else {
            // The confirmation holds its own members: filling it leaves the unbound node where
            // the layout put it (a bound one is moved beside its neighbour).
            auto* confirm = dynamic_cast<AwardEventVoteConfirmPopup*>(node);
            ASSERT_NE(confirm, nullptr);
            // A member taken out of the binding keeps its node in the tree under its name with
            // "-left-out" added, so the node can still be found.
            engine::Node* unbound =
                testsupport::findNamed(confirm, c.kind ? c.member : std::string(c.member) + "-left-out");
            ASSERT_NE(unbound, nullptr);
            const engine::Vec2 laidOut = unbound->getPosition();
            // Filling the popup moves its bound labels into a centred row. The unbound node must
            // keep its place, and the missing member must not stop the fill.
            confirm->setDispInfo();
            EXPECT_FLOAT_EQ(unbound->getPositionX(), laidOut.x);
            EXPECT_FLOAT_EQ(unbound->getPositionY(), laidOut.y);
        }
    }
}

TEST_F(AwardEventVotePopupsTest, TheRewardAndSubItemButtonsAreResolvedForThePopupItselfOnly) {
    auto* reward = AwardEventRewardPopup::create();
    auto* subItem = AwardEventGetSubItemPopup::create();
    auto* counting = AwardEventVoteCountingPopup::create();
    auto* confirm = AwardEventVoteConfirmPopup::create();
    auto* category = AwardEventCategorySelectPopup::create();
    // A popup resolves a handler only when it is itself the target. Asked the same name for
    // another popup, it must answer null, or a button of a nested part could end up with the wrong
    // owner.
    struct Case {
        PelmoraPopupBase* popup;
        PelmoraPopupBase* other;
        const char* name;
    } cases[] = {{reward, subItem, "onClickedOkButton"},   {subItem, reward, "onClickedRightButton"},
                 {subItem, reward, "onClickedLeftButton"}, {counting, reward, "onClickedAllVoteButton"},
                 {counting, confirm, "onClickedOkButton"}, {confirm, counting, "onClickedCancelButton"},
                 {category, reward, "btnEvent:"},          {category, reward, "onClickedCloseButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.popup->onResolveCCBCCControlSelector(c.popup, c.name), nullptr);
        EXPECT_EQ(c.popup->onResolveCCBCCControlSelector(c.other, c.name), nullptr);
    }
}

TEST_F(AwardEventVotePopupsTest, SubItemPopupNeedsAKnownItemAndACount) {
    auto* p = onStage(AwardEventGetSubItemPopup::createPopup());
    ASSERT_NE(p, nullptr);
    // Kept so that the two refused calls, one with an unknown item and one with a count of 0, can
    // be shown to leave the laid-out title alone.
    const std::string laidOut = p->getText("_titleLabel");
    p->setDispData(99999, 3);
    p->setDispData(kSubItem, 0);
    EXPECT_EQ(p->getText("_titleLabel"), laidOut);
    appConfig("award_event_sub_vote_item_by_main_item_vote_count", "10");
    appConfig("award_event_sub_vote_item_add_count", "1");
    p->setDispData(kSubItem, 3);
    // The rule: every 10 main items voted give 1 sub item, to vote in a category.
    const AwardEventInfoDto event = AwardEventLogic::getCurrentEvent();
    // The units are taken from the event's own item data, so the expected sentence follows that
    // data while the figures 10 and 1 come from the settings above.
    const std::string mainUnit =
        AwardEventLogic::getVotingItemInfoByVotingType(event, VotingType::Main).unitName;
    const std::string subUnit =
        AwardEventLogic::getVotingItemInfoByVotingType(event, VotingType::Category).unitName;
    EXPECT_EQ(p->getText("_warningLabel"), "Every 10" + mainUnit + " of Red rose voted gives 1" + subUnit +
                                               " of White rose. Vote with White rose in a category!");
    EXPECT_EQ(p->getText("_titleLabel"), "White roseGET!");
    // Only the beginning is compared, because the unit follows the count.
    EXPECT_EQ(p->getText("_obtainedItemLabel").rfind("White rose 3", 0), 0u);
    int lefts = 0;
    p->setCallbackOnClickedLeftButton([&lefts] { ++lefts; });
    // The left button's handler is also the way out by the back key, so its callback has to run
    // here without any button press.
    p->keyBackClicked();
    EXPECT_EQ(lefts, 1) << "its back key is the left button";
}

TEST_F(AwardEventVotePopupsTest, CategoryChoiceByButtonNameAndNotAfterASlide) {
    // The name must match the layout's node name letter for letter. "category_love_latter" gives
    // 5, while "category_love_letter" is unknown and gives 0, the value for no category.
    struct Name {
        const char* button;
        int category;
    };
    for (const Name& c :
         {Name{"category_teach_study", 1}, Name{"category_love_latter", 5},
          Name{"category_worker_fellow", 10}, Name{"btn_dummy", 0}, Name{"category_love_letter", 0}})
        EXPECT_EQ(testsupport::TestAccess::categoryOfButtonOf<AwardEventCategorySelectPopup>(c.button),
                  c.category)
            << c.button;

    auto* p = onStage(AwardEventCategorySelectPopup::createPopup());
    ASSERT_NE(p, nullptr);
    EXPECT_NE(testsupport::TestAccess::scrollBarOf(*p), nullptr)
        << "the ten buttons are taller than the window";
    std::vector<int> chosen;
    p->setCallbackOnCategoryButton([&chosen](VotingSubType c, AwardEventCategorySelectPopup*) {
        chosen.push_back(static_cast<int>(c));
    });
    engine::Node* button = p->getObject("category_love_latter");
    ASSERT_NE(button, nullptr);
    struct Slide {
        float dx, dy;
        bool chooses;
    };
    // A finger may move up to 6 units on either axis and still choose; 7 on one axis is a slide.
    // The limit is taken per axis: 6 across and 6 down is about 8.5 units in a straight line and
    // still counts as a tap.
    for (const Slide& s : {Slide{0, 0, true}, Slide{6, -6, true}, Slide{7, 0, false}, Slide{0, -7, false}}) {
        chosen.clear();
        engine::Touch touch;
        touch.setTouchInfo(1, engine::Vec2(100, 100));
        p->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, engine::Vec2(100 + s.dx, 100 + s.dy));
        p->onTouchMoved(&touch, nullptr);
        // A release outside the button is used on purpose: it must choose as well, as long as the
        // finger has not slid.
        p->btnEvent(button, PartsBase::kTouchUpOutside);
        EXPECT_EQ(chosen, s.chooses ? std::vector<int>{5} : std::vector<int>{}) << s.dx << "," << s.dy;
    }
    chosen.clear();
    // A null touch has to be accepted. A new touch starts here, so the slide before it is not what
    // keeps the list of choices empty.
    p->onTouchBegan(nullptr, nullptr);
    p->btnEvent(p->getObject("btn_dummy"), PartsBase::kTouchUpInside);
    EXPECT_TRUE(chosen.empty());
}

// A drag that starts on a category button scrolls the list and chooses nothing.
TEST_F(AwardEventVotePopupsTest, ADragStartedOnACategoryButtonScrollsTheList) {
    auto* p = onStage(AwardEventCategorySelectPopup::createPopup());
    ASSERT_NE(p, nullptr);
    // Gives the popup time to finish opening before the drag starts.
    frames(30);
    std::vector<int> chosen;
    p->setCallbackOnCategoryButton([&chosen](VotingSubType c, AwardEventCategorySelectPopup*) {
        chosen.push_back(static_cast<int>(c));
    });
    auto* button = dynamic_cast<engine::ControlButton*>(p->getObject("category_teach_study"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getTouchListener(), nullptr);
    // The button must let the touch through, or the list behind it would never see a drag that
    // starts on a button.
    EXPECT_FALSE(button->getTouchListener()->isSwallowTouches());
    engine::ScrollView* view = nullptr;
    // Climbs from the button to the nearest scroll view around it, so the test does not depend on
    // how many nodes lie between.
    for (engine::Node* n = button->getParent(); n && !view; n = n->getParent())
        view = dynamic_cast<engine::ScrollView*>(n);
    ASSERT_NE(view, nullptr);
    const engine::Vec2 before = view->getContentOffset();
    const engine::Vec2 at = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    // One touch object serves the whole drag. The event keeps its pointer, so each new position
    // only has to be set on it before the dispatch.
    engine::Touch touch;
    std::vector<engine::Touch*> touches{&touch};
    engine::EventTouch event;
    event.setTouches(touches);
    struct Step {
        engine::EventTouch::EventCode code;
        float dy;
    };
    // The finger goes down on the button's centre, moves 8 and then 20 units up and is lifted
    // there. Both moves are past the 6 units that still count as a tap.
    for (const Step& step :
         {Step{engine::EventTouch::EventCode::BEGAN, 0}, Step{engine::EventTouch::EventCode::MOVED, 8},
          Step{engine::EventTouch::EventCode::MOVED, 20}, Step{engine::EventTouch::EventCode::ENDED, 20}}) {
        touch.setTouchInfo(0, at + engine::Vec2(0, step.dy));
        event.setEventCode(step.code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        // A frame after each step lets the list take up the movement before the next one.
        frames(1);
    }
    // The finger moves up and the content goes with it, so the offset has to grow.
    EXPECT_GT(view->getContentOffset().y, before.y) << "the drag did not reach the list";
    EXPECT_TRUE(chosen.empty());
}

TEST_F(AwardEventVotePopupsTest, PosterPageEscapesTheAddressAndItsButtonsAreCloseOrDownload) {
    // The quote and the angle brackets of the address are turned into entities. As they stand, the
    // quote would end the src attribute early and the rest would be read as further markup.
    EXPECT_EQ(
        AwardEventPosterPopup::posterPage(R"(<img src="${IMAGE_URL}">)", R"(https://a/p.png"><script>)"),
        R"(<img src="https://a/p.png&quot;&gt;&lt;script&gt;">)");
    auto* poster = AwardEventPosterPopup::createFromFile();
    ASSERT_NE(poster, nullptr);
    scene->addChild(poster);
    int closes = 0, downloads = 0;
    poster->setCallbackOnClose([&closes] { ++closes; });
    poster->setCallbackOnDownloadButton([&downloads](AwardEventPosterPopup*) { ++downloads; });
    // All three selectors lead to the close callback, which makes 3 calls. The download button has
    // its own callback and must not add to them.
    for (const char* selector : {"onClickedCloseButton", "onClickedTweetButton", "onClickedDummyButton"}) {
        auto handler = poster->onResolveCCBCCControlSelector(poster, selector);
        ASSERT_NE(handler, nullptr) << selector;
        (poster->*handler)(nullptr, PartsBase::kTouchUpInside);
    }
    poster->onClickedDownloadButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(downloads, 1);
    // The web view's rectangle counts down from the window's top edge.
    engine::Node* area = poster->getChildByName("_imageViewArea");
    ASSERT_NE(area, nullptr);
    area->setPosition(0, 0);
    area->setContentSize(engine::Size(100, 200));
    const float h = engine::Director::getInstance()->getWinSize().height;
    const auto r = poster->getWebviewRect();
    // The area starts at the window's lower edge and is 200 high, so its top lies h - 200 below
    // the window's upper edge. In a window 960 high that is 760.
    EXPECT_FLOAT_EQ(r.y, std::floor(h - 200));
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 200);
    // The card's poster: the page of the template with every mark filled, over the cache.
    FakeWebView web;
    poster->setDispData(1000);
    EXPECT_TRUE(web.shown);
    EXPECT_NE(web.html.find("<"), std::string::npos) << "the template was read";
    EXPECT_EQ(web.html.find("${IMAGE_URL}"), std::string::npos);
    // The cache directory is the page's base address, so relative addresses in the page are looked
    // up there.
    EXPECT_EQ(web.baseUrl, PlatformUtils::getCachePath());
    // The web view is not part of the node tree, so removing the popup must also hide it.
    poster->removeFromParent();
    frames(2);
    EXPECT_FALSE(web.shown) << "the poster leaves the screen with its popup";
}

// Sets its flag when it is destroyed, with the node it hangs under.
class GoneFlag : public engine::Node {
public:
    explicit GoneFlag(bool* gone) : _gone(gone) {}
    ~GoneFlag() override { *_gone = true; }

private:
    // Borrowed, not owned: the flag has to live longer than the node, which writes to it when it
    // is destroyed.
    bool* _gone;
};

// The holder's callbacks take the poster off the screen: the poster and the running callback
// outlive that until the callback returns, then the poster goes.
TEST_F(AwardEventVotePopupsTest, PosterOutlivesACallbackThatRemovesIt) {
    for (const char* selector : {"onClickedCloseButton", "onClickedTweetButton", "onClickedDummyButton",
                                 "onClickedDownloadButton"}) {
        SCOPED_TRACE(selector);
        auto* poster = AwardEventPosterPopup::createFromFile();
        ASSERT_NE(poster, nullptr);
        scene->addChild(poster);
        frames(1); // the scene holds the only reference
        bool gone = false;
        auto* flag = new GoneFlag(&gone);
        poster->addChild(flag);
        // new gave the first reference and addChild() a second. Dropping the first leaves the
        // poster as the only holder, so the flag node is destroyed together with it.
        flag->release();
        // Starts as true, so the test also fails when the callback never runs.
        bool goneDuringCallback = true;
        std::string said;
        const std::string word = "removed"; // copied into the callback, read after the removal
        auto remove = [poster, &gone, &goneDuringCallback, &said, word] {
            poster->removeFromParent();
            // Read right after the removal, while the callback is still running. The poster must
            // have kept itself alive beyond the scene's reference by then.
            goneDuringCallback = gone;
            said = word;
        };
        poster->setCallbackOnClose(remove);
        poster->setCallbackOnDownloadButton([remove](AwardEventPosterPopup*) { remove(); });
        auto handler = poster->onResolveCCBCCControlSelector(poster, selector);
        ASSERT_NE(handler, nullptr);
        (poster->*handler)(nullptr, PartsBase::kTouchUpInside);
        EXPECT_FALSE(goneDuringCallback);
        EXPECT_EQ(said, "removed");
        // No frame has run since the handler returned, so the poster must be let go with the
        // handler and not at the end of some later frame.
        EXPECT_TRUE(gone) << "the poster goes once the callback has returned";
    }
}

TEST_F(AwardEventVotePopupsTest, TopButtonsBadgeAndCallbacks) {
    auto* buttons = dynamic_cast<AwardEventTopBtn*>(PartsBase::loadUI("ccbi/parts/event/AwardEventTopBtn"));
    ASSERT_NE(buttons, nullptr);
    scene->addChild(buttons);
    // The upper button sits in a nested part of its own, so its badge and its control are asked
    // from that part and not from the outer one.
    auto* above = dynamic_cast<PartsBase*>(buttons->getChildByName("_aboveBtnParts"));
    ASSERT_NE(above, nullptr);
    engine::Node* badge = above->getObject("_ccbRewardCountBadge");
    ASSERT_NE(badge, nullptr);
    // The badge writes counts beyond its limit as "99+", so 150 is not written out, and 0 hides
    // the whole badge.
    buttons->setVoteButtonBadge(150);
    EXPECT_TRUE(badge->isVisible());
    engine::Label* number = nullptr;
    for (engine::Node* child : badge->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) number = label;
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "99+");
    buttons->setVoteButtonBadge(0);
    EXPECT_FALSE(badge->isVisible());
    buttons->onClickedQuestButton(nullptr, PartsBase::kTouchUpInside); // no callback: nothing
    int below = 0, upper = 0;
    buttons->setCallbackBelowButton([&below] { ++below; });
    buttons->setCallbackAboveButton([&upper] { ++upper; });
    buttons->onClickedQuestButton(nullptr, PartsBase::kTouchUpInside);
    // The press goes through the nested part's own handler, which has to pass it on to the
    // callback set on the outer part.
    above->btnEvent(above->getObject("_btnNominate"), PartsBase::kTouchUpInside);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(upper, 1);
    buttons->setImageBelowButton("images/none/missing.png"); // no texture: left as it is
    // Writes the label and also brings up the bonus node that holds it.
    buttons->setQuestEffect("x2");
    engine::Node* bonus = buttons->getChildByName("_questBonusNode");
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->isVisible());
    auto* effect = dynamic_cast<engine::Label*>(bonus->getChildByName("_effectLabel"));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getString(), "x2");
    buttons->removeFromParent();
}

// The upper button's pictures: the text sprite takes the whole texture, the button its four
// state backgrounds and the texture's size; a path without a file leaves both as they were.
TEST_F(AwardEventVotePopupsTest, TheUpperButtonTakesItsPicturesOrKeepsThem) {
    auto* buttons = dynamic_cast<AwardEventTopBtn*>(PartsBase::loadUI("ccbi/parts/event/AwardEventTopBtn"));
    ASSERT_NE(buttons, nullptr);
    scene->addChild(buttons);
    auto* above = dynamic_cast<PartsBase*>(buttons->getChildByName("_aboveBtnParts"));
    ASSERT_NE(above, nullptr);
    auto* text = dynamic_cast<engine::Sprite*>(above->getObject("_txtSprite"));
    auto* button = dynamic_cast<engine::ControlButton*>(above->getObject("_btnNominate"));
    ASSERT_TRUE(text && button);
    const char* kButton = "images/hideout/hideout_gauge_bar.png";        // 100 x 6
    const char* kText = "images/hideout/furniture/default/desk_day.png"; // 32 x 32
    buttons->setImageAboveButton(kButton, kText);
    // The cache gives one texture object per path, so comparing pointers shows that the right file
    // was used.
    EXPECT_EQ(text->getTexture(), ImageManager::addTextureToCache(kText));
    EXPECT_EQ(text->getTextureRect().size, engine::Size(32, 32));
    using S = engine::Control::State;
    // Kept so that the second call can be checked for identity: a new sprite with the same picture
    // would also count as a change.
    std::vector<engine::Scale9Sprite*> backgrounds;
    for (S state : {S::NORMAL, S::HIGH_LIGHTED, S::DISABLED, S::SELECTED}) {
        backgrounds.push_back(button->getBackgroundSpriteForState(state));
        EXPECT_NE(backgrounds.back(), nullptr);
    }
    // Both sizes follow the texture, so the button is as large as its 100 x 6 picture and is not
    // stretched to its former size.
    EXPECT_EQ(button->getPreferredSize(), engine::Size(100, 6));
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 6));

    buttons->setImageAboveButton("images/none/button.png", "images/none/text.png");
    EXPECT_EQ(text->getTexture(), ImageManager::addTextureToCache(kText));
    EXPECT_EQ(text->getTextureRect().size, engine::Size(32, 32));
    // The states are walked in the same order as above, because the saved sprites are matched by
    // position alone.
    std::size_t i = 0;
    for (S state : {S::NORMAL, S::HIGH_LIGHTED, S::DISABLED, S::SELECTED})
        EXPECT_EQ(button->getBackgroundSpriteForState(state), backgrounds[i++]);
    EXPECT_EQ(button->getPreferredSize(), engine::Size(100, 6));
    buttons->removeFromParent();
}

TEST_F(AwardEventVotePopupsTest, TopButtonsReportAMemberOfAnotherKindAndGoOnWithout) {
    const std::string doc = layoutWithMemberAs("ccbi/parts/event/AwardEventTopBtn", "_effectLabel", "Node");
    ASSERT_FALSE(doc.empty());
    // The function name is part of the searched text, so only reports about binding members are
    // counted.
    LogLines asserts("Classes/pelmora/parts/event/AwardEventTopBtn function:onAssignCCBMemberVariable line:");
    auto* buttons = dynamic_cast<AwardEventTopBtn*>(readLayoutText(doc));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(asserts.lines().size(), 1u);
    EXPECT_EQ(buttons->getObject("_effectLabel"), nullptr);
    EXPECT_EQ(buttons->getObject("btn_quest"), nullptr) << "a name the part does not bind";
    // Without its label the effect text has nowhere to go, but the bonus node must still be shown.
    buttons->setQuestEffect("x2");
    engine::Node* bonus = buttons->getObject("_questBonusNode");
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->isVisible());
}

} // namespace

namespace {

// The end rewards: one line per prince, each closed by the reward text, only the first entry's
// item pictured; an empty list leaves the popup as it was.
TEST_F(AwardEventVotePopupsTest, TheEndRewardNamesEachPrinceOnItsLineAndShowsTheFirstItem) {
    const std::pair<std::int64_t, const char*> princes[] = {{7001, "A"}, {7002, "B"}, {7003, "C"}};
    for (const auto& [id, name] : princes) {
        MCard card;
        card.cardId = id;
        card.name = name;
        MCardDao::updateEntity(card);
    }
    // Sixteen pixels of four bytes each, 64 bytes in all: an opaque white picture of 4 x 4.
    std::vector<unsigned char> rgba(4 * 4 * 4, 255);
    for (const auto& [id, file] :
         {std::pair{8001LL, "end_item_a.png"}, std::pair{8002LL, "end_item_b.png"}}) {
        MItem item;
        item.itemId = id;
        item.itemImageId = file;
        MItemDao::updateEntity(item);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 4, 4));
        // The texture is cached under the path the item's image id leads to, so the popup finds a
        // picture although no such file exists.
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image, std::string("images/ui/") + file),
                  nullptr);
    }
    AwardEventEndRewardPopup* popup = onStage(AwardEventEndRewardPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    auto* names = dynamic_cast<engine::Label*>(popup->getObject("_princeNamesLabel"));
    auto* picture = dynamic_cast<engine::Sprite*>(popup->getObject("_itemSprite"));
    ASSERT_TRUE(names && picture);
    // An empty list on a fresh popup has no first entry to take an item from, so the picture must
    // not change to one.
    popup->setDispData({});
    const std::string before = names->getString();
    EXPECT_NE(picture->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("images/ui/end_item_a.png"));

    // Each entry ends with its card id and its item id. The first item is 8001 and the others are
    // 8002, so a popup that used the last entry would show end_item_b.png.
    popup->setDispData({{1, 7001, 8001}, {2, 7002, 8002}, {3, 7003, 8002}});
    const std::string reward = CCINIParserManager::getInstance()->getCNLang("01834");
    // The line break stands between the entries and not after the last one.
    EXPECT_EQ(names->getString(), "A" + reward + "\nB" + reward + "\nC" + reward);
    EXPECT_EQ(picture->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("images/ui/end_item_a.png"));
    popup->setDispData({});
    EXPECT_EQ(names->getString(), "A" + reward + "\nB" + reward + "\nC" + reward)
        << "an empty list changes nothing";
    // Shows that the filled list really replaced the laid-out text; otherwise the check on the
    // empty list would prove nothing.
    EXPECT_NE(before, names->getString());
    // Takes the three cards added above with it, so they are not left for later tests.
    MCardDao::destroyInstance();
}

} // namespace
