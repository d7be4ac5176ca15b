// The figure viewer from its layout: a member's style shown with the leader card's name and a
// line of the right kind, a prince of the quest map with his own line, and a touch that only
// asks the opener to close.
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/pelmora/logic/CardCountryLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/TestAccess.h"

namespace {

class CharaDetailMotionTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        for (auto [id, name] :
             {std::pair<std::int64_t, const char*>{10001, "Alto"}, {10002, "Alto in white"}}) {
            MCard card;
            card.cardId = id;
            card.name = name;
            MCardDao::updateEntity(card);
        }
        voice(10002, 22, 1, 501, "Welcome", 3);
        voice(10001, 37, 2, 502, "Over here", 5);
    }
    static void voice(std::int64_t cardId, int type, int seq, std::int64_t voiceId, const char* line,
                      int face) {
        testsupport::cardVoiceLine(cardId, type, seq, voiceId);
        MVoice v;
        v.voiceId = voiceId;
        v.voiceText = line;
        v.charaFaceId = face;
        MVoiceDao::updateEntity(v);
    }
    CharaDetailMotion* openViewer() {
        CharaDetailMotion* viewer = CharaDetailMotion::createFromFile();
        if (viewer) engine::Director::getInstance()->getRunningScene()->addChild(viewer);
        return viewer;
    }
    static std::string label(CharaDetailMotion* viewer, const char* name) {
        auto* l = dynamic_cast<engine::Label*>(viewer->getChildByName(name));
        return l ? l->getString() : "<none>";
    }
};

TEST_F(CharaDetailMotionTest, WhatIsShownForAMemberAndForAPrinceOfTheMap) {
    struct Case {
        const char* what;
        std::int64_t leader, style; // a member; leader 0: the map's prince 10001, line 2
        long picture;
        int face;
        const char* word;
        const char* cardName;
        const char* owner; // null: the prince's country and role
    };
    const Case cases[] = {
        {"member with a style", 10001, 10002, 10002, 3, "Welcome", "Leader: Alto", "Aster"},
        {"member without a style or lines", 10001, 0, 10001, 1, "", "Leader: Alto",
         "Aster"}, // face 0: the default one
        {"prince of the map", 0, 0, 10001, 5, "Over here", "Alto", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharaDetailMotion* viewer = openViewer();
        ASSERT_NE(viewer, nullptr);
        if (c.leader) {
            GuildMemberDto member;
            member.nickName = "Aster";
            member.leaderCardId = c.leader;
            member.princeStyleId = c.style;
            viewer->setDispData(member);
        } else {
            viewer->setDispDataForOutdoor(10001, 2);
        }
        engine::Node* anchor = viewer->getChildByName("_cardAnchorNode");
        ASSERT_NE(anchor, nullptr);
        ASSERT_EQ(anchor->getChildrenCount(), 1u);
        auto* picture = dynamic_cast<EmotionalPrince*>(anchor->getChildren().front());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getCardId(), c.picture);
        EXPECT_EQ(picture->getFaceId(), c.face);
        EXPECT_FLOAT_EQ(picture->getScale(), 0.625f);
        EXPECT_TRUE(testsupport::TestAccess::blinkingOf(*picture));
        EXPECT_EQ(label(viewer, "_wordLabel"), c.word);
        EXPECT_EQ(label(viewer, "_cardNameLabel"), c.cardName);
        EXPECT_EQ(label(viewer, "_ownerNameLabel"),
                  c.owner ? std::string(c.owner) : CardCountryLogic::getCountryNameAndRoleText(10001));
        viewer->removeFromParent();
    }
}

TEST_F(CharaDetailMotionTest, EveryTouchAsksToCloseOnceAndTheViewerNeverGoesByItself) {
    CharaDetailMotion* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->onTouchBegan(nullptr, nullptr));
    viewer->onTouchEnded(nullptr, nullptr); // no callback: nothing happens
    EXPECT_NE(viewer->getParent(), nullptr);
    int closes = 0;
    viewer->setCallbackOnClose([&] { ++closes; });
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(viewer->onTouchBegan(nullptr, nullptr));
        viewer->onTouchEnded(nullptr, nullptr);
    }
    EXPECT_EQ(closes, 2);
    EXPECT_NE(viewer->getParent(), nullptr);
    viewer->removeFromParent();
}

// An owner's close takes the viewer off the screen, which holds its last reference: the close
// still runs to its end (its captures are read after the removal).
TEST_F(CharaDetailMotionTest, ACloseThatRemovesTheViewerRunsToItsEnd) {
    CharaDetailMotion* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    int closes = 0;
    std::string heard;
    viewer->setCallbackOnClose([viewer, &closes, &heard] {
        viewer->removeFromParent();
        ++closes;
        heard = "closed";
    });
    engine::AutoreleasePool::getInstance()->clear(); // the screen holds the viewer's only reference
    viewer->onTouchBegan(nullptr, nullptr);
    viewer->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(heard, "closed");
}

} // namespace
