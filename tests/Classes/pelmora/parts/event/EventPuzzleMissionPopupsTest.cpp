// The still announcements from their layouts: an answer is taken while the popup is open and
// never again once it closes, whichever button is pressed.
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class EventPuzzleMissionPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
};

TEST_F(EventPuzzleMissionPopupsTest, TheAddedStillAnswersOnceWhileItCloses) {
    struct Case {
        const char* name;
        bool okFirst;
    } cases[] = {{"ok, then both", true}, {"cancel, then both", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventPuzzleMissionChangeNewStillPopup* popup =
            EventPuzzleMissionChangeNewStillPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        int oks = 0, cancels = 0;
        // As the top screen does: each answer closes the popup.
        popup->setCallbackOnOk([&oks, popup] {
            ++oks;
            popup->close();
        });
        popup->setCallbackOnCancel([&cancels, popup] {
            ++cancels;
            popup->close();
        });
        scene->addChild(popup);
        popup->open();
        frames(30);
        if (c.okFirst)
            popup->onClickedOkButton(nullptr, 32);
        else
            popup->onClickedCancelButton(nullptr, 32);
        popup->onClickedOkButton(nullptr, 32);
        popup->onClickedCancelButton(nullptr, 32);
        EXPECT_EQ(oks + cancels, 1);
        EXPECT_EQ(oks, c.okFirst ? 1 : 0);
        frames(30);
    }
}

} // namespace
