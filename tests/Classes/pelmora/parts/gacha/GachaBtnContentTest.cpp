// The one-button content from its layout: a release on "btn_content", inside or outside, calls
// the owner back; nothing else does, and without a callback a release does nothing more.
#include <gtest/gtest.h>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

class GachaBtnContentTest : public GachaFixture {
protected:
    // The loader is registered before the layout is loaded, otherwise the cast could not find a
    // GachaBtnContent. A failed assertion here makes gtest skip the test body, so the test may use
    // both pointers without checking them.
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaBtnContent", BaseNodeLoader<GachaBtnContent>::loader());
        content = dynamic_cast<GachaBtnContent*>(PartsBase::loadUI(GachaBtnContent::kLayout));
        ASSERT_NE(content, nullptr);
        scene->addChild(content);
        button = dynamic_cast<engine::ControlButton*>(content->getObject("btn_content"));
        ASSERT_NE(button, nullptr);
    }
    // Plain pointers: the content is used as a child of the scene, and the button as a part of
    // that content.
    GachaBtnContent* content = nullptr;
    engine::ControlButton* button = nullptr;
};

TEST_F(GachaBtnContentTest, OnlyAReleaseOnTheButtonCallsTheOwner) {
    int calls = 0;
    content->setCallbackContent([&calls] { ++calls; });
    ASSERT_TRUE(content->getCallbackContent());
    // A genuine button under another name, which shows that the sender's type is not enough and
    // that the name has to match too.
    engine::ControlButton* other = engine::ControlButton::create();
    other->setName("btn_other");
    // Each rejected row breaks one condition: the event, the button's name, the sender's type or
    // its presence. The content itself serves as a sender that is a valid object but no button.
    struct Case {
        const char* what;
        engine::Ref* sender;
        unsigned int event;
        int calls;
    } cases[] = {
        {"released inside", button, PartsBase::kTouchUpInside, 1},
        {"released outside", button, PartsBase::kTouchUpOutside, 1},
        {"pressed down", button, 1, 0},
        {"another button", other, PartsBase::kTouchUpInside, 0},
        {"not a button", content, PartsBase::kTouchUpInside, 0},
        {"no sender", nullptr, PartsBase::kTouchUpInside, 0},
    };
    for (const Case& c : cases) {
        // Reset for each row, so the expected value is the effect of that single call and not a
        // running total.
        calls = 0;
        content->btnEvent(c.sender, c.event);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    // Without a callback a release is only heard.
    content->setCallbackContent(nullptr);
    // Goes through the button's name this time, and must cope with the callback having just been
    // cleared.
    content->invokeButtonEvent("btn_content");
    EXPECT_FALSE(content->getCallbackContent());
}

} // namespace
