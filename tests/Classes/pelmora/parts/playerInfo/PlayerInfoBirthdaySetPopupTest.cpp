// The birthday popup's month and day edit boxes forget it as it goes.
#include "Classes/pelmora/parts/playerInfo/PlayerInfoBirthdaySetPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LayoutMemberNodes.h"

namespace {

// Fixture that points the file search at the source tree, so that the popup is built from the real
// layout rather than from a stub.
class PlayerInfoBirthdaySetPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without PELMORA_SOURCE_DIR the path becomes ./resources/, which is found only when the
        // test runs from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
};

// Someone still holds an edit box after its popup is gone: its keyboard events reach nobody.
TEST_F(PlayerInfoBirthdaySetPopupTest, AnEditBoxThatOutlivesItsPopupCallsNothing) {
    struct Case {
        const char* name;
        // Finds the box by its layout member name, so one test body serves both the month and the
        // day box.
        std::function<engine::EditBox*(PlayerInfoBirthdaySetPopup*)> box;
    };
    const Case cases[] = {
        {"month",
         [](PlayerInfoBirthdaySetPopup* p) {
             return testsupport::memberOf<engine::EditBox>(p, PlayerInfoBirthdaySetPopup::kLayout,
                                                           "_monthEdit");
         }},
        {"day",
         [](PlayerInfoBirthdaySetPopup* p) {
             return testsupport::memberOf<engine::EditBox>(p, PlayerInfoBirthdaySetPopup::kLayout,
                                                           "_dayEdit");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoBirthdaySetPopup* popup = PlayerInfoBirthdaySetPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        popup->open();
        scene->addChild(popup, PlayerInfoBirthdaySetPopup::kTopZOrder);
        seconds(0.5f);
        // This reference keeps the box alive once the popup lets go of it; a raw pointer could
        // dangle after removeFromParent.
        engine::RefPtr<engine::EditBox> box(c.box(popup));
        ASSERT_NE(box.get(), nullptr);
        EXPECT_NE(box->getDelegate(), nullptr);
        popup->removeFromParent();
        seconds(0.1f);
        // Asserted rather than expected: with a delegate still set, the typing and return below
        // would call into a popup that is gone.
        ASSERT_EQ(box->getDelegate(), nullptr);
        box->simulateTyping("1");
        box->simulateReturn();
    }
}

} // namespace
