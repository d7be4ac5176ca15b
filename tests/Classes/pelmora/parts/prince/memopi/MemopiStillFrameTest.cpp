// The framed still read from the game's layouts: the frame of each rarity, the picture
// fitted by its longer side with the corners following it, the cover of a piece not
// owned, the image button, and the full-screen still with the states it reports.
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/prince/memopi/MemopiPartsFixture.h"

namespace {

class MemopiStillFrameTest : public MemopiPartsFixture {
protected:
    // The piece's downloaded picture, as the memory-piece cache holds it.
    void picture(std::int64_t id, const char* fixture) {
        const std::string path = MemopiResourceManager::getInstance()->getMemopiImagePath(id);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::filesystem::copy_file(std::string(src ? src : ".") +
                                       "/tests/fixtures/Classes/parts/images/served/" + fixture,
                                   path, std::filesystem::copy_options::overwrite_existing);
    }
    MemopiStillFrame* frame(std::int64_t id, engine::Node* parent, bool notOwned) {
        MemopiStillFrame* f = MemopiStillFrame::create(static_cast<long>(id), parent, notOwned);
        if (f) {
            f->setPosition(160, 284);
            scene->addChild(f);
        }
        return f;
    }
};

TEST_F(MemopiStillFrameTest, TheFrameFollowsTheRarity) {
    // Without a picture the corners keep their layout size, which tells the frames apart.
    const struct {
        int rare;
        float corner;
    } cases[] = {{5, 38}, {4, 34}, {3, 30}, {1, 30}, {6, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rare);
        iconstest::piece(20 + c.rare, c.rare);
        MemopiStillFrame* f = frame(20 + c.rare, nullptr, false);
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->getNodeContentSizeWidth("img_lu"), c.corner);
        EXPECT_EQ(f->getImage(), nullptr);
        scene->removeAllChildren();
    }
}

