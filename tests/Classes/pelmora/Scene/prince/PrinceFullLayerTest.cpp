// The full-screen prince view read from its layout: which ids get the animated picture (a
// deck prince, a style without a card row) and which the plain one, the zoom limit the
// opener allows, and touches only where the opener allows them.
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"

namespace {

// The fixture seeds the card and style rows the view looks up by id, then lets a test show the
// layer with open() and drop it with close(). The running scene owns the layer, so the pointer
// here is good only while the layer is attached.
class PrinceFullTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MCard deckPrince;
        deckPrince.cardId = 10001;
        deckPrince.deckAssignType = 1;
        deckPrince.rare = 4;
        MCardDao::updateEntity(deckPrince);
        // Only the id is set, so the deck assignment and rarity keep their defaults. That is what
        // sets this card apart from the deck prince above.
        MCard material;
        material.cardId = 90001;
        MCardDao::updateEntity(material);
        // No card row has the id 500001. It can be found only in the style table, from where
        // baseCardId leads back to card 10001.
        MPrinceStyle style;
        style.princeStyleId = 500001;
        style.baseCardId = 10001;
        MPrinceStyleDao::updateEntity(style);
    }
    void TearDown() override {
        // Catches a layer still attached because a test ended without close(), for instance when
        // an ASSERT returned early. It goes, and one loop runs, before the rows it reads are
        // reset.
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
        ScreenRequestTest::TearDown();
    }
    PrinceFullLayer* open(const PrinceFullLayerParameter& p) {
        // The layer is handed a pointer, while callers pass temporaries such as {10001, false,
        // true} that die with the calling statement. The member copy outlives the layer's stay in
        // the scene. The parameter is set before addChild, so the layer has it when it enters. An
        // earlier layer is not removed here, so call close() between two opens.
        parameter = p;
        layer = dynamic_cast<PrinceFullLayer*>(PartsBase::loadUI(PrinceFullLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    void close() {
        if (layer) layer->removeFromParent();
        // Removal may free the layer, as the scene held it. The null pointer also keeps TearDown
        // from removing it a second time.
        layer = nullptr;
        frames(2);
    }

    PrinceFullLayer* layer = nullptr; // the running scene holds it
    PrinceFullLayerParameter parameter;
};

// Each member the layout leaves out is reported once the file is read; the whole layout
// reports none.
TEST_F(PrinceFullTest, AMemberTheLayoutLeavesOutIsReported) {
    // Counts the member reports that name this layer's source while one layout text is read. The
    // error capture starts before the read, and the type check keeps a failed read from passing as
    // a layout with zero reports.
    auto reports = [](const std::string& doc) {
        ErrorLines errors;
        engine::RefPtr<engine::Node> read(readLayoutText(doc));
        EXPECT_NE(dynamic_cast<PrinceFullLayer*>(read.get()), nullptr);
        return std::count_if(errors.lines.begin(), errors.lines.end(), [](const std::string& line) {
            return ErrorLines::isMemberReport(line, PrinceFullLayer::kSource);
        });
    };
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_EQ(reports(files->getStringFromFile(
                  files->fullPathForFilename(std::string(PrinceFullLayer::kLayout) + ".ccbi"))),
              0);
    for (const char* member : {"_princePositionAnchor", "_effectAnchor", "_backButton"}) {
        SCOPED_TRACE(member);
        const std::string leftOut = layoutWithoutMember(PrinceFullLayer::kLayout, member);
        ASSERT_FALSE(leftOut.empty());
        // Exactly one report means the absent member is named and the two still present are not.
        EXPECT_EQ(reports(leftOut), 1);
    }
}

TEST_F(PrinceFullTest, TheIdDecidesThePictureAndTheOpenerTheZoom) {
    // The parameter's values are the id, whether touches are allowed and whether pinching is
    // allowed. {10001, true, false} therefore takes taps but keeps the scale limit at 1.
    struct Case {
        const char* name;
        PrinceFullLayerParameter parameter;
        bool animated;
        float maxZoom;
    };
    const std::vector<Case> cases = {
        {"deck prince", {10001, true, true}, true, PrinceFullLayer::kMaxZoom},
        {"style without a card row", {500001, true, true}, true, PrinceFullLayer::kMaxZoom},
        {"material", {90001, true, true}, false, PrinceFullLayer::kMaxZoom},
        {"no pinch", {10001, true, false}, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(c.parameter), nullptr);
        auto* view = testsupport::findOfClass<PinchScrollView>(layer);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), layer);
        // Comparing both ways makes the material case fail if an animated prince does turn up
        // under the scroll view.
        EXPECT_EQ(testsupport::findOfClass<EmotionalPrince>(view) != nullptr, c.animated);
        EXPECT_FLOAT_EQ(view->getMaxScale(), c.maxZoom);
        close();
    }
}

