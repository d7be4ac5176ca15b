// The full-screen prince view read from its layout: which ids get the animated picture (a
// deck prince, a style without a card row) and which the plain one, the zoom limit the
// opener allows, and touches only where the opener allows them.
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"

namespace {

class PrinceFullTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MCard deckPrince;
        deckPrince.cardId = 10001;
        deckPrince.deckAssignType = 1;
        deckPrince.rare = 4;
        MCardDao::updateEntity(deckPrince);
        MCard material;
        material.cardId = 90001;
        MCardDao::updateEntity(material);
        MPrinceStyle style;
        style.princeStyleId = 500001;
        style.baseCardId = 10001;
        MPrinceStyleDao::updateEntity(style);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
        ScreenRequestTest::TearDown();
    }
    PrinceFullLayer* open(const PrinceFullLayerParameter& p) {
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
        layer = nullptr;
        frames(2);
    }

    PrinceFullLayer* layer = nullptr; // the running scene holds it
    PrinceFullLayerParameter parameter;
};

// Each member the layout leaves out is reported once the file is read; the whole layout
// reports none.
TEST_F(PrinceFullTest, AMemberTheLayoutLeavesOutIsReported) {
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
        EXPECT_EQ(reports(leftOut), 1);
    }
}

TEST_F(PrinceFullTest, TheIdDecidesThePictureAndTheOpenerTheZoom) {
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
        EXPECT_EQ(layer->getEmotionalPrince() != nullptr, c.animated);
        ASSERT_NE(layer->getZoomView(), nullptr);
        EXPECT_FLOAT_EQ(layer->getZoomView()->getMaxScale(), c.maxZoom);
        close();
    }
}

TEST_F(PrinceFullTest, TouchesReactOnlyWhereAllowed) {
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
    EXPECT_TRUE(layer->onTouchBegan(&second, nullptr)) << "without a pinch it is one more tap";
    close();

    ASSERT_NE(open({90001, true, true}), nullptr);
    EXPECT_FALSE(layer->onTouchBegan(&first, nullptr)) << "a plain picture ignores taps";
}

} // namespace
