// The campaign's paged information and talking prince from their layouts: the buttons of one
// page and of three, presses only while fully open, an image page over a title, the opening
// timeline of each kind of page; the prince's line with and without text, a card without a
// line valid now, a prince without a picture.
#include "Classes/pelmora/parts/cpPage/CampaingnTopInfoPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/parts/cpPage/CampaignTopPrince.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"

namespace {

// Drives the campaign's paged popup and its talking prince by calling their handlers directly,
// then reads back texts, visible nodes, button images and the running timeline. A popup is created
// from a list of pages, added to the scene, given its first page and then opened; only after the
// opening timeline has run do presses count. An entry with an image id is an image page, one
// without is a text page. The prince needs its picture created before a tap can make it speak, and
// its lines come from the shared campaign configuration, which is dropped after each test.
ConfigCampaign::CampaignTopInfo entry(const char* image, const char* title, const char* message) {
    ConfigCampaign::CampaignTopInfo info;
    info.imageId = image;
    info.title = title;
    info.message = message;
    return info;
}

class CampaingnTopInfoPopupTest : public presentpartstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        // The single page's button image is a picture of the fixtures.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = src ? src : ".";
        // This replaces the search paths, so it has to follow the base SetUp. The resources are
        // looked through before the fixtures.
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "/resources/", root + "/tests/fixtures/Classes/parts/"});
    }
    void TearDown() override {
        ConfigCampaign::destroyInstance();
        PartsTest::TearDown();
    }
    // Gives back a popup that is fully open: the 15 frames let the opening timeline end, and
    // without them a press would be ignored. A failed creation is passed on as null for the caller
    // to assert on.
    CampaingnTopInfoPopup* opened(const std::vector<ConfigCampaign::CampaignTopInfo>& entries) {
        CampaingnTopInfoPopup* popup = CampaingnTopInfoPopup::createPopup(entries);
        if (!popup) return nullptr;
        addToScene(popup);
        popup->firstPageDisp();
        popup->playOpenAnimation();
        frames(15);
        return popup;
    }
    // Lists the visible button nodes in a fixed order, parted by blanks. One comparison therefore
    // also proves that the others are hidden: "node_back_btn node_ok_btn" rules out the centre and
    // next buttons.
    static std::string buttons(CampaingnTopInfoPopup* p) {
        std::string shown;
        for (const char* n : {"node_btn_center", "node_back_btn", "node_next_btn", "node_ok_btn"})
            if (p->getNodeVisible(n)) shown += std::string(shown.empty() ? "" : " ") + n;
        return shown;
    }
    // The file the centre button wears in its normal state.
    static std::string centreImage(CampaingnTopInfoPopup* p) {
        auto* button = dynamic_cast<engine::ControlButton*>(p->getObject("btn_next_center"));
        engine::Scale9Sprite* background =
            button ? button->getBackgroundSpriteForState(engine::ControlButton::State::NORMAL) : nullptr;
        engine::Sprite* sprite = background ? background->getSprite() : nullptr;
        // A missing button, background or texture gives an empty string, which matches no image
        // name.
        if (!sprite || !sprite->getTexture()) return "";
        const std::string& path = sprite->getTexture()->getPath();
        // The texture's path begins with the search directory. Cutting at the last "images/" turns
        // root/resources/images/ui/b.png into images/ui/b.png, whatever directories the root
        // itself contains.
        const auto slash = path.rfind("images/");
        return slash == std::string::npos ? path : path.substr(slash);
    }
    // Asked only of a popup that was fully open before. If such a popup takes no more changes and
    // is not closed yet, it is on its way out.
    static bool closing(CampaingnTopInfoPopup* p) { return !p->canChangeState() && !p->isClosed(); }
};

TEST_F(CampaingnTopInfoPopupTest, OnePageClosesFromItsCentreButton) {
    int closed = 0;
    CampaingnTopInfoPopup* popup = opened({entry("", "News", "Hello")});
    ASSERT_NE(popup, nullptr);
    popup->setCallbackOnClosed([&] { ++closed; });
    EXPECT_EQ(buttons(popup), "node_btn_center");
    EXPECT_EQ(popup->getText("txt_next"), "OK");
    EXPECT_EQ(centreImage(popup), CampaingnTopInfoPopup::kSingleButtonImage);
    EXPECT_TRUE(popup->getNodeVisible("txt_title"));
    popup->onClickedBackButton(nullptr, 32); // only the sound
    EXPECT_TRUE(popup->canChangeState());
    EXPECT_EQ(popup->getText("txt_title"), "News");
    // With a single page there is nowhere to go on to, so the next handler closes the popup.
    popup->onClickedNextButton(nullptr, 32);
    EXPECT_TRUE(closing(popup));
    // The second press falls into the closing. The count of exactly one at the end shows that it
    // did not start another close.
    popup->onClickedNextButton(nullptr, 32); // closing: nothing
    frames(15);
    EXPECT_TRUE(popup->isClosed());
    EXPECT_EQ(closed, 1);
}

