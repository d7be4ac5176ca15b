/*
 * Builds label buttons on two stock images that the fixture puts in the texture cache under their
 * file names. The images differ in size, so the size of a button's state images tells which one
 * isDefault selected. Each button is then checked for its images, its label and its press
 * callback, and creation is tried once more with the cache emptied.
 */
#include "Classes/zelklib/widget/LabelButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"

namespace {

class LabelButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The two stock images, of different sizes so that the choice shows.
        image("pop_default_btn.png", 4, 2);
        image("pop_regular_btn.png", 6, 3);
    }
    static void image(const std::string& key, int w, int h) {
        // Four bytes per pixel, all 0xFF, make an opaque white image; 4 x 2 needs 32 bytes.
        std::string rgba(static_cast<std::size_t>(w * h * 4), '\xff');
        engine::Image picture;
        // A failed ASSERT leaves only this helper, so SetUp still goes on to its next step.
        ASSERT_TRUE(picture.initWithRawData(reinterpret_cast<const unsigned char*>(rgba.data()), w, h));
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(&picture, key), nullptr);
    }
};

// The image follows isDefault and stands in every state; the text is centred on it at size
// 28; a press reaches the callback with the button.
TEST_F(LabelButtonTest, TheStockImageInEveryStateWithTheTextCentred) {
    const struct {
        bool isDefault;
        float width, height;
    } cases[] = {{true, 4, 2}, {false, 6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isDefault);
        engine::Ref* pressed = nullptr;
        LabelButton* button = LabelButton::create("OK", c.isDefault, nullptr,
                                                  [&pressed](engine::Ref* sender) { pressed = sender; });
        ASSERT_NE(button, nullptr);
        for (engine::Node* state :
             {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(state->getContentSize(), engine::Size(c.width, c.height));
        }
        // Equal sizes do not show that the states have nodes of their own, so the pointers are
        // compared too.
        EXPECT_NE(button->getNormalImage(), button->getSelectedImage());
        engine::Label* label = button->getLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "OK");
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), 28);
        EXPECT_EQ(label->getDimensions(), engine::Size(c.width, c.height));
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
        EXPECT_EQ(label->getPosition(), engine::Vec2(c.width / 2, c.height / 2));
        button->activate();
        EXPECT_EQ(pressed, button);
    }
}

TEST_F(LabelButtonTest, NoButtonWithoutItsImage) {
    // The fixture has already cached both images, so they must be removed before the lookup can
    // fail.
    engine::TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(LabelButton::create("OK", true, nullptr, nullptr), nullptr);
}

} // namespace
