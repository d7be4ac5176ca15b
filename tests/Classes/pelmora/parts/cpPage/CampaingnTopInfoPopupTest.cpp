// The campaign's paged information and talking prince from their layouts: the buttons of one
// page and of three, presses only while fully open, an image page over a title; a prince
// without a picture, a line without text, and a card without a line valid now.
#include "Classes/pelmora/parts/cpPage/CampaingnTopInfoPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/parts/cpPage/CampaignTopPrince.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"

namespace {

ConfigCampaign::CampaignTopInfo entry(const char* image, const char* title, const char* message) {
    ConfigCampaign::CampaignTopInfo info;
    info.imageId = image;
    info.title = title;
    info.message = message;
    return info;
}

class CampaingnTopInfoPopupTest : public presentpartstest::PartsTest {
protected:
    void TearDown() override {
        ConfigCampaign::destroyInstance();
        PartsTest::TearDown();
    }
    CampaingnTopInfoPopup* opened(const std::vector<ConfigCampaign::CampaignTopInfo>& entries) {
        CampaingnTopInfoPopup* popup = CampaingnTopInfoPopup::createPopup(entries);
        if (!popup) return nullptr;
        addToScene(popup);
        popup->firstPageDisp();
        popup->playOpenAnimation();
        frames(15);
        return popup;
    }
    static std::string buttons(CampaingnTopInfoPopup* p) {
        std::string shown;
        for (const char* n : {"node_btn_center", "node_back_btn", "node_next_btn", "node_ok_btn"})
            if (p->getNodeVisible(n)) shown += std::string(shown.empty() ? "" : " ") + n;
        return shown;
    }
};

TEST_F(CampaingnTopInfoPopupTest, OnePageClosesFromItsCentreButton) {
    int closed = 0;
    CampaingnTopInfoPopup* popup = opened({entry("", "News", "Hello")});
    ASSERT_NE(popup, nullptr);
    popup->setCallbackOnClosed([&] { ++closed; });
    EXPECT_EQ(buttons(popup), "node_btn_center");
    EXPECT_EQ(popup->getText("txt_next"), "OK");
    EXPECT_TRUE(popup->getNodeVisible("txt_title"));
    popup->onClickedBackButton(nullptr, 32); // only the sound
    EXPECT_EQ(popup->getPage(), 0);
    popup->onClickedNextButton(nullptr, 32);
    EXPECT_EQ(popup->getState(), CampaingnTopInfoPopup::Closing);
    popup->onClickedNextButton(nullptr, 32); // closing: nothing
    frames(15);
    EXPECT_TRUE(popup->isClosed());
    EXPECT_EQ(closed, 1);
}

TEST_F(CampaingnTopInfoPopupTest, ThreePagesWalkForwardAndBack) {
    CampaingnTopInfoPopup* popup =
        opened({entry("", "One", ""), entry("images/x.png", "Two", "b"), entry("", "", "c")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(buttons(popup), "node_btn_center");
    EXPECT_FALSE(popup->getNodeVisible("node_char")) << "no message";
    popup->onClickedNextButton(nullptr, 32);
    frames(10);
    EXPECT_EQ(popup->getPage(), 1);
    EXPECT_EQ(buttons(popup), "node_back_btn node_next_btn");
    EXPECT_TRUE(popup->getNodeVisible("img_howtoplay"));
    EXPECT_FALSE(popup->getNodeVisible("txt_title")) << "an image page shows no title";
    popup->onClickedNextButton(nullptr, 32);
    frames(10);
    EXPECT_EQ(buttons(popup), "node_back_btn node_ok_btn");
    popup->pressedBack();
    frames(10);
    EXPECT_EQ(popup->getPage(), 1);
    popup->onClickedNextButton(nullptr, 32);
    frames(10);
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(popup->getState(), CampaingnTopInfoPopup::Closing);
}

TEST_F(CampaingnTopInfoPopupTest, APressDuringTheOpeningDoesNothing) {
    CampaingnTopInfoPopup* popup =
        CampaingnTopInfoPopup::createPopup({entry("", "A", ""), entry("", "B", "")});
    ASSERT_NE(popup, nullptr);
    addToScene(popup);
    popup->firstPageDisp();
    popup->playOpenAnimation();
    popup->onClickedNextButton(nullptr, 32);
    EXPECT_EQ(popup->getPage(), 0);
}

TEST_F(CampaingnTopInfoPopupTest, APrinceSpeaksOnlyWhatItHas) {
    ConfigCampaign::getInstance()->fromJSON(
        R"({"status":0,"result":{"list":[{"campaignId":3,"openCampaignTopCardList":[)"
        R"({"campaignCardId":11,"cardId":10001,"nodePrince":"p1","startDate":"2000-01-01 00:00:00",)"
        R"("endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[{"campaignCardVoiceId":1,)"
        R"("voiceText":"","voiceField":"v1","charaFaceId":2,"startDate":"2000-01-01 00:00:00",)"
        R"("endDate":"2036-01-01 00:00:00"}]},{"campaignCardId":12,"cardId":10001,"nodePrince":"p2",)"
        R"("startDate":"2000-01-01 00:00:00","endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[]}]}]}})");
    engine::Node balloon;
    balloon.setVisible(true);
    CharByCharLabel* label = CharByCharLabel::createWithSysData(
        "", "Arial", 12, engine::Color4B(0, 0, 0, 255), engine::Size(200, 40), 0.05f,
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);

    CampaignTopPrince* silent = CampaignTopPrince::createNode();
    ASSERT_NE(silent, nullptr);
    silent->updatePrinceVoice(&balloon, label); // no picture yet
    EXPECT_FALSE(silent->isSpeaking());

    CampaignTopPrince* prince = CampaignTopPrince::createNode();
    ASSERT_NE(prince, nullptr);
    addToScene(prince);
    prince->createEmotionalPrince(11);
    ASSERT_NE(prince->getEmotionalPrince(), nullptr);
    prince->updatePrinceVoice(&balloon, label);
    EXPECT_TRUE(prince->isSpeaking());
    EXPECT_FALSE(balloon.isVisible()) << "a line without text is heard with the balloon hidden";
    prince->updatePrinceVoice(&balloon, label);
    EXPECT_FALSE(prince->isSpeaking());

    CampaignTopPrince* mute = CampaignTopPrince::createNode();
    ASSERT_NE(mute, nullptr);
    addToScene(mute);
    mute->createEmotionalPrince(12);
    mute->updatePrinceVoice(&balloon, label); // no line valid now: nothing read, balloon hidden
    EXPECT_TRUE(mute->isSpeaking());
    EXPECT_FALSE(balloon.isVisible());

    // A part without "node_prince" keeps no picture: nothing would hold it past the frame.
    CampaignTopPrince* bare = CampaignTopPrince::create();
    ASSERT_NE(bare, nullptr);
    addToScene(bare);
    bare->createEmotionalPrince(11);
    EXPECT_EQ(bare->getEmotionalPrince(), nullptr);
    frames(2);
    bare->updatePrinceVoice(&balloon, label);
    bare->createEmotionalPrince(11);
    EXPECT_FALSE(bare->isSpeaking());
}

} // namespace
