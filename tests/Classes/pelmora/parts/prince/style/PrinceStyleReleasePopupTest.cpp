// The style release popup: the single layout for one id, the double one for two, a third
// id overwriting the second slot, the names of evolved forms and of other styles, and the
// announcement through the card rules that empties the waiting list.
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "tests/Classes/pelmora/parts/prince/style/StyleFixture.h"

namespace {

using namespace styletest;

// Stands on card rows seeded for each test: 100 evolves into 10100, so 10100 is the evolved form,
// while 500 and 501 have no evolution row and are expected under the name that otherName() builds.
class PrinceStyleReleasePopupTest : public StyleFixture {
protected:
    void SetUp() override {
        StyleFixture::SetUp();
        iconstest::card(100, 3);
        iconstest::card(10100, 4);
        iconstest::card(500, 3);
        iconstest::card(501, 3);
        evolution(100, 1, 10100);
    }
    // The hook is static and ConfigScenario is a shared instance, so a hook or waiting ids left in
    // place would carry over into the next test.
    void TearDown() override {
        ConfigScenario::destroyInstance();
        CardStyleLogic::setStyleReleasePopupHook(nullptr);
        StyleFixture::TearDown();
    }
    // Each call adds a fresh popup to the scene, with its backgrounds not yet moved. A failed
    // creation comes back as null for the caller to assert on.
    PrinceStyleReleasePopup* popup() {
        PrinceStyleReleasePopup* p = PrinceStyleReleasePopup::createPopup();
        if (p) scene->addChild(p);
        return p;
    }
    // Formats the expected name from the same language text, so the tests do not depend on its
    // wording.
    static std::string otherName(std::int64_t id) {
        return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02384"),
                                     MCardDao::selectById(id).name);
    }
};

TEST_F(PrinceStyleReleasePopupTest, OneTwoOrThreeIdsFillTheirSlots) {
    {
        SCOPED_TRACE("one evolved form");
        PrinceStyleReleasePopup* p = popup();
        ASSERT_NE(p, nullptr);
        // Read before setDispData(), which shifts the background by half its own size: one of 200
        // by 100 at (300, 400) would end at (200, 350).
        const engine::Vec2 before = p->getNodePosition("_imgStyleBackground");
        p->setDispData({10100});
        EXPECT_TRUE(p->getNodeVisible("node_singleStyle"));
        EXPECT_FALSE(p->getNodeVisible("node_doubleStyle"));
        EXPECT_EQ(p->getText("txt_name"), "『Prince 10100』");
        const engine::Size size = p->getNodeContentSize("_imgStyleBackground");
        EXPECT_EQ(p->getNodePosition("_imgStyleBackground"),
                  engine::Vec2(before.x - size.width / 2, before.y - size.height / 2));
    }
    {
        SCOPED_TRACE("two");
        PrinceStyleReleasePopup* p = popup();
        p->setDispData({500, 10100});
        EXPECT_FALSE(p->getNodeVisible("node_singleStyle"));
        EXPECT_TRUE(p->getNodeVisible("node_doubleStyle"));
        EXPECT_EQ(p->getText("txt_name_1"), otherName(500));
        EXPECT_EQ(p->getText("txt_name_2"), "『Prince 10100』");
    }
    {
        SCOPED_TRACE("three: the last stays in slot 2, its background moved once");
        PrinceStyleReleasePopup* p = popup();
        // Slot 2 is written twice here, first for 10100 and then for 501. A shift made on each
        // write would move the background by its whole size instead of half.
        const engine::Vec2 before = p->getNodePosition("_imgStyleBackground_2");
        const engine::Size size = p->getNodeContentSize("_imgStyleBackground_2");
        p->setDispData({500, 10100, 501});
        EXPECT_EQ(p->getText("txt_name_1"), otherName(500));
        EXPECT_EQ(p->getText("txt_name_2"), otherName(501));
        EXPECT_EQ(p->getNodePosition("_imgStyleBackground_2"),
                  engine::Vec2(before.x - size.width / 2, before.y - size.height / 2));
    }
    {
        SCOPED_TRACE("none changes nothing");
        PrinceStyleReleasePopup* p = popup();
        // A fresh popup already shows the single layout with an empty name, and an empty list has
        // to leave it that way.
        p->setDispData({});
        EXPECT_TRUE(p->getNodeVisible("node_singleStyle"));
        EXPECT_EQ(p->getText("txt_name"), "");
    }
}

TEST_F(PrinceStyleReleasePopupTest, TheCardRulesAnnounceEachReleaseOnce) {
    // CardStyleLogic reaches the popup only through this hook, so it is installed before the first
    // announcement.
    PrinceStyleReleasePopup::installStyleLogicHook();
    auto* layer = PelmoraCoreLayer::create();
    scene->addChild(layer);
    // Shared by all four announcement calls. It must end at 1, so the three calls that return
    // false may not run their callback.
    int closed = 0;
    EXPECT_FALSE(CardStyleLogic::showStyleReleasePopup(layer, [&] { ++closed; })) << "nothing waits";

    ConfigScenario::getInstance()->setReleasedStyleIds({500, 10100});
    // Without a layer the ids have to stay waiting, otherwise the next call would have nothing to
    // announce.
    EXPECT_FALSE(CardStyleLogic::showStyleReleasePopup(nullptr, [&] { ++closed; })) << "no layer";
    ASSERT_TRUE(CardStyleLogic::showStyleReleasePopup(layer, [&] { ++closed; }));
    // The list empties when the popup is shown, not when it closes, so the following call is
    // refused while the first popup is still open.
    EXPECT_TRUE(ConfigScenario::getInstance()->getReleasedStyleIds().empty());
    EXPECT_FALSE(CardStyleLogic::showStyleReleasePopup(layer, [&] { ++closed; })) << "already announced";

    auto* shown =
        dynamic_cast<PrinceStyleReleasePopup*>(layer->getChildByName(PrinceStyleReleasePopup::kNodeName));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), PrinceStyleReleasePopup::kZOrder);
    EXPECT_EQ(shown->getText("txt_name_2"), "『Prince 10100』");
    frames(30);
    shown->onClickedButton(nullptr, 0);
    // On this path the callback runs within the press itself, while the node leaves the layer only
    // in the frames after it.
    EXPECT_EQ(closed, 1);
    frames(30);
    EXPECT_EQ(layer->getChildByName(PrinceStyleReleasePopup::kNodeName), nullptr) << "removed once closed";
}

TEST_F(PrinceStyleReleasePopupTest, TheReadersPopupGoesOnOnceClosed) {
    auto* layer = PelmoraCoreLayer::create();
    scene->addChild(layer);
    int closed = 0;
    // With nothing waiting there is no popup and the callback stays silent. Had it run, the count
    // would already be 1 when the check after the press expects 0.
    EXPECT_EQ(PrinceStyleReleasePopup::openReleasedInReader(layer, [&] { ++closed; }), nullptr);
    ConfigScenario::getInstance()->setReleasedStyleIds({500});
    PrinceStyleReleasePopup* shown = PrinceStyleReleasePopup::openReleasedInReader(layer, [&] { ++closed; });
    ASSERT_NE(shown, nullptr);
    frames(30);
    shown->onClickedButton(nullptr, 0);
    // Unlike the announcement through the card rules, the reader's callback waits for the closing
    // to end, so it takes further frames to arrive.
    EXPECT_EQ(closed, 0) << "not before the popup has closed";
    frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(layer->getChildByName(PrinceStyleReleasePopup::kNodeName), nullptr);
}

} // namespace
