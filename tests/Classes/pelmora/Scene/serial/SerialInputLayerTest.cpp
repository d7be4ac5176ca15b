// The gift-code input screen against the fixture server (scenario gift-code): every press
// sends the code; each answer of the server has its popup; the back key closes the error popup,
// then the presents popup, and only then leaves for the campaigns.
#include "Classes/pelmora/Scene/serial/SerialInputLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSerial.h"
#include "Classes/pelmora/Scene/serial/SerialScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SerialInputParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/serial/SerialGotItemPopup.h"
#include "engine/2d/Label.h"
#include "engine/ui/EditBox.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Drives the real input screen against the fixture server and looks at it only from outside: the
// node tree, the current popup and the requests the server recorded. A test opens the screen,
// types a code, calls the button or back-key handler directly and then pumps frames until the
// effect shows. SCENE_SERIAL_TOP is only recorded, so leaving the input screen can be checked
// through its scene type.
class SerialInputLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("gift-code");
        registerSerialScreens();
        recordScreen(SCENE_SERIAL_TOP);
    }
    void TearDown() override {
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_SERIAL_INPUT);
        StartupRoadFixture::TearDown();
    }
    // Null when no input screen came up within the wait, so callers assert on the result before
    // using it.
    SerialInputLayer* open() {
        auto* parameter = new SerialInputParameter();
        parameter->campaign.campaignCd = 501;
        parameter->campaign.tieupImage = "ban_campaign_501.png";
        parameter->campaign.campaignMessage = "Enter the code.";
        app->runWithSceneExec(SceneBuildInfo(SCENE_SERIAL_INPUT, parameter));
        SerialInputLayer* layer = nullptr;
        // The predicate also fills in `layer`, so the pointer returned is the one the last poll
        // found. Waiting for idle as well keeps requests made while opening apart from those a
        // test sends.
        pumpUntil([&] { return (layer = screen()) != nullptr && idle(); }, 10s);
        frames(30); // the caption is in
        return layer;
    }
    // Looks at the direct children of the running scene only, and afresh on each call, so it gives
    // null once another scene has taken over.
    SerialInputLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<SerialInputLayer*>(child)) return layer;
        return nullptr;
    }
    // A failed assertion here ends only this helper; the test is marked failed but runs on.
    void type(const char* code) {
        auto* box = dynamic_cast<engine::EditBox*>(named("_inputTextField"));
        ASSERT_NE(box, nullptr);
        box->setText(code);
    }
    // Null both before the popup opens and after it is gone, so the tests wait on it in either
    // direction.
    SerialGotItemPopup* presents() const {
        return dynamic_cast<SerialGotItemPopup*>(named(SerialInputLayer::kGotItemPopupName));
    }
    // Counts all such requests since the server started, so a test either expects a total or
    // compares with a count taken before its press.
    long sent() const {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), "campaign/code/regist");
    }
    // Depth first, the node itself included. The label must match the whole text, and whether it
    // is visible is not looked at.
    static bool showsText(engine::Node* node, const std::string& text) {
        if (!node) return false;
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text)
            return true;
        for (engine::Node* child : node->getChildren())
            if (showsText(child, text)) return true;
        return false;
    }
    static bool errorShown(SerialInputLayer* layer) {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        return popup && popup->isOpen();
    }
};

TEST_F(SerialInputLayerTest, EveryPressSendsTheCode) {
    SerialInputLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    type("ABCD-1234");
    layer->onClickedEnterButton(nullptr, 32);
    layer->onClickedEnterButton(nullptr, 32); // the same frame: sent once the first has its answer
    // Two presses must give two requests: if the second were dropped while the first is under way,
    // the count would stay at 1 and the wait would run out.
    ASSERT_TRUE(pumpUntil([&] { return sent() == 2; }, 10s));
    ASSERT_TRUE(pumpUntil([&] { return presents() != nullptr; }, 10s));
}

