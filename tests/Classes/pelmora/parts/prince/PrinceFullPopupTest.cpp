// The full picture popup's touches: a tap closes it and it leaves its parent once closed; a
// drag, a second finger and any input while it opens leave it open.
#include "Classes/pelmora/parts/prince/PrinceFullPopup.h"

#include <gtest/gtest.h>

#include "engine/events/Touch.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class PrinceFullPopupTest : public EngineFixture {
protected:
    PrinceFullPopup* openPopup() {
        PrinceFullPopup* popup = PrinceFullPopup::create();
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    static void touch(PrinceFullPopup* popup, int id, engine::Vec2 from, engine::Vec2 to) {
        engine::Touch t;
        t.setTouchInfo(id, from);
        popup->onTouchBegan(&t, nullptr);
        t.setTouchInfo(id, to);
        popup->onTouchEnded(&t, nullptr);
    }
};

TEST_F(PrinceFullPopupTest, ATapClosesItButADragOrASecondFingerDoesNot) {
    const struct {
        const char* name;
        int finger;
        float moved;
        bool closes;
    } cases[] = {{"a tap", 0, 5, true}, {"a drag", 0, 10, false}, {"a second finger", 1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<PrinceFullPopup> popup(openPopup());
        ASSERT_TRUE(popup);
        touch(popup.get(), 0, {100, 100}, {100, 100}); // while it opens: nothing
        popup->onKeyBackClicked(nullptr);
        EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kOpening);
        frames(30);
        ASSERT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
        touch(popup.get(), c.finger, {100, 100}, {100 + c.moved, 100});
        frames(30);
        EXPECT_EQ(popup->getParent() == nullptr, c.closes);
        if (popup->getParent()) popup->removeFromParent();
    }
}

} // namespace