TEST_F(PrinceFullTest, TouchesReactOnlyWhereAllowed) {
    // The touch ids, 0 and 1, tell the fingers apart. The handlers are called directly, so their
    // return value shows whether the layer claims the touch.
    engine::Touch first;
    first.setTouchInfo(0, engine::Vec2(100, 100));
    engine::Touch second;
    second.setTouchInfo(1, engine::Vec2(120, 120));

    ASSERT_NE(open({10001, false, true}), nullptr);
    EXPECT_FALSE(layer->onTouchBegan(&first, nullptr)) << "the opener turned touches off";
    close();

    ASSERT_NE(open({10001, true, true}), nullptr);
    EXPECT_TRUE(layer->onTouchBegan(&first, nullptr));
    EXPECT_FALSE(layer->onTouchBegan(&second, nullptr)) << "a second finger belongs to the pinch";
    close();

    ASSERT_NE(open({10001, true, false}), nullptr);
    // The layer is new and finger 0 was never put down, so this shows that id 1 alone is no ground
    // for refusal once pinching is off.
    EXPECT_TRUE(layer->onTouchBegan(&second, nullptr)) << "without a pinch it is one more tap";
    close();

    // Both permissions are on, which leaves the plain picture as the only reason to refuse.
    ASSERT_NE(open({90001, true, true}), nullptr);
    EXPECT_FALSE(layer->onTouchBegan(&first, nullptr)) << "a plain picture ignores taps";
}

// A short tap on the animated picture speaks a random tap line with its face; a tap that moved,
// or the first finger of a pinch, says nothing.
TEST_F(PrinceFullTest, OnlyAShortTapOfOneFingerSpeaks) {
    testsupport::cardVoice(10001, 5, 9001, "v_tap");
    // The row is read back and changed, so the columns the helper filled stay as they are. Face 7
    // is what the prince must show after a tap that speaks.
    MVoice voice = MVoiceDao::selectById(9001);
    voice.charaFaceId = 7;
    MVoiceDao::updateEntity(voice);
    // Every touch starts at (100, 100). The short tap ends 2 and 3 points away and still speaks,
    // while 6 points along one axis is too far. The pinch case moves a single point, so only the
    // second finger can be what silences it.
    const struct {
        const char* what;
        engine::Vec2 end;
        bool pinch;
        bool speaks;
    } cases[] = {
        {"a short tap", {102, 103}, false, true},
        {"a tap that moved six points", {106, 100}, false, false},
        {"the first finger of a pinch", {101, 100}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open({10001, true, true}), nullptr);
        SoundCues sound({{1, "11005", 500, false, 1, 0}, {2, "v_tap", 500, false, 2, 0}});
        auto* prince = testsupport::findOfClass<EmotionalPrince>(layer);
        ASSERT_NE(prince, nullptr);
        const int face = prince->getFaceId();
        engine::Touch first;
        first.setTouchInfo(0, engine::Vec2(100, 100));
        ASSERT_TRUE(layer->onTouchBegan(&first, nullptr));
        if (c.pinch) {
            engine::Touch second;
            second.setTouchInfo(1, engine::Vec2(140, 140));
            // The result is not checked, since a refused second finger must still stop the first
            // one from counting as a tap.
            layer->onTouchBegan(&second, nullptr);
        }
        // Takes the cues started up to now and drops them, so the list compared below holds only
        // what lifting the finger starts.
        sound.started();
        first.setTouchInfo(0, c.end);
        layer->onTouchEnded(&first, nullptr);
        EXPECT_EQ(sound.started(), c.speaks ? std::vector<std::string>{"v_tap"} : std::vector<std::string>{});
        EXPECT_EQ(prince->getFaceId(), c.speaks ? 7 : face);
        close();
    }
    MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
    MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
}

// The back key with a popup open only closes the popup; the next one leaves.
TEST_F(PrinceFullTest, TheBackKeyClosesAnOpenPopupBeforeLeaving) {
    engine::RefPtr<screenfixture::HistoryRecorder> recorder = screenfixture::HistoryRecorder::install();
    recorder->standIn(SCENE_PRINCE_DETAIL, SCENE_PRINCE_FULL);
    ASSERT_NE(open({10001, true, true}), nullptr);
    layer->viewSingleButtonPopup("message", "OK", nullptr, "test-popup");
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(pumpUntil([popup] { return popup->isOpen(); }, std::chrono::seconds(3)));
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(recorder->types.empty());
    // The layer is asked for its popup anew on each pass, because the earlier pointer may be gone
    // once the popup closes. No popup and a popup no longer open both count as closed.
    EXPECT_TRUE(pumpUntil([this] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); },
                          std::chrono::seconds(3)));
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(recorder->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    close();
    // The history and the scene manager belong to a singleton that outlives this test, so the
    // recorder is swapped out for the fixture's manager again.
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

} // namespace
