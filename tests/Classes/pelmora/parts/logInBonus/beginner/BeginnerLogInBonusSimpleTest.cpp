// The simple beginner bonus: its popup is forgotten once it closes, and a popup that outlives
// the part neither reaches the part nor runs the screen's action.
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonusSimple.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionInstant.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Drives the part together with the popup it opens, which is a child of the scene and not of the
// part, so that either can leave first. The show helper puts a filled part on the scene,
// TestAccess gives the popup the part holds, and settle runs frames until that popup reaches a
// wanted state. What the popup did is read from a counter raised by the part's callback. The tests
// keep the popup in a RefPtr, since they look at it after it has left the scene.
class BeginnerLogInBonusSimpleTest : public AppLayoutPartsFixture {
protected:
    // The info and the callback are set before addChild, because entering the scene is what opens
    // the popup; callers read it straight after this returns. The callback keeps the raw pointer,
    // so the counter must outlive the part.
    BeginnerLogInBonusSimple* show(int* actions) {
        auto* part = engine::createAutoreleased<BeginnerLogInBonusSimple>();
        LogInBonusInfo info;
        info.beginner.isExist = true;
        info.beginner.totalLoginCount = 11;
        part->setLogInBonusInfo(info);
        part->setCallback(engine::CallFunc::create([actions] { ++*actions; }));
        scene->addChild(part);
        return part;
    }
    // The state is tested before each frame, so a popup already there costs none. After at most
    // 300 frames the state is read once more, so arriving on the very last frame still counts.
    bool settle(PelmoraPopupBase* popup, int state) {
        for (int i = 0; i < 300 && popup->getState() != state; ++i)
            frames(1);
        return popup->getState() == state;
    }
};

TEST_F(BeginnerLogInBonusSimpleTest, TheClosedPopupIsForgottenAndOneThatOutlivesThePartRunsNothing) {
    struct Case {
        const char* name;
        bool partGoesFirst;
    } cases[] = {{"part stays", false}, {"part removed while the popup is open", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int actions = 0;
        BeginnerLogInBonusSimple* part = show(&actions);
        engine::RefPtr<PelmoraPopupBase> popup = testsupport::TestAccess::heldPopupOf(*part);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getParent(), scene) << "on the screen, beside the part";
        ASSERT_TRUE(settle(popup.get(), PelmoraPopupBase::kOpen));
        // From here on a removed part may be gone, so its pointer must not be used again; the
        // later steps that touch it run only when the part stayed.
        if (c.partGoesFirst) {
            part->removeFromParentAndCleanup(true);
            frames(1);
        }
        popup->pressButton(0);
        frames(2);
        // The press is the same in both rows: with the part in place it runs the action once, with
        // the part removed the count stays 0.
        EXPECT_EQ(actions, c.partGoesFirst ? 0 : 1);
        popup->close();
        ASSERT_TRUE(settle(popup.get(), PelmoraPopupBase::kClosed));
        frames(2);
        EXPECT_EQ(popup->getParent(), nullptr);
        if (!c.partGoesFirst) {
            EXPECT_EQ(testsupport::TestAccess::heldPopupOf(*part), nullptr);
            part->removeFromParentAndCleanup(true);
        }
    }
}

// Entering again while the popup is up keeps the one popup, whose button runs the action once.
TEST_F(BeginnerLogInBonusSimpleTest, EnteringAgainKeepsTheOnePopup) {
    int actions = 0;
    BeginnerLogInBonusSimple* part = show(&actions);
    // Holds the part during the moment it has no parent, when the scene's own reference has ended.
    engine::RefPtr<BeginnerLogInBonusSimple> keep(part);
    engine::RefPtr<PelmoraPopupBase> popup = testsupport::TestAccess::heldPopupOf(*part);
    ASSERT_TRUE(popup);
    part->removeFromParentAndCleanup(false);
    scene->addChild(part);
    frames(1);
    int popups = 0;
    // The popup is a sibling of the part, so a second one would turn up here by name even if the
    // part held only the latest.
    for (engine::Node* child : scene->getChildren())
        popups += child->getName() == BeginnerLogInBonusSimple::kPopupName ? 1 : 0;
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(testsupport::TestAccess::heldPopupOf(*part), popup.get());
    ASSERT_TRUE(settle(popup.get(), PelmoraPopupBase::kOpen));
    popup->pressButton(0);
    frames(2);
    EXPECT_EQ(actions, 1);
    part->removeFromParentAndCleanup(true);
    popup->removeFromParentAndCleanup(true);
}

// A part entered with no parent has nowhere to show its popup.
TEST_F(BeginnerLogInBonusSimpleTest, NoParentNoPopup) {
    engine::RefPtr<BeginnerLogInBonusSimple> part(engine::createAutoreleased<BeginnerLogInBonusSimple>());
    // Without a scene nothing enters the part, so the test calls onEnter itself and pairs it with
    // onExit below.
    part->onEnter();
    EXPECT_EQ(testsupport::TestAccess::heldPopupOf(*part), nullptr);
    part->onExit();
}

} // namespace
