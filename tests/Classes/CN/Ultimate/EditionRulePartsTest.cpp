// The rules popup closed by any touch through its opener's callback, and the confirmation
// text part: the draw form's replaced count text, the last line left empty, the title by mode.
#include "Classes/CN/Ultimate/EditionRuleParts.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Tests the rules popup and the confirmation part by calling their methods directly and reading
// back what they show. The text test goes through lines, which turns the label pieces under
// text_node into one string per line, so styling splits don't matter. Expected texts are joined
// from language entries, which is why SetUp reads the language file. The title depends on the mode
// held in ConfigGacha, so TearDown destroys that singleton.
class EditionRulePartsTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        ConfigGacha::destroyInstance();
        PartsTest::TearDown();
    }
    static std::vector<std::string> lines(GachaPopupConfirmZaDu* part) {
        std::vector<std::string> out;
        engine::Node* node = part->getObject("text_node");
        // The text part is taken as the last child of text_node; if it is missing or of another
        // type, the result is empty and the caller's size check stops the test.
        auto* text = node && !node->getChildren().empty()
                         ? dynamic_cast<PelmoraCustomLabelParts*>(node->getChildren().back())
                         : nullptr;
        if (!text) return out;
        for (const auto& line : text->getLines()) {
            std::string s;
            for (const engine::Label* piece : line)
                s += piece->getString();
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(EditionRulePartsTest, TheRulesCloseOnAnyTouchOnlyThroughTheOpenersCallback) {
    RulePopup* popup = RulePopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->onTouchEnded(nullptr, nullptr); // no callback: nothing
    int closes = 0;
    popup->setCallbackOnClose([&](RulePopup*) { ++closes; });
    popup->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(EditionRulePartsTest, TheDrawFormReplacesTheCountTextAndKeepsAnEmptyLastLine) {
    auto* part = load<GachaPopupConfirmZaDu>("ccbi/cn/GachaPopupConfirmZaDu.ccbi");
    ASSERT_NE(part, nullptr);
    // The fourth text, 10215, must not appear: the first line is put together from other entries
    // around "six". The second line shows the first three texts in the order b, c, a.
    part->setDispData("a", "b", "c", lang("10215"), "", 5, 0, "six", 2);
    const std::vector<std::string> shown = lines(part);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], lang("10214") + lang("10216") + lang("10217") + "six" + lang("10218"));
    EXPECT_EQ(shown[1], lang("10219") + lang("10220") + "bca");
    EXPECT_EQ(shown[2], lang("02008"));
    EXPECT_TRUE(shown.size() == 3u || shown[3].empty()) << "the empty fifth text adds nothing";
}

TEST_F(EditionRulePartsTest, ModeEightTakesTheGachaModeAndModesWithoutATitleKeepTheLayouts) {
    auto* part = load<GachaPopupConfirmZaDu>("ccbi/cn/GachaPopupConfirmZaDu.ccbi");
    ASSERT_NE(part, nullptr);
    auto* title = dynamic_cast<engine::Sprite*>(part->getObject("img_bkTitle"));
    ASSERT_NE(title, nullptr);
    // Set before setTitle(8), which takes its mode from here. Mode 1 has no title of its own, so
    // the texture pointer must stay the same.
    ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(1));
    engine::Texture2D* before = title->getTexture();
    part->setTitle(8);
    EXPECT_EQ(title->getTexture(), before);
}

} // namespace
