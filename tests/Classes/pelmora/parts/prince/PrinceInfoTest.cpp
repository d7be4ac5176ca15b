// The gacha choice's prince block read from its layout: its bound members, the texts and
// stars of a prince, the "new" mark for one the player has not met, the info button, and
// a member of the wrong kind that is logged and left empty.
#include "Classes/pelmora/parts/prince/PrinceInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/LayoutMemberNodes.h"

namespace {

// Reads the prince block from its layout and fills it with card 42, first as a prince not yet met
// and then as a met one. Other tests tap the info button through the engine's input and call the
// binding methods by hand with wrong members. The account set in SetUp matches the book row added
// later, and the book table is emptied before and after each test because it is shared.
class PrinceInfoTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        PlatformUtils::set64AccoutId("100001");
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        // Rarity 5 and attribute 4 are what the star and attribute picture checks rest on.
        iconstest::card(42, 5, 4);
    }
    void TearDown() override {
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::set64AccoutId("");
        PrincePartsFixture::TearDown();
    }
};

TEST_F(PrinceInfoTest, FillsAPrinceAndMarksOneNotMetYet) {
    PrinceInfo* info = PrinceInfo::createFromFile();
    ASSERT_NE(info, nullptr);
    scene->addChild(info);
    const testsupport::LayoutMemberNodes members(info, PrinceInfo::kLayout);
    ASSERT_NE(dynamic_cast<engine::Sprite*>(members.node("img_attr")), nullptr);
    ASSERT_NE(info->getNameLabel(), nullptr);
    ASSERT_NE(members.label("short_detail"), nullptr);
    ASSERT_NE(info->getRarityStars(), nullptr);
    ASSERT_NE(dynamic_cast<engine::Sprite*>(members.node("new_icon")), nullptr);
    // The unmet pass has to run first, because the book row added in the second pass stays until
    // TearDown. The same block is filled again, so the mark must also disappear from one that
    // already showed it.
    for (bool met : {false, true}) {
        SCOPED_TRACE(met);
        if (met) {
            TUserCardBook book;
            book.accountId = 100001;
            book.cardId = 42;
            TUserCardBookDao::updateEntity(book);
        }
        info->setupPrinceInfo(42);
        EXPECT_EQ(info->getCardId(), 42);
        EXPECT_EQ(info->getNameLabel()->getString(), "Prince 42");
        EXPECT_EQ(members.text("short_detail"), "the 42");
        EXPECT_EQ(members.shown("new_icon"), !met);
        auto d = dump();
        EXPECT_EQ(d.image("img_attr"), "images/ui/ico_property_00003.png"); // attribute 4, kind 1
        // Stars count from 0, so rarity 5 lights indexes 0 to 4 and leaves index 5 dark.
        EXPECT_TRUE(info->getRarityStars()->getStar(4)->isVisible());
        EXPECT_FALSE(info->getRarityStars()->getStar(5)->isVisible());
    }
}

TEST_F(PrinceInfoTest, TheInfoButtonRunsTheLatestCallback) {
    PrinceInfo* info = PrinceInfo::createFromFile();
    ASSERT_NE(info, nullptr);
    scene->addChild(info);
    info->onClickedInfoButton(nullptr, 32); // none set yet: nothing
    std::string log;
    info->setCallbackInfoButton([&log] { log += "a"; });
    // Setting a callback replaces the earlier one; if both were kept, the log would read "ab".
    info->setCallbackInfoButton([&log] { log += "b"; });
    // A real tap also proves that the layout binds the button to the handler. The position depends
    // on the layout, so moving the button there means changing it here.
    engine::input::tap(250, 20); // the layout's info button
    EXPECT_EQ(log, "b");
}

TEST_F(PrinceInfoTest, AMemberOfTheWrongKindIsLoggedAndLeftEmpty) {
    PrinceInfo* info = PrinceInfo::create();
    LogLines asserts(kMemberAssertion);
    auto* notALabel = engine::Sprite::create();
    // True means the name was recognised, not that the node was accepted: the label stays null and
    // one assertion line is logged.
    EXPECT_TRUE(info->onAssignCCBMemberVariable(info, "name", notALabel));
    EXPECT_EQ(info->getNameLabel(), nullptr);
    EXPECT_EQ(asserts.lines().size(), 1u);
    EXPECT_NE(asserts.lines().front().find("Classes/pelmora/parts/prince/PrinceInfo"), std::string::npos);
    // An unknown name, or a known name with another target, is refused with false.
    EXPECT_FALSE(info->onAssignCCBMemberVariable(info, "other", notALabel));
    EXPECT_FALSE(info->onAssignCCBMemberVariable(scene, "name", notALabel)); // not its own member
    // Selectors follow the same rule: both the target and the name must match, or null comes back.
    EXPECT_EQ(info->onResolveCCBCCControlSelector(scene, "onClickedInfoButton"), nullptr);
    EXPECT_EQ(info->onResolveCCBCCControlSelector(info, "other"), nullptr);
    EXPECT_NE(info->onResolveCCBCCControlSelector(info, "onClickedInfoButton"), nullptr);
}

} // namespace
