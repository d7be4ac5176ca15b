// The beginner lessons' reward choice end to end against the fixture server: a confirmed
// prince goes out once, a cancel or a touch outside sends nothing, and the reply (or a
// failure) frees the screen's OK button again.
#include "Classes/pelmora/tutorial/SelectRewardLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/tutorial/BeginnerLessonSelectPrincePopup.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The screen's choices: the left prince, the right prince, the reward taken.
constexpr int kLeftChoice = 2;
constexpr int kRightChoice = 3;
constexpr int kChoiceTaken = 4;

using namespace std::chrono_literals;

// Any two different ids will do; they only have to be the same in the card table and in
// setPrinceCards.
constexpr std::int64_t kLeft = 501;
constexpr std::int64_t kRight = 502;

// Puts the choice screen into a running scene with two named cards and gives the tests ways to
// open, answer and find its confirmation popup. The server and the waiting for requests come from
// the base fixture.
class SelectRewardLayerTest : public requestfixture::GameRequestTest {
protected:
    // The base goes first, as the server and scene used here are its own, and it is torn down
    // last.
    void SetUp() override {
        GameRequestTest::SetUp();
        // Texts and resources are looked up under the source folder; without the variable the
        // current directory has to be that folder.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = src ? src : ".";
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        // The test texts come before the shipped resources, so they are found first when both have
        // the same file.
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "/tests/fixtures/Classes/pelmora/tutorial/texts/", root + "/resources/"});
        // Dropped once the search paths are set, so that the next lookup reads the texts from
        // there and not from a table loaded earlier.
        CCINIParserManager::destroyInstance();
        // The layout's custom classes must be known before the screen is created from its layout
        // file.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        BeginnerLessonInfoRepository::destroyInstance();
        MCardDao::destroyInstance();
        // The names matter: the popup's question is expected to contain them, as in "Take Aster?".
        for (auto [id, name] : {std::pair{kLeft, "Aster"}, {kRight, "Brin"}}) {
            MCard card;
            card.cardId = id;
            card.name = name;
            MCardDao::updateEntity(card);
        }
        scene = startTestScene();
        layer = SelectRewardLayer::createWithSpriteBuilderFile(nullptr);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        layer->setPrinceCards(kLeft, kRight);
        frames(2);
    }
    void TearDown() override {
        // The scene holds the layer, so the fixture only forgets its pointer and does not release
        // it.
        layer = nullptr;
        MCardDao::destroyInstance();
        BeginnerLessonInfoRepository::destroyInstance();
        CCINIParserManager::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        GameRequestTest::TearDown();
    }
    static void frames(int n) { engine::Director::getInstance()->stepFrames(n); }
    // Searches the screen's direct children by type. Null means that no confirmation is up, either
    // because none opened or because it has closed and left.
    BeginnerLessonSelectPrincePopup* popup() const {
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<BeginnerLessonSelectPrincePopup*>(child)) return p;
        return nullptr;
    }
    // Opens the confirmation over the screen and lets it finish opening.
    BeginnerLessonSelectPrincePopup* confirm(int choice) {
        // Sets the choice directly instead of touching a prince, which also lets a test confirm
        // with 0, no choice at all.
        layer->setChoice(choice);
        layer->onClickedOkButton(nullptr, 32);
        frames(10);
        return popup();
    }
    // Calls the popup's handler directly with its real button; any name other than btn_ok is taken
    // as cancel. It returns void because ASSERT_NE needs that.
    static void press(BeginnerLessonSelectPrincePopup* p, const char* button) {
        auto* b = dynamic_cast<engine::ControlButton*>(p->getObject(button));
        ASSERT_NE(b, nullptr) << button;
        if (std::string(button) == "btn_ok")
            p->onClickedOkButton(b, 32);
        else
            p->onClickedCancelButton(b, 32);
    }
    // Picks out the reward requests alone, so other traffic to the fixture server does not disturb
    // the counts.
    std::vector<std::string> selectRewardBodies() {
        std::vector<std::string> out;
        for (const auto& r : server->requests())
            if (r.apiPath == ConfigBeginnerLesson::API_SELECT_REWARD)
                out.push_back(requestfixture::ownFields(r));
        return out;
    }

    std::vector<std::string> oldPaths;
    engine::Scene* scene = nullptr;
    SelectRewardLayer* layer = nullptr;
};

