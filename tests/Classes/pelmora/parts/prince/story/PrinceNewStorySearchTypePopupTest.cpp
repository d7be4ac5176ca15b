// The new-story list's search and sort popup from its layout: what each button does to the
// setting and its marks, the shortened event label, reset, and OK or back closing the popup
// with or without handing the setting over.
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/story/CardStorySearchParameter.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

using Popup = PrinceNewStorySearchTypePopup;

// Plays the screen behind the popup. The popup reads its story list from `entries`, and each
// setting it hands back is appended to `applied` instead of replacing the last one, so a test can
// tell no hand-over from one or from two.
class Host : public INewStorySearchPopupScene {
public:
    std::vector<TUserCardStoryStatusInfo> getStoryStatusInfoList() override { return entries; }
    PelmoraCoreLayer* getCoreLayer() override { return core; }
    void applySearchParameter(CardStorySearchParameter p) override { applied.push_back(p); }
    std::vector<CardStorySearchParameter> applied;
    std::vector<TUserCardStoryStatusInfo> entries;
    PelmoraCoreLayer* core = nullptr; // none, as a screen without a core layer
};

class PrinceNewStorySearchTypePopupTest : public PrincePartsFixture {
protected:
    // Sets the three labels that reset must bring back and leaves the condition type, sort type
    // and order at the values a new parameter has; the "untouched" case expects all three to be 0.
    static CardStorySearchParameter defaults() {
        CardStorySearchParameter p;
        p.princeCondition = CardSelectLogic::createStoryDefaultCondition("王子名");
        p.actorCondition = CardSelectLogic::createStoryDefaultCondition("声优名");
        p.eventCondition = CardSelectLogic::createStoryDefaultCondition("活动相关王子");
        return p;
    }
    // Returns a popup that already takes presses: the 20 frames let the opening end, and a press
    // before that is dropped. A layout that fails to load gives null, so callers assert first. The
    // popup stays in the scene until the caller removes it or it closes.
    Popup* opened(const CardStorySearchParameter& p) {
        Popup* popup = Popup::createFromFile(&host, p);
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        frames(20);
        return popup;
    }
    // Condition type, sort type and sort order, with the check marks that show them.
    static std::string state(Popup* popup) {
        // Reads the setting and the nodes separately, so a mark that no longer matches its value
        // shows up. "001 x-x--" means condition 0, sort type 0 and order 1, with the ascending and
        // "new" marks visible.
        const CardStorySearchParameter p = testsupport::TestAccess::currentParameterOf(*popup);
        std::string marks;
        for (const char* m : {"radioSortOrderAscCheck", "radioSortOrderDescCheck", "radioSortTypeNewCheck",
                              "radioSortTypeReleaseCheck", "radioSortTypeLevelCheck"})
            marks += popup->getNodeVisible(m) ? "x" : "-";
        return std::to_string(p.conditionType) + std::to_string(p.sortType) + std::to_string(p.descendOrder) +
               " " + marks;
    }
    // gtest builds a fixture object for each test, so `applied` and `entries` start empty every
    // time. Within one test they add up over all the popups opened.
    Host host;
};