// The opening timeline follows the first page: an image page opens with "open_img", a text
// page with "open_txt".
TEST_F(CampaingnTopInfoPopupTest, TheOpeningTimelineFollowsTheFirstPage) {
    struct Case {
        const char* image;
        const char* timeline;
    } cases[] = {{"images/x.png", "open_img"}, {"", "open_txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        // Two pages are used because a single page would swap the centre button's image, and this
        // test also checks that the layout's image stays.
        CampaingnTopInfoPopup* popup =
            CampaingnTopInfoPopup::createPopup({entry(c.image, "Title", ""), entry("", "B", "")});
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        // Read before firstPageDisp(), the call after which the image could differ from the
        // layout's.
        const std::string layoutImage = centreImage(popup);
        popup->firstPageDisp();
        popup->playOpenAnimation();
        engine::LayoutAnimationManager* manager = popup->getAnimationManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->getRunningSequenceName(), nullptr);
        // No frame has run since the opening began, so the timeline's name can still be read.
        EXPECT_STREQ(manager->getRunningSequenceName(), c.timeline);
        EXPECT_EQ(centreImage(popup), layoutImage) << "several pages keep the layout's button";
        EXPECT_NE(centreImage(popup), CampaingnTopInfoPopup::kSingleButtonImage);
        // The popup leaves the scene and a frame passes, so the next case starts without it.
        popup->removeFromParent();
        frames(1);
    }
}