// Each answer of the server: the presents, or the error popup of its kind; an answer the
// screen does not know shows nothing, and one without a status counts as a code that does not
// match.
TEST_F(SerialInputLayerTest, EachAnswerHasItsPopup) {
    const struct {
        const char* name;
        const char* result;
        const char* message; // nullptr: no error popup
    } cases[] = {
        {"used", R"({"serialCodeResultStatus":2})", "01378"},
        {"used up", R"({"serialCodeResultStatus":3})", "01380"},
        {"no status", R"({})", "01376"},
        {"unknown", R"({"serialCodeResultStatus":4})", nullptr},
    };
    SerialInputLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    type("abcd 1234");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier answer must not have left the screen, or the presses below would go to a
        // layer no longer on stage.
        ASSERT_EQ(currentType(), SCENE_SERIAL_INPUT);
        // Only the inner result changes: the first case becomes
        // {"status":0,"result":{"serialCodeResultStatus":2}}, a request that succeeded with a code
        // that was refused.
        server->setReply("campaign/code/regist", std::string(R"({"status":0,"result":)") + c.result + "}");
        const long before = sent();
        layer->onClickedEnterButton(nullptr, 32);
        ASSERT_TRUE(pumpUntil([&] { return sent() == before + 1 && idle(); }, 10s));
        if (c.message) {
            ASSERT_TRUE(pumpUntil([&] { return errorShown(layer); }, 10s));
            frames(30); // at rest
            EXPECT_TRUE(
                showsText(layer->getCurrentPopup(), CCINIParserManager::getInstance()->getCNLang(c.message)));
            layer->keyBackClicked(nullptr);
            ASSERT_TRUE(pumpUntil([&] { return !errorShown(layer); }, 10s));
            frames(30);
        } else {
            // A popup that must not appear gives nothing to wait for, so it gets 120 frames in
            // which to show up.
            frames(120);
            EXPECT_FALSE(errorShown(layer));
        }
        EXPECT_EQ(presents(), nullptr);
    }
    // The code goes as typed, with the campaign's number.
    const std::vector<fixture::RecordedRequest> requests = server->requests();
    ASSERT_FALSE(requests.empty());
    const cJSON* param = requests.back().param.get();
    const cJSON* code = cJSON_GetObjectItemCaseSensitive(param, "serialCode");
    ASSERT_TRUE(cJSON_IsString(code));
    // Lower case and the space survive. The text was typed once before the loop, so the last of
    // the four requests also shows that the earlier answers left the field as it was.
    EXPECT_STREQ(code->valuestring, "abcd 1234");
    const cJSON* campaign = cJSON_GetObjectItemCaseSensitive(param, "campaignCd");
    ASSERT_TRUE(cJSON_IsNumber(campaign));
    EXPECT_EQ(campaign->valueint, 501);
}

TEST_F(SerialInputLayerTest, BackKeyClosesPopupsBeforeLeaving) {
    SerialInputLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    layer->onClickedEnterButton(nullptr, 32); // nothing typed
    // No frame is pumped before this check: an empty field is refused within the press itself,
    // without a request.
    EXPECT_TRUE(errorShown(layer));
    EXPECT_EQ(sent(), 0);
    layer->keyBackClicked(nullptr);
    frames(20);
    EXPECT_FALSE(errorShown(layer));
    EXPECT_EQ(currentType(), SCENE_SERIAL_INPUT);

    type("ABCD-1234");
    layer->onClickedEnterButton(nullptr, 32);
    ASSERT_TRUE(pumpUntil([&] { return presents() != nullptr; }, 10s));
    frames(20);
    layer->keyBackClicked(nullptr);
    // One frame lets the closing begin but not end, which is the moment the next press has to hit.
    frames(1);
    layer->keyBackClicked(nullptr); // the presents popup is still closing: it takes this one too
    ASSERT_TRUE(pumpUntil([&] { return presents() == nullptr; }, 5s));
    frames(20);
    // Had the second press passed through the closing popup, the recorded top screen would be
    // current here.
    EXPECT_EQ(currentType(), SCENE_SERIAL_INPUT);

    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_SERIAL_TOP));
}

} // namespace