TEST_F(PrinceNewStorySearchTypePopupTest, EachButtonChangesItsPartOfTheSetting) {
    struct Case {
        const char* what;
        std::vector<const char*> presses;
        const char* state; // condition, sort type, order; then the five check marks
    };
    // Despite its name, descendOrder is 0 for descending and 1 for ascending. The condition
    // buttons exclude one another: evolution level gives 1, pressing it again returns to 0, and
    // last story replaces the 1 with 2. In the sort type case, level sets type 2, ascending sets
    // order 1, and the second level press puts the order back to 0, which gives "020" with the
    // descending and level marks.
    const Case cases[] = {
        {"untouched", {}, "000 -xx--"},
        {"evolution level", {"onClickFilterEvolutionLevel"}, "100 -xx--"},
        {"evolution level twice",
         {"onClickFilterEvolutionLevel", "onClickFilterEvolutionLevel"},
         "000 -xx--"},
        {"last story over evolution level",
         {"onClickFilterEvolutionLevel", "onClickFilterLastStory"},
         "200 -xx--"},
        {"ascending", {"onClickSortOrderAsc"}, "001 x-x--"},
        {"a sort type turns the order back to descending",
         {"onClickSortTypeLevel", "onClickSortOrderAsc", "onClickSortTypeLevel"},
         "020 -x--x"},
        {"release", {"onClickSortTypeRelease"}, "010 -x-x-"},
        {"descending", {"onClickSortOrderAsc", "onClickSortOrderDesc"}, "000 -xx--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Popup* popup = opened(defaults());
        ASSERT_NE(popup, nullptr);
        // No frames run between the presses or before the state is read, so the setting and its
        // marks have to change within the press itself.
        for (const char* selector : c.presses)
            testsupport::pressSelector(popup, selector);
        EXPECT_EQ(state(popup), c.state);
        // Takes this case's popup out of the scene, so that the next case starts from the defaults
        // with no earlier popup still beside it.
        popup->removeFromParent();
    }
}

TEST_F(PrinceNewStorySearchTypePopupTest, APressOutsideTheButtonOrWhileOpeningChangesNothing) {
    Popup* popup = Popup::createFromFile(&host, defaults());
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    // No frame has run since open(), so the popup is still opening although the press itself is a
    // valid one.
    testsupport::pressSelector(popup, "onClickFilterEvolutionLevel", PartsBase::kTouchUpInside);
    EXPECT_EQ(testsupport::TestAccess::currentParameterOf(*popup).conditionType, 0) << "still opening";
    frames(20);
    // The popup is open by now and the button is the same, which leaves the event as the sole
    // reason to ignore the press: the finger was lifted outside the button.
    testsupport::pressSelector(popup, "onClickFilterEvolutionLevel", PartsBase::kTouchUpOutside);
    EXPECT_EQ(testsupport::TestAccess::currentParameterOf(*popup).conditionType, 0);
}

TEST_F(PrinceNewStorySearchTypePopupTest, TheEventLabelIsShortenedAfterNineCharacters) {
    struct Case {
        const char* label;
        const char* shown;
    };
    // The two labels sit on either side of the limit. Ten letters keep the first nine and gain a
    // single "…" character; nine letters are shown as they are, since nothing was cut.
    const Case cases[] = {{"abcdefghij", "abcdefghi…"}, {"abcdefghi", "abcdefghi"}};
    for (const Case& c : cases) {
        CardStorySearchParameter p = defaults();
        p.eventCondition.label = c.label;
        Popup* popup = opened(p);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getText("labelFilterEvent"), c.shown);
        EXPECT_EQ(testsupport::TestAccess::currentParameterOf(*popup).eventCondition.label, c.label)
            << "the setting keeps it whole";
        popup->removeFromParent();
    }
}

TEST_F(PrinceNewStorySearchTypePopupTest, ResetOnlyChangesThePopupAndOkHandsTheSettingOverOnce) {
    CardStorySearchParameter p = defaults();
    p.princeCondition.label = "Prince A";
    // Together with the prince label, these values differ from the defaults in every part checked
    // below, so reset has something to undo in each: the digits go from 121 to 000.
    p.sortType = 2;
    p.conditionType = 1;
    p.descendOrder = 1;
    Popup* popup = opened(p);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getText("labelFilterPrince"), "Prince A");
    testsupport::pressSelector(popup, "onClickReset", PartsBase::kTouchUpInside);
    EXPECT_EQ(popup->getText("labelFilterPrince"), "王子名");
    EXPECT_EQ(state(popup), "000 -xx--");
    EXPECT_TRUE(host.applied.empty()) << "reset applies nothing";

    // The second press follows with no frame between, while the popup is still in the scene. The
    // first press has to block further input at once, or `applied` would hold two settings.
    testsupport::pressSelector(popup, "onClickOk", PartsBase::kTouchUpInside);
    testsupport::pressSelector(popup, "onClickOk", PartsBase::kTouchUpInside);
    ASSERT_EQ(host.applied.size(), 1u) << "closing takes no second press";
    // The host receives the setting as reset left it, not the "Prince A" and sort type 2 that the
    // popup was opened with.
    EXPECT_EQ(host.applied[0].princeCondition.label, "王子名");
    EXPECT_EQ(host.applied[0].sortType, 0);
    // Closing removes the popup from its parent, which may drop the last other reference. This one
    // keeps the object alive so that getParent() can still be read after the frames.
    const engine::RefPtr<Popup> keep(popup);
    frames(20);
    EXPECT_EQ(popup->getParent(), nullptr) << "gone after its close";
}

TEST_F(PrinceNewStorySearchTypePopupTest, TheBackKeyAndATouchOutsideCloseWithoutApplying) {
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "back key");
        Popup* popup = opened(defaults());
        ASSERT_NE(popup, nullptr);
        // Changes the condition first, so that closing has an unsaved edit to throw away.
        testsupport::pressSelector(popup, "onClickFilterLastStory", PartsBase::kTouchUpInside);
        if (outside)
            popup->onTouchedOutOfFrame();
        else
            popup->onKeyBackClicked(nullptr);
        const engine::RefPtr<Popup> keep(popup);
        frames(20);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
    // The host is shared by both rounds, so this one check after the loop covers the back key and
    // the outside touch alike.
    EXPECT_TRUE(host.applied.empty());
}

