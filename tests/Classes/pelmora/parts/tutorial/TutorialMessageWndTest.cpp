// The tutorial's message window from its layout: the player's name in the lines, the
// navigator figures by position, face and card, and the typing's end.
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/GuideFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

// Feeds story lines and navigator cards to the message window and reads the results back from its
// nodes by name. For each test the fixture registers the window's loader, drops the account
// singleton and puts a fresh window on the scene. Text goes in through initializeParts or
// setMessage, which put the account's character name in place of the placeholder. Figures come in
// through setNaviCharacter, and the speaker plate shows only while one of them is visible. The
// typing test moves time on with typeFor and counts the finish callback.
class TutorialMessageWndTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/");
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "TutorialMessageWnd", BaseNodeLoader<TutorialMessageWnd>::loader());
        // An account left by an earlier test would put its name into the lines, so the singleton
        // is dropped before the window is made.
        TAccountDao::destroyInstance();
        window = TutorialMessageWnd::createMsgWnd();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // window without checking it again.
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
    }
    void TearDown() override {
        TAccountDao::destroyInstance();
        GuideFixture::TearDown();
    }
    // The speaker plate's text.
    std::string speaker() const {
        auto* label = dynamic_cast<engine::Label*>(find(window, "_charaNameLabel"));
        // A missing label gives a text that no case expects, so the comparison fails with a
        // readable value instead of a null access.
        return label ? label->getString() : "(no plate)";
    }
    // The navigator figure under one of the navigator nodes, null before it is made.
    EmotionalPrince* navigator(const char* node) const {
        return testsupport::findOfClass<EmotionalPrince>(find(window, node));
    }
    static void characterName(const std::string& name) {
        TAccount me;
        me.accountId = 100001;
        me.characterName = name;
        TAccountDao::updateEntity(me);
    }
    TutorialMessageWnd* window = nullptr;
};

TEST_F(TutorialMessageWndTest, TheCharacterNameGoesIntoEveryPlaceholder) {
    struct Case {
        const char* name;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"Mia", "${USER_NAME}, ${USER_NAME}!", "Mia, Mia!"},
        {"${USER_NAME}", "a ${USER_NAME} b", "a ${USER_NAME} b"}, // an inserted name is not searched again
        {"", "[${USER_NAME}]", "[]"},
    };
    for (const Case& c : cases) {
        characterName(c.name);
        MStoryText line;
        line.textString = c.text;
        // The speaker name is a lone placeholder, so the plate must show exactly the character
        // name: "Mia" in the first case, while the text becomes "Mia, Mia!".
        line.speakerName = "${USER_NAME}";
        window->initializeParts(line);
        ASSERT_NE(window->getMessageLabel(), nullptr);
        EXPECT_EQ(window->getMessageLabel()->getString(), c.shown) << c.text;
        EXPECT_EQ(speaker(), c.name);
    }
    // Without an account row the name is empty.
    TAccountDao::destroyInstance();
    // The same window showed the earlier names, so "<>" proves that the name is looked up anew for
    // each message and that setMessage alone fills the placeholder too.
    window->setMessage("<${USER_NAME}>");
    EXPECT_EQ(window->getMessageLabel()->getString(), "<>");
}