TEST_F(SelectRewardLayerTest, TheConfirmedPrinceIsSentOnceAndTheReplyShowsOnlyHim) {
    server->setReply(ConfigBeginnerLesson::API_SELECT_REWARD, R"({"status":0,"result":{}})");
    struct Case {
        int choice;
        const char* body;
        const char* message;
        bool leftShown, rightShown;
    };
    // Remembers the request object of the first round to compare it with the second.
    ConfigBeginnerLesson* first = nullptr;
    // The number sent is not the screen's choice: 2 goes out as "1" and 3 as "2". Both rounds use
    // the same screen, so the right prince, hidden by the first reply, must be shown again by the
    // second.
    for (const Case& c : {Case{kLeftChoice, R"({"lessonCardType":"1"})", "Take Aster?", true, false},
                          Case{kRightChoice, R"({"lessonCardType":"2"})", "Take Brin?", false, true}}) {
        SCOPED_TRACE(c.choice);
        // Empties the log so that the body list of this round holds only its own request.
        server->clearRequests();
        // Put back to 1 each round, because a successful reply moves the lesson on to 2.
        BeginnerLessonInfoRepository::getInstance()->setTotalLessonStatus(1);
        BeginnerLessonSelectPrincePopup* p = confirm(c.choice);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getLocalZOrder(), SelectRewardLayer::kPopupZOrder);
        EXPECT_TRUE(p->getOpenFlg());
        EXPECT_EQ(p->getText("txt_message"), c.message);
        press(p, "btn_ok");
        press(p, "btn_ok"); // a second tap on the same popup
        // The screen counts as sent from the tap on, before any frame or reply.
        EXPECT_TRUE(layer->isSent());
        // While the choice waits, the screen's OK opens nothing.
        layer->onClickedOkButton(nullptr, 32);
        frames(10);
        EXPECT_EQ(popup(), nullptr) << "the popup leaves once it has closed";
        waitIdle();
        // Exactly one body, which also shows that the second tap sent nothing.
        EXPECT_EQ(selectRewardBodies(), std::vector<std::string>{c.body});
        EXPECT_FALSE(layer->isSent());
        // The reply replaces the picked side with the state for a reward taken.
        EXPECT_EQ(testsupport::TestAccess::choiceOf(*layer), kChoiceTaken);
        EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getTotalLessonStatus(), 2);
        EXPECT_EQ(layer->getNodeVisible("node_prince_left"), c.leftShown);
        EXPECT_EQ(layer->getNodeVisible("node_prince_right"), c.rightShown);
        if (!first) first = layer->getRequest();
        EXPECT_EQ(layer->getRequest(), first) << "one request, reused";
    }
}

TEST_F(SelectRewardLayerTest, CancelATouchOutsideOrNoChoiceSendNothing) {
    // A success reply is ready, so a request sent by mistake would be answered and show up in the
    // log.
    server->setReply(ConfigBeginnerLesson::API_SELECT_REWARD, R"({"status":0,"result":{}})");
    BeginnerLessonSelectPrincePopup* p = confirm(kLeftChoice);
    ASSERT_NE(p, nullptr);
    press(p, "btn_cancel");
    press(p, "btn_ok"); // too late: the popup has answered
    frames(10);
    EXPECT_EQ(popup(), nullptr);
    // A cancel leaves the screen free, so the next confirmation can open.
    EXPECT_FALSE(layer->isSent());

    p = confirm(kRightChoice);
    ASSERT_NE(p, nullptr);
    // Goes through the input system, unlike press, because it is the touch itself that must close
    // the popup.
    engine::input::tap(5, 5); // outside the window
    frames(10);
    EXPECT_EQ(popup(), nullptr);

    // Confirmed with no prince picked: nothing goes out and the button works again.
    p = confirm(0);
    ASSERT_NE(p, nullptr);
    press(p, "btn_ok");
    frames(10);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(layer->isSent());
    // Waits before looking, so that a request still on its way would be counted. The check covers
    // all three attempts together.
    waitIdle();
    EXPECT_TRUE(selectRewardBodies().empty());
}

TEST_F(SelectRewardLayerTest, AFailedChoiceFreesTheButtonAndKeepsTheLesson) {
    // An error status, and a refusal in the answer: neither chose the prince.
    for (const char* reply : {R"({"status":2,"result":{}})", R"({"status":10,"result":{"errorCode":2}})"}) {
        SCOPED_TRACE(reply);
        server->setReply(ConfigBeginnerLesson::API_SELECT_REWARD, reply);
        server->clearRequests();
        // Set to 1, so that a failure that moved the lesson on by mistake would show.
        BeginnerLessonInfoRepository::getInstance()->setTotalLessonStatus(1);
        BeginnerLessonSelectPrincePopup* p = confirm(kLeftChoice);
        ASSERT_NE(p, nullptr);
        press(p, "btn_ok");
        frames(10);
        waitIdle();
        frames(2);
        EXPECT_EQ(selectRewardBodies().size(), 1u) << "never re-sent by itself";
        EXPECT_FALSE(layer->isSent());
        // The choice stays picked, so the player can confirm it again.
        EXPECT_EQ(testsupport::TestAccess::choiceOf(*layer), kLeftChoice);
        EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getTotalLessonStatus(), 1);
        // The other prince is hidden only after a success.
        EXPECT_TRUE(layer->getNodeVisible("node_prince_right"));
        // Closes whatever popup the failure left up, and the frames after it let it go, so the
        // second reply meets a clear screen.
        if (layer->getCurrentPopup()) layer->hidePopup(false);
        frames(20);
    }
}

} // namespace