// Each position has its own buttons: the first page only the centre one, a middle page back and
// next, the last page back and OK. The ten frames after each step let the page change finish,
// since a press during it would not count.
TEST_F(CampaingnTopInfoPopupTest, ThreePagesWalkForwardAndBack) {
    CampaingnTopInfoPopup* popup =
        opened({entry("", "One", ""), entry("images/x.png", "Two", "b"), entry("", "Three", "c")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(buttons(popup), "node_btn_center");
    EXPECT_FALSE(popup->getNodeVisible("node_char")) << "no message";
    popup->onClickedNextButton(nullptr, 32);
    frames(10);
    EXPECT_EQ(buttons(popup), "node_back_btn node_next_btn");
    EXPECT_TRUE(popup->getNodeVisible("img_howtoplay"));
    EXPECT_FALSE(popup->getNodeVisible("txt_title")) << "an image page shows no title";
    EXPECT_EQ(popup->getText("txt_messege"), "b");
    popup->onClickedNextButton(nullptr, 32);
    frames(10);
    EXPECT_EQ(buttons(popup), "node_back_btn node_ok_btn");
    EXPECT_EQ(popup->getText("txt_title"), "Three");
    // From the third page this leads to the second, where next takes the place of OK again.
    popup->pressedBack();
    frames(10);
    EXPECT_EQ(buttons(popup), "node_back_btn node_next_btn") << "back on the second page";
    popup->onClickedNextButton(nullptr, 32);
    frames(10);
    // OK on the last page closes the popup, as the centre button does when there is one page.
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_TRUE(closing(popup));
}

TEST_F(CampaingnTopInfoPopupTest, APressDuringTheOpeningDoesNothing) {
    CampaingnTopInfoPopup* popup =
        CampaingnTopInfoPopup::createPopup({entry("", "A", ""), entry("", "B", "")});
    ASSERT_NE(popup, nullptr);
    addToScene(popup);
    popup->firstPageDisp();
    popup->playOpenAnimation();
    // No frame has run since the opening began, so the press must leave page "A" and its centre
    // button in place.
    popup->onClickedNextButton(nullptr, 32);
    EXPECT_EQ(popup->getText("txt_title"), "A");
    EXPECT_EQ(buttons(popup), "node_btn_center");
}

// The picture the part shows under "node_prince", or null.
EmotionalPrince* pictureOf(CampaignTopPrince* prince) {
    // A part without the node and a node without a picture both give null. The returned picture
    // still belongs to its parent.
    engine::Node* node = prince->getObject("node_prince");
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren())
        if (auto* picture = dynamic_cast<EmotionalPrince*>(child)) return picture;
    return nullptr;
}

// A tap gives the card's line valid now: its face, its voice and, with a text, the text typed
// into the balloon; the next tap stops the voice and hides the balloon. A card without a line
// valid now says nothing but still takes the next tap as the silence.
TEST_F(CampaingnTopInfoPopupTest, APrinceSpeaksOnlyWhatItHas) {
    // The cue names are the ones the lines below carry in voiceField, so a started voice can be
    // traced to its card.
    SoundCues sounds({{1, "v1", 60000, false, 2, 0}, {2, "v2", 60000, false, 2, 0}});
    // The three entries share cardId 10001 and differ by campaignCardId, the number given to
    // createEmotionalPrince(). Entry 12 has an empty voice list. The periods run from 2000 to
    // 2036, so the lines are valid for a clock within them.
    ConfigCampaign::getInstance()->fromJSON(
        R"({"status":0,"result":{"list":[{"campaignId":3,"openCampaignTopCardList":[)"
        R"({"campaignCardId":11,"cardId":10001,"nodePrince":"p1","startDate":"2000-01-01 00:00:00",)"
        R"("endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[{"campaignCardVoiceId":1,)"
        R"("voiceText":"","voiceField":"v1","charaFaceId":2,"startDate":"2000-01-01 00:00:00",)"
        R"("endDate":"2036-01-01 00:00:00"}]},{"campaignCardId":12,"cardId":10001,"nodePrince":"p2",)"
        R"("startDate":"2000-01-01 00:00:00","endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[]},)"
        R"({"campaignCardId":13,"cardId":10001,"nodePrince":"p3","startDate":"2000-01-01 00:00:00",)"
        R"("endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[{"campaignCardVoiceId":2,)"
        R"("voiceText":"Good morning","voiceField":"v2","charaFaceId":4,"startDate":"2000-01-01 00:00:00",)"
        R"("endDate":"2036-01-01 00:00:00"}]}]}]}})");
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    struct Case {
        const char* what;
        int card;
        const char* voice; // empty: none
        const char* text;
        int face; // -1: unchanged
    } cases[] = {
        {"a line with text", 13, "v2", "Good morning", 4},
        {"a line without text", 11, "v1", "", 2},
        {"no line valid now", 12, "", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node balloon;
        // The balloon starts visible, so a line without text must actively hide it; a hidden start
        // would pass without any work.
        balloon.setVisible(true);
        CharByCharLabel* label = CharByCharLabel::createWithSysData(
            "", "Arial", 12, engine::Color4B(0, 0, 0, 255), engine::Size(200, 40), 0.05f,
            engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        // The label has no parent to hold it, so this reference keeps it alive through the frame
        // at the end of the case.
        engine::RefPtr<CharByCharLabel> keepLabel(label);
        CampaignTopPrince* prince = CampaignTopPrince::createNode();
        ASSERT_NE(prince, nullptr);
        addToScene(prince);
        prince->createEmotionalPrince(c.card);
        EmotionalPrince* picture = pictureOf(prince);
        ASSERT_NE(picture, nullptr);
        const int faceBefore = picture->getFaceId();
        // started() hands over the voices begun since its last call and forgets them. Calling it
        // here drops earlier ones, so the next check sees only this tap.
        sounds.started();

        prince->updatePrinceVoice(&balloon, label);
        const bool voiced = *c.voice != '\0';
        const bool typed = *c.text != '\0';
        EXPECT_EQ(sounds.started(), voiced ? std::vector<std::string>{c.voice} : std::vector<std::string>{});
        EXPECT_EQ(sound->isPlayingVOICE(), voiced);
        // The face changes only together with a line. Card 12 has none, so it keeps the face it
        // was created with.
        EXPECT_EQ(picture->getFaceId(), c.face < 0 ? faceBefore : c.face);
        EXPECT_EQ(balloon.isVisible(), typed);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->isPlaying(), typed);

        // Shown again by hand, so the second tap has something to hide even in the cases where the
        // first tap already hid it.
        balloon.setVisible(true);
        prince->updatePrinceVoice(&balloon, label);
        EXPECT_TRUE(sounds.started().empty()) << "the second tap is the silence";
        EXPECT_FALSE(sound->isPlayingVOICE());
        EXPECT_FALSE(balloon.isVisible());
        prince->removeFromParent();
        frames(1);
    }

    // Without a picture a tap changes nothing; a part without "node_prince" keeps none, as
    // nothing would hold it past the frame.
    engine::Node balloon;
    balloon.setVisible(true);
    CampaignTopPrince* silent = CampaignTopPrince::createNode();
    ASSERT_NE(silent, nullptr);
    // The null label is passed on purpose: without a picture the call must return before it uses
    // the label or the balloon.
    silent->updatePrinceVoice(&balloon, nullptr);
    CampaignTopPrince* bare = CampaignTopPrince::create();
    ASSERT_NE(bare, nullptr);
    addToScene(bare);
    // create() loads no layout, so there is no "node_prince" to hang a picture under. Two frames
    // later the part must still have no children.
    bare->createEmotionalPrince(13);
    frames(2);
    EXPECT_TRUE(bare->getChildren().empty());
    bare->updatePrinceVoice(&balloon, nullptr);
    // This time the tap follows in the same frame, before anything left unheld would have been
    // released.
    bare->createEmotionalPrince(13);
    bare->updatePrinceVoice(&balloon, nullptr);
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_TRUE(sounds.started().empty());
}

} // namespace