TEST_F(TutorialMessageWndTest, NavigatorsTakeTheirCardFaceAndScale) {
    struct Case {
        const char* card;
        int face;
        int shownFace;
        EmotionalPrince::SizeType size;
        float scale;
    };
    const Case cases[] = {
        {"101", 0, 1, EmotionalPrince::SIZE_TYPE_UPPER, 0.75f},
        {"101", -3, 1, EmotionalPrince::SIZE_TYPE_UPPER, 0.75f},
        {"101", 28, 5, EmotionalPrince::SIZE_TYPE_ZOOM, 0.75f}, // the figure's own close-up face
        {"99000", 5, 5, EmotionalPrince::SIZE_TYPE_UPPER, 0.5f},
    };
    EmotionalPrince* first = nullptr;
    for (const Case& c : cases) {
        // Faces 0 and -3 both end up as 1, and 28 becomes face 5 in the zoom size, while 5 passes
        // unchanged. The scale goes with the card: 0.75 for 101 and 0.5 for 99000.
        window->setNaviCharacter(TutorialMessageWnd::NAVI_RIGHT, c.card, c.face);
        EmotionalPrince* figure = navigator("_naviCharaRightNode");
        ASSERT_NE(figure, nullptr);
        if (!first) first = figure;
        EXPECT_EQ(figure, first) << "one figure per position, reused";
        EXPECT_EQ(figure->getCardId(), std::stol(c.card));
        EXPECT_EQ(figure->getFaceId(), c.shownFace) << c.face;
        EXPECT_EQ(figure->getSizeType(), c.size) << c.face;
        EXPECT_FLOAT_EQ(figure->getScale(), c.scale) << c.card;
    }
    // A line without image ids hides every navigator node; the right figure made above is
    // kept, still visible itself, so the speaker plate stays.
    MStoryText line;
    line.textString = "t";
    window->initializeParts(line);
    for (const char* name : {"_naviCharaRightNode", "_naviCharaLeftNode", "_naviCharaCenterNode"})
        EXPECT_FALSE(find(window, name)->isVisible()) << name;
    EXPECT_TRUE(find(window, "_charaNameNode")->isVisible()) << "a kept figure still speaks";
    line.leftCharaImageId = "102";
    window->setNaviCharacter(line);
    EXPECT_TRUE(find(window, "_naviCharaLeftNode")->isVisible());
    EXPECT_TRUE(find(window, "_charaNameNode")->isVisible());
}

TEST_F(TutorialMessageWndTest, TheSpeakerPlateNeedsAVisibleFigure) {
    // No figure at all: no plate, whatever the nodes show.
    MStoryText line;
    line.textString = "t";
    window->initializeParts(line);
    // The node is made visible by hand, yet the line names no image, so there is no figure under
    // it and the plate must stay hidden.
    window->setNaviCharaVisible(TutorialMessageWnd::NAVI_CENTER, true);
    window->setNaviCharacter(line);
    EXPECT_FALSE(find(window, "_charaNameNode")->isVisible()) << "a node without a figure";
    // A figure hidden on its own does not speak.
    line.centerCharaImageId = "101";
    window->setNaviCharacter(line);
    EXPECT_TRUE(find(window, "_charaNameNode")->isVisible());
    // Only the figure is hidden here, not its node. Passing the same line again must not bring the
    // plate back.
    navigator("_naviCharaCenterNode")->setVisible(false);
    window->setNaviCharacter(line);
    EXPECT_FALSE(find(window, "_charaNameNode")->isVisible()) << "the figure itself is hidden";
}

TEST_F(TutorialMessageWndTest, ShowingAllEndsTheLineOnce) {
    int finished = 0;
    window->setCallbackMessageFinish([&](TutorialMessageWnd*) { ++finished; });
    EXPECT_FALSE(window->isDisplayedAll()) << "no label before the first line";
    // With no label there is nothing to complete; the call must do no harm and must not count as a
    // finish, or the count of 1 below would be off.
    window->displayAll();
    MStoryText line;
    line.textString = "a long line typed slowly";
    window->initializeParts(line);
    typeFor(0.01);
    EXPECT_FALSE(window->isDisplayedAll());
    EXPECT_FALSE(find(window, "_nextSprite")->isVisible());
    window->displayAll();
    // Two short steps run between displayAll and the checks, so the end of the line may be
    // reported by a later update and not inside the call itself.
    typeFor(0.01);
    typeFor(0.01);
    EXPECT_TRUE(window->isDisplayedAll());
    EXPECT_EQ(finished, 1);
    // The line is complete by now, and a further, much longer step must not report its end a
    // second time.
    typeFor(0.5);
    EXPECT_EQ(finished, 1);
}

} // namespace