TEST_F(MemopiStillFrameTest, APictureFillsTheAreasLongerSideAndTheCornersFollow) {
    const struct {
        const char* what;
        std::int64_t id;
        const char* fixture;
        bool notOwned;
        float width, height; // the picture as shown
        bool fitted, label;
        float labelY;
    } cases[] = {
        {"portrait, owned", 5, "mp_200x300.png", false, 220.f * 200 / 300, 220, true, false, 0},
        {"portrait, not owned", 5, "mp_200x300.png", true, 220.f * 200 / 300, 220, true, true, -40},
        // The fixtures have no landscape cover: uncovered, the frame at its layout size.
        {"landscape, not owned", 6, "mp_50x20.png", true, 220, 88, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        iconstest::piece(c.id, 5);
        picture(c.id, c.fixture);
        MemopiStillFrame* f = frame(c.id, nullptr, c.notOwned);
        ASSERT_NE(f, nullptr);
        engine::Sprite* image = f->getImage();
        ASSERT_NE(image, nullptr);
        EXPECT_NEAR(image->getContentSize().width * image->getScaleX(), c.width, 0.01);
        EXPECT_NEAR(image->getContentSize().height * image->getScaleY(), c.height, 0.01);
        EXPECT_NEAR(f->getNodeContentSizeWidth("img_lu"), c.fitted ? 38 - 80 + c.width / 2 : 38, 0.01);
        EXPECT_NEAR(f->getNodeContentSizeHeight("img_rd"), c.fitted ? 38 - 110 + c.height / 2 : 38, 0.01);
        engine::Label* label = nullptr;
        for (engine::Node* child : f->getObject("node_image")->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(child)) label = l;
        ASSERT_EQ(label != nullptr, c.label);
        if (label) {
            EXPECT_EQ(label->getString(), "Not yet yours");
            EXPECT_FLOAT_EQ(label->getPositionY(), c.labelY);
            EXPECT_EQ(f->getObject("node_image")->getChildrenCount(), 3u);
        }
        scene->removeAllChildren();
    }
}

TEST_F(MemopiStillFrameTest, APictureWithAZeroSideIsScaledByTheOtherSide) {
    const struct {
        const char* what;
        float width, height;
        float scale, corner; // "img_lu" width after fitting
    } cases[] = {
        {"no height", 40, 0, 220.f / 40, 38 - 80 + 220.f / 2},
        {"no width", 0, 44, 5, 38 - 80},
        {"empty", 0, 0, 1, 38}, // no finite scale: unscaled, the frame at its layout size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        iconstest::piece(30, 5);
        MemopiStillFrame* f = frame(30, nullptr, false);
        ASSERT_NE(f, nullptr);
        engine::Sprite* picture = engine::Sprite::create();
        picture->setContentSize(engine::Size(c.width, c.height));
        f->createImage(picture, false);
        EXPECT_EQ(f->getImage(), picture);
        EXPECT_FLOAT_EQ(picture->getScaleX(), c.scale);
        EXPECT_NEAR(f->getNodeContentSizeWidth("img_lu"), c.corner, 0.01);
        scene->removeAllChildren();
    }
}

TEST_F(MemopiStillFrameTest, TheImageButtonAnswersOnlyWithACallback) {
    iconstest::piece(5, 4);
    picture(5, "mp_200x300.png");
    MemopiStillFrame* f = frame(5, nullptr, false);
    ASSERT_NE(f, nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(f->getObject("btn_image"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    int touched = 0;
    f->setCallbackOnImageTouched([&] { ++touched; });
    EXPECT_TRUE(button->isEnabled());
    f->invokeButtonEvent("btn_image");
    EXPECT_EQ(touched, 1);
    // Nothing but a released button answers: a node of another kind or none does nothing.
    f->btnEvent(f->getObject("img_rd"), PartsBase::kTouchUpInside);
    f->btnEvent(nullptr, PartsBase::kTouchUpInside);
    f->btnEvent(static_cast<engine::ControlButton*>(nullptr));
    f->btnEvent(button, 1); // a touch down
    EXPECT_EQ(touched, 1);
    f->setCallbackOnImageTouched({});
    EXPECT_FALSE(button->isEnabled());
    f->invokeButtonEvent("btn_image");
    EXPECT_EQ(touched, 1);
    f->setFrameVisible(false);
    EXPECT_FALSE(f->isFrameVisible());
    EXPECT_FALSE(f->getNodeVisible("img_rd"));
}

TEST_F(MemopiStillFrameTest, TheFullScreenStillReportsEveryStateChange) {
    iconstest::piece(5, 4);
    picture(5, "mp_200x300.png");
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder, 10);
    MemopiStillFrame* f = frame(5, holder, false);
    ASSERT_NE(f, nullptr);
    std::vector<bool> full;
    std::vector<int> states;
    f->callbackOnFullScreenChanged = [&](bool b) { full.push_back(b); };
    f->callbackOnStillStateChanged = [&](MemopiStill::State s) { states.push_back(s); };
    int done = 0;
    f->transitionToFullScreen([&] { ++done; });
    seconds(0.5f);
    EXPECT_EQ(full, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(states, (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(done, 1);
    ASSERT_NE(f->getStill(), nullptr);
    EXPECT_TRUE(f->getStill()->isVisible());
    f->transitionToFullScreen({}); // already full: ignored

    f->transitionToNormal({});
    seconds(0.5f);
    EXPECT_EQ(states, (std::vector<int>{1, 4, 2, 3, 1}));
    EXPECT_FALSE(f->getStill()->isVisible());
    f->transitionToFullScreen({});
    seconds(0.5f);
    EXPECT_EQ(full, (std::vector<bool>{false, false, true, false, false, false, true})); // reused
    EXPECT_EQ(holder->getChildrenCount(), 1u);

    // A tap on the full-screen still gives the back cue and brings it back to normal.
    startSound();
    f->getStill()->callbackOnTap();
    seconds(0.5f);
    EXPECT_EQ(cues(), std::vector<std::string>{"11002"});
    EXPECT_EQ(states, (std::vector<int>{1, 4, 2, 3, 1, 4, 2, 3, 1}));
    EXPECT_FALSE(f->getStill()->isVisible());

    // A piece whose picture cannot be read has no still to show, even with a parent.
    iconstest::piece(31, 4);
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    MemopiStillFrame* blank = frame(31, other, false);
    ASSERT_NE(blank, nullptr);
    bool reported = false;
    blank->callbackOnStillStateChanged = [&](MemopiStill::State) { reported = true; };
    blank->transitionToFullScreen({});
    EXPECT_FALSE(reported);
    EXPECT_EQ(other->getChildrenCount(), 0u);

    // Without a still parent nothing happens.
    MemopiStillFrame* alone = frame(5, nullptr, false);
    ASSERT_NE(alone, nullptr);
    bool called = false;
    alone->callbackOnFullScreenChanged = [&](bool) { called = true; };
    alone->transitionToFullScreen({});
    EXPECT_FALSE(called);
    EXPECT_EQ(alone->getStill(), nullptr);
}

} // namespace
