// The version selector: only the version on screen gets its page, the arrows never point past
// the list, a page swiped back to is not built again, and OK reports the version on screen.
#include "Classes/pelmora/parts/archive/prince/PrinceVersionSelectView.h"

#include <vector>

#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/Scene/archive/ArchiveTestRows.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Opens the selector in a recorded scene and works its arrows through their callbacks. Pages and
// version ids are not public and are read through TestAccess.
class PrinceVersionSelectViewTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void TearDown() override {
        // The view leaves the scene before the base class takes the scene down, and the pointer is
        // cleared because the view may be gone after that.
        if (view) view->removeFromParent();
        view = nullptr;
        RecordedScreenTest::TearDown();
    }
    void open(long id, bool isCard) {
        view = PrinceVersionSelectView::createFromFile();
        ASSERT_NE(view, nullptr);
        // The version list is set before the view enters the scene; the two frames afterwards let
        // the first page be built.
        view->setBaseCardId(id, isCard);
        addToScene(view);
        frames(2);
    }
    // A missing node counts as not shown, so EXPECT_FALSE(shown(...)) does not prove that the name
    // exists in the layout.
    bool shown(const char* name) {
        engine::Node* node = view->getObject(name);
        return node && node->isVisible();
    }
    // Runs the arrow's callback whether or not the arrow is visible, then gives the view two
    // frames to settle on the new version.
    void tap(const char* arrow) {
        auto* button = dynamic_cast<SwipeLeft*>(view->getObject(arrow));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->callback);
        button->callback(button);
        frames(2);
    }

    // Held by the scene, not by the fixture; null until open() has run.
    PrinceVersionSelectView* view = nullptr;
};

TEST_F(PrinceVersionSelectViewTest, OnlyTheVersionOnScreenIsBuiltAndTheArrowsStayInTheList) {
    archivetest::card(10001);
    archivetest::card(10011);
    // Gives three versions in this order: the main card 10001 at index 0, its alternative 10011 at
    // 1 and the style 900001 at 2. Opening with 10011 therefore starts in the middle, where both
    // arrows have somewhere to go.
    MAlternativeCard alternative;
    alternative.cardId = 10011;
    alternative.mainCardId = 10001;
    alternative.seqNo = 1;
    MAlternativeCardDao::updateEntity(alternative);
    MPrinceStyle style;
    style.princeStyleId = 900001;
    style.baseCardId = 10001;
    style.styleName = "outfit";
    MPrinceStyleDao::updateEntity(style);

    open(10011, true);
    EXPECT_EQ(view->getCurrentIndex(), 1);
    ASSERT_NE(testsupport::TestAccess::builtPageOf(*view, 1), nullptr);
    // Once its files are in, the prince stands on the page.
    ASSERT_TRUE(pumpUntil(
        [&] {
            engine::Node* body = testsupport::TestAccess::builtPageOf(*view, 1)->getObject("_nodePrinceBody");
            return body && body->getChildrenCount() == 1;
        },
        std::chrono::seconds(3)));
    // Neighbours stay unbuilt until they are swiped to, so their files are not loaded ahead.
    EXPECT_EQ(testsupport::TestAccess::builtPageOf(*view, 0), nullptr);
    EXPECT_EQ(testsupport::TestAccess::builtPageOf(*view, 2), nullptr);
    EXPECT_TRUE(shown("_leftButton"));
    EXPECT_TRUE(shown("_rightButton"));
    EXPECT_FALSE(shown("_imgStyle"));

    tap("_rightButton");
    EXPECT_EQ(view->getCurrentIndex(), 2);
    EXPECT_FALSE(shown("_rightButton"));
    EXPECT_TRUE(shown("_imgStyle"));
    // Kept for the comparison after going left and right again: the same address means the page
    // was not built anew.
    PrinceVersionSelectPage* page = testsupport::TestAccess::builtPageOf(*view, 2);
    ASSERT_NE(page, nullptr);

    tap("_leftButton");
    tap("_rightButton");
    EXPECT_EQ(testsupport::TestAccess::builtPageOf(*view, 2), page); // built once
    long chosen = 0;
    view->setCallbackOnClickedOk([&](long id) { chosen = id; });
    view->onClickedOk(nullptr, 0);
    // On a style the view reports the style's id, not that of its base card.
    EXPECT_EQ(chosen, 900001);
}

TEST_F(PrinceVersionSelectViewTest, APrinceOfOneVersionHasNoArrowsAndEmptyCallbacksDoNothing) {
    archivetest::card(10001);
    open(10001, true);
    EXPECT_EQ(testsupport::TestAccess::versionIdsOf(*view), (std::vector<long>{10001}));
    EXPECT_FALSE(shown("_leftButton"));
    EXPECT_FALSE(shown("_rightButton"));
    // No callback has been set. Calling an empty std::function throws, so the handlers have to
    // test for one first.
    view->onClickedOk(nullptr, 0);
    view->onClickedCancel(nullptr, 0);
}

// A version's picture is white when met or owned, else grey with why: an earlier form not met
// or a style not owned "01745", an evolved form not met "01744".
TEST_F(PrinceVersionSelectViewTest, AVersionNotMetIsGreyWithWhy) {
    // Only 10001 is met. 10002 is a plain card not met, and 10003 is the evolved form of 10001,
    // which is what earns it the other text.
    archivetest::card(10001);
    archivetest::met(10001);
    archivetest::card(10002);
    archivetest::card(10003);
    archivetest::evolution(10001, CharacterType::Sun, 10003);
    TUserPrinceStyle owned;
    // Ownership is per account, so the row carries the current one.
    owned.accountId = PlatformUtils::getAccountId<long long>();
    owned.princeStyleId = 900001;
    TUserPrinceStyleDao::updateEntity(owned);
    const struct {
        long id;
        bool grey;
        const char* why;
    } cases[] = {
        {10001, false, nullptr},  {10002, true, "01745"},  {10003, true, "01744"},
        {900001, false, nullptr}, {900002, true, "01745"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The page is loaded on its own, without the selector around it.
        auto* page =
            dynamic_cast<PrinceVersionSelectPage*>(PartsBase::loadUI(PrinceVersionSelectPage::kLayout));
        ASSERT_NE(page, nullptr);
        addToScene(page);
        page->setCardInfo(c.id);
        engine::Node* body = page->getObject("_nodePrinceBody");
        ASSERT_NE(body, nullptr);
        // The picture is added only once its files are in. Reading child 0 earlier would reach
        // into an empty list.
        ASSERT_TRUE(pumpUntil([&] { return body->getChildrenCount() == 1; }, std::chrono::seconds(3)));
        const engine::Color3B colour = body->getChildren().at(0)->getColor();
        EXPECT_EQ(colour == PartsBaseObj::_color3BGray, c.grey);
        EXPECT_EQ(page->getNodeVisible("_textNotMeet"), c.why != nullptr);
        if (c.why) {
            EXPECT_EQ(page->getText("_textNotMeet"), cnlang::lang(c.why));
        }
        page->removeFromParent();
    }
}

} // namespace
