// The still announcements from their layouts: an answer is taken while the popup is open and
// never again once it closes, whichever button is pressed; the reward on the panel by its kind.
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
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

namespace {

// A picture of w x h in the texture cache under the reward's own path.
void cachePicture(int type, std::int64_t id, int w, int h) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4), 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h));
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(
                  &image, PelmoraResourceUtil::getObjectImagePath(type, id)),
              nullptr);
}

// The reward on both announcing popups: a prince, a style or a memory piece grows the panel by
// 10 and moves the decorations apart (the complete popup the other way), a style's label
// follows the bigger picture's corner, an item is not resized, and a picture that cannot be
// had leaves only the name and count.
TEST_F(EventPuzzleMissionPopupsTest, TheRewardGrowsThePanelForAPrinceAndItsLabelFollowsAStyle) {
    struct Case {
        const char* what;
        bool complete; // the puzzle-complete popup, else the new-still one
        int type;
        bool cached;
        bool grows;
        bool styleLabel;
    };
    const Case cases[] = {
        {"memory piece, new still", false, 16, true, true, false},
        {"memory piece, complete", true, 16, true, true, false},
        {"style, new still", false, 15, true, true, true},
        {"coins, complete", true, 5, true, false, false},
        {"style without its picture", false, 15, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventPuzzleMissionRewardDispPopup* popup = nullptr;
        EventPuzzleMissionNewStillPopup* still = nullptr;
        EventPuzzleMissionRewardPopup* done = nullptr;
        if (c.complete)
            popup = done = EventPuzzleMissionRewardPopup::createFromFile();
        else
            popup = still = EventPuzzleMissionNewStillPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        const engine::Size back = popup->getNodeContentSize("_imgBack");
        const float head = popup->getNodePositionY("node_head"),
                    bottom = popup->getNodePositionY("node_bottom");
        const float item = popup->getNodePositionY("_itemSprite");
        const engine::Vec2 label = popup->getNodePosition("imgLabStyle");
        const engine::Size slot = popup->getNodeContentSize("_itemSprite");
        const std::int64_t id = 4000 + c.type + (c.cached ? 0 : 500);
        if (c.cached)
            cachePicture(c.type, id, static_cast<int>(slot.width) + 20, static_cast<int>(slot.height) + 10);
        if (done)
            done->setDispData(true, c.type, id, 3);
        else
            still->setDispData(c.type, id, 3, false);
        const float grown = c.grows ? 10.f : 0.f, step = c.grows ? 5.f : 0.f;
        const float sign = c.complete ? -1.f : 1.f;
        EXPECT_FLOAT_EQ(popup->getNodeContentSize("_imgBack").height, back.height + grown);
        EXPECT_FLOAT_EQ(popup->getNodePositionY("node_head"), head + sign * step);
        EXPECT_FLOAT_EQ(popup->getNodePositionY("node_bottom"), bottom - sign * step);
        EXPECT_FLOAT_EQ(popup->getNodePositionY("_itemSprite"), item + step);
        EXPECT_EQ(popup->getNodeVisible("_itemSprite"), c.cached);
        EXPECT_EQ(popup->getNodeVisible("imgLabStyle"), c.styleLabel);
        if (c.styleLabel) {
            EXPECT_FLOAT_EQ(popup->getNodePosition("imgLabStyle").x, label.x - 10.f);
            EXPECT_FLOAT_EQ(popup->getNodePosition("imgLabStyle").y, label.y + step - 5.f);
        }
        EXPECT_EQ(popup->getText("_rewardItemLabel"),
                  PelmoraResourceUtil::createItemNameAndCountString(c.type, 3, id, "", false));
        const std::string lang = CCINIParserManager::getInstance()->getCNLang(c.complete ? "01872" : "01869");
        EXPECT_EQ(popup->getText("_titleLabel"), lang);
        popup->removeFromParent();
    }
}

} // namespace