// With nothing to list and no layer to say so, the press changes nothing: the popup still
// hears the back key.
TEST_F(PrinceNewStorySearchTypePopupTest, ANameListWithNothingToChooseLeavesThePopupListening) {
    Popup* popup = opened(defaults());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->createTextSearchPopup(Popup::TEXT_SEARCH_PRINCE), nullptr);
    const engine::RefPtr<Popup> keep(popup);
    // The key goes through the engine's input rather than straight to onKeyBackClicked, so this
    // also shows that the popup is still registered for it.
    engine::input::keyBack();
    frames(20);
    EXPECT_EQ(popup->getParent(), nullptr) << "the back key closes it";
}

// With nothing to list the screen says so; the popup hears nothing under the message, and its
// button gives the popup its input back.
TEST_F(PrinceNewStorySearchTypePopupTest, ANameListWithNothingToChooseSaysSoOverThePausedPopup) {
    auto* core = PelmoraCoreLayer::create();
    ASSERT_NE(core, nullptr);
    scene->addChild(core);
    // Set before the popup is opened. With a core layer the empty list leads to a message there;
    // without one, as in the test above, the call just returns null.
    host.core = core;
    Popup* popup = opened(defaults());
    ASSERT_NE(popup, nullptr);
    const engine::RefPtr<Popup> keep(popup);
    testsupport::pressSelector(popup, "onClickFilterPrince", PartsBase::kTouchUpInside);
    PelmoraPopupBase* message = core->getCurrentPopup();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getTexts(), (std::vector<std::string>{cnlang::lang("02805"), cnlang::lang("02806")}));
    EXPECT_EQ(message->getButtonLabels(), (std::vector<std::string>{cnlang::lang("10001")}));
    frames(30);
    // Makes sure the message is fully open before the back key is sent, so the key meets the
    // message and not its opening animation.
    ASSERT_TRUE(message->isOpen());
    engine::input::keyBack();
    frames(30);
    EXPECT_NE(popup->getParent(), nullptr) << "the popup does not hear it";
    // The back key may or may not have closed the message already, so the current popup is asked
    // for again instead of using `message`, which could be gone by now.
    if (core->getCurrentPopup()) core->getCurrentPopup()->pressButton(0);
    frames(30);
    engine::input::keyBack();
    frames(20);
    EXPECT_EQ(popup->getParent(), nullptr) << "the back key reaches the popup again";
    // The scene owns the layer and the host holds a plain pointer to it, so the pointer is dropped
    // before the scene goes.
    host.core = nullptr;
}

// The prince-name list's answer goes into the prince filter alone: a chosen name is taken, no
// choice is the default again; the voice actor filter and the sort stay as they were.
TEST_F(PrinceNewStorySearchTypePopupTest, TheNameListsAnswerChangesOnlyThePrinceFilter) {
    // The master row carries the name and the status entry just the card id; the list needs both
    // to show "Alto" and "Bell".
    for (auto [id, name] : {std::pair{10, "Alto"}, std::pair{11, "Bell"}}) {
        MCard card;
        card.cardId = id;
        card.name = name;
        card.kanaName = name;
        MCardDao::updateEntity(card);
        TUserCardStoryStatusInfo entry(0, 0, 0);
        entry.cardId = id;
        host.entries.push_back(entry);
    }
    CardStorySearchParameter start = defaults();
    // This label and the sort type differ from the defaults, so an answer that reset the whole
    // setting, and not just the prince filter, would be noticed.
    start.actorCondition.label = "Some voice";
    start.sortType = 2;
    Popup* popup = opened(start);
    ASSERT_NE(popup, nullptr);
    // The chosen round comes first on purpose: the second then starts from "Bell" and has to turn
    // it back into the default. The other way round, the default would be there without any
    // change.
    for (bool choose : {true, false}) {
        SCOPED_TRACE(choose ? "Bell chosen" : "nothing chosen");
        auto* names =
            dynamic_cast<PrinceNameSearchPopup*>(popup->createTextSearchPopup(Popup::TEXT_SEARCH_PRINCE));
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->getName(), PrinceNameSearchPopup::kNodeName);
        scene->addChild(names);
        frames(2);
        ASSERT_EQ(testsupport::TestAccess::dispNameListOf(*names),
                  (std::vector<std::string>{"Alto", "Bell"}));
        if (choose) {
            engine::TableView* table = names->getTableView();
            ASSERT_NE(table, nullptr);
            // Rows count from 0, so cell 1 is "Bell" in the list checked above.
            names->tableCellTouched(table, table->cellAtIndex(1));
        } else {
            names->invokeButtonEvent("_btnReset");
        }
        names->invokeButtonEvent("_btnOk");
        // Read right after OK, before any frame, so the answer must arrive during the press and
        // not when the list has finished closing.
        const CardStorySearchParameter now = testsupport::TestAccess::currentParameterOf(*popup);
        EXPECT_EQ(now.princeCondition.label, choose ? "Bell" : "王子名");
        EXPECT_EQ(now.actorCondition.label, "Some voice");
        EXPECT_EQ(now.sortType, 2);
        frames(20);
    }
}

} // namespace
