// The level fund popups from the app's layouts: the receipt's title by its kind and its amount,
// and the purchase prompt's one decision (a touch outside the frame still closes it).
#include <string>

#include "Classes/CN/shop/PrinceFundPopups.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Loads the two fund popups from their layouts and checks what their buttons, keys and touches
// lead to. SetUp puts a small language file ahead of the game's resources, so the expected titles
// are the three short texts written there. The receipt is tested by calling its handlers directly;
// the prompt is also put in a scene and opened, because a touch has to find it there. Callbacks
// that count their calls show which decision got through.
class PrinceFundPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        tmp.write(testsupport::kLanguageFile, "10531=by level\n10532=all\n10533=%s rings\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        // Has to follow the search paths, because the language file is looked up through them; the
        // temporary directory stands first, so its file is found before the one in resources.
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        // Drops the texts read in SetUp, so a later test does not start with them.
        CCINIParserManager::destroyInstance();
    }
    void touchAt(const engine::Vec2& p) {
        engine::input::touchBegan(touchId, p.x, p.y);
        engine::input::touchEnded(touchId, p.x, p.y);
        // Each touch gets an id of its own, so a new one is not taken for a continuation of the
        // last.
        ++touchId;
        seconds(0.5f);
    }
    static std::string label(engine::Node* node) {
        auto* l = dynamic_cast<engine::Label*>(node);
        return l ? l->getString() : "<none>";
    }
    testsupport::TempDir tmp{"pelmora-fund-popups"};
    int touchId = 1;
};

TEST_F(PrinceFundPopupsTest, TheReceiptNamesItsKindAndAmount) {
    const struct {
        int type;
        const char* title;
    } cases[] = {{0, "by level"}, {1, "all"}, {2, ""}};
    for (const auto& c : cases) {
        PrincesFoundPopup* popup = PrincesFoundPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        // The amount fills the %s of text 10533, giving "30 rings" for every kind, while the type
        // picks the title: 0 takes 10531, 1 takes 10532 and 2 has none.
        popup->setItemInfo(c.type, 30);
        EXPECT_EQ(label(popup->getObject("_titleLabel")), c.title) << c.type;
        EXPECT_EQ(label(popup->getObject("_itemtitleLabel")), "30 rings");
    }
    // No close callback: its button does nothing.
    PrincesFoundPopup* popup = PrincesFoundPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->onClickedCloseButton(nullptr, 32);
    int closed = 0;
    popup->setCallBackOnClose([&closed](PrincesFoundPopup*) { ++closed; });
    popup->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(closed, 1);
}

// The receipt binds its members cleanly from its layout; a member of another kind is reported and
// left empty, one left out is reported. The prompt resolves "btnEvent:" only in its colon form.
TEST_F(PrinceFundPopupsTest, AReceiptMemberOfAnotherKindOrMissingIsReportedAndLeftEmpty) {
    const std::string source = "Classes/CN/shop/PrincesFoundPopup";
    ErrorLines errors;
    PrincesFoundPopup* loaded = PrincesFoundPopup::createPopup();
    ASSERT_NE(loaded, nullptr);
    for (const std::string& line : errors.lines)
        EXPECT_FALSE(ErrorLines::isMemberReport(line, source)) << line;
    EXPECT_NE(loaded->getObject("_scrollviewDetail"), nullptr);
    for (const char* name :
         {"_timeAndDate", "_titleLabel", "_itemtitleLabel", "_scrollviewDetail", "_itemSprite"}) {
        SCOPED_TRACE(name);
        PrincesFoundPopup* fresh = PrincesFoundPopup::create();
        // Cleared for each name, so the one line expected below comes from this assignment and not
        // from an earlier member.
        errors.lines.clear();
        // The name is claimed even though the node is of the wrong kind; the refusal shows in the
        // empty member and the reported line, not in the return value.
        EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh, name, engine::Node::create()));
        EXPECT_EQ(fresh->getObject(name), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
    }
    PrincesFoundPopup* bare = PrincesFoundPopup::create();
    errors.lines.clear();
    // Nothing was assigned to this receipt, so every member it requires is reported, one line for
    // each.
    layoutmembers::checkAfterLoad(bare);
    EXPECT_EQ(errors.lines.size(), 8u);

    PrinceFoundIsPurchase* prompt = PrinceFoundIsPurchase::create();
    EXPECT_NE(prompt->onResolveCCBCCControlSelector(prompt, "btnEvent:"), nullptr);
    EXPECT_EQ(prompt->onResolveCCBCCControlSelector(prompt, "btnEvent"), nullptr);
}

TEST_F(PrinceFundPopupsTest, ThePromptTakesOneDecisionButATouchOutsideStillClosesIt) {
    PrinceFoundIsPurchase* popup = PrinceFoundIsPurchase::createPopup(PrinceFoundIsPurchase::kLayout);
    ASSERT_NE(popup, nullptr);
    // The prompt leaves the scene at the end of the test; this reference keeps it alive so that
    // its parent can still be checked.
    engine::RefPtr<PrinceFoundIsPurchase> kept(popup);
    // closedNext starts at -1 so that three outcomes can be told apart: not called, closed without
    // next (0) and closed after next (1).
    int next = 0, close = 0, closedNext = -1;
    popup->setCallbackOnNext([&next](PrinceFoundIsPurchase*) { ++next; });
    popup->setCallbackOnClose([&close](PrinceFoundIsPurchase*) { ++close; });
    popup->setCallbackOnClosed(
        [&closedNext](PrinceFoundIsPurchase*, bool pressedNext) { closedNext = pressedNext; });
    scene->addChild(popup, 2147483646);
    popup->open();
    seconds(0.5f);
    popup->onClickedNextButton(nullptr, 32);
    popup->onClickedCloseButton(nullptr, 32);
    popup->keyBackClicked();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(close, 0) << "the first decision wins";
    // Inside the frame: nothing.
    engine::Node* frame = popup->getObject("popupFrame");
    ASSERT_NE(frame, nullptr);
    // A node's position is in its parent's space, so the parent converts it to the world point a
    // touch needs.
    touchAt(frame->getParent()->convertToWorldSpace(frame->getPosition()));
    EXPECT_EQ(kept->getParent(), scene);
    // Outside: the close callback and the prompt closes, its next already pressed.
    touchAt(engine::Vec2(2, 2));
    // The close callback runs here although next was decided first, and the closed callback below
    // still reports next as pressed.
    EXPECT_EQ(close, 1);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(closedNext, 1);
}

} // namespace
