// The suggestion post against the fixture server: the post button only with a comment and a
// category, the length in UTF-16 units, the category popup's initial and kept choice, one
// post while its reply is awaited, what a success or a refusal leaves behind, and the buttons
// back once a refusal's popup is closed.
#include "Classes/pelmora/Scene/help/SuggestionboxPostLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/pelmora/parts/help/SuggestionboxCategoryParts.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

class SuggestionboxPostLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        ConfigSuggestionboxTop* top = ConfigSuggestionboxTop::getInstance();
        top->setMSuggestionCategoryList({{3, "Battles", ""}, {1, "Shop", ""}, {2, "Story", ""}});
        top->setSuggestionCommentMaxLength(200);
        // The radio pictures, for the rows to show which one is on.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                         std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const char* name : {"images/ui/tab_00214.png", "images/ui/tab_00215.png"})
            art.write(name, png);
        engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    }
    SuggestionboxPostLayer* open() {
        app->changeSceneExec(SceneBuildInfo(SCENE_SUGGESTIONBOX_POST, nullptr));
        SuggestionboxPostLayer* layer = nullptr;
        pumpUntil(
            [&] {
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                if (!scene) return false;
                for (engine::Node* child : scene->getChildren())
                    if ((layer = dynamic_cast<SuggestionboxPostLayer*>(child))) break;
                return layer && idle();
            },
            10s);
        frames(20);
        return layer;
    }
    // Types the comment into the box as the player does: the box opens, takes the text, closes.
    static void type(SuggestionboxPostLayer* layer, const std::string& text) {
        auto* box = testsupport::findOfClass<engine::EditBox>(layer);
        ASSERT_NE(box, nullptr);
        layer->editBoxEditingDidBegin(box);
        box->setText(text);
        layer->editBoxEditingDidEnd(box);
    }
    bool postEnabled() const {
        auto* button = dynamic_cast<engine::ControlButton*>(named("_postButton"));
        return button && button->isEnabled();
    }
    std::string label(const char* name) const {
        auto* l = dynamic_cast<engine::Label*>(named(name));
        return l ? l->getString() : "<none>";
    }
    long sent() const {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), "suggestionbox/common/post");
    }
    // The popup's rows, in the order they were added (the scroll view holds them).
    static std::vector<SuggestionboxCategoryCellNode*> rowsOf(engine::Node* node) {
        std::vector<SuggestionboxCategoryCellNode*> rows;
        for (engine::Node* child : node->getChildren()) {
            if (auto* row = dynamic_cast<SuggestionboxCategoryCellNode*>(child))
                rows.push_back(row);
            else
                for (SuggestionboxCategoryCellNode* inner : rowsOf(child))
                    rows.push_back(inner);
        }
        return rows;
    }
    // The categories whose radio shows the on picture.
    static std::vector<int> radiosOn(const std::vector<SuggestionboxCategoryCellNode*>& rows) {
        std::vector<int> on;
        for (SuggestionboxCategoryCellNode* row : rows) {
            auto* radio = dynamic_cast<engine::Sprite*>(testsupport::findNamed(row, "_radioSprite"));
            const std::string path =
                radio ? engine::TextureCache::getInstance()->getTextureFilePath(radio->getTexture()) : "";
            if (path.size() >= 23 && path.compare(path.size() - 23, 23, "images/ui/tab_00214.png") == 0)
                on.push_back(row->getCategory().categoryId);
        }
        return on;
    }
    SuggestionboxCategoryPopup* categoryPopup(SuggestionboxPostLayer* layer) {
        frames(15);
        return dynamic_cast<SuggestionboxCategoryPopup*>(layer->getChildByName("SuggestionboxCategoryPopup"));
    }
    testsupport::TempDir art{"suggestion-radio-art"};
};

TEST_F(SuggestionboxPostLayerTest, PostNeedsACommentAndACategory) {
    SuggestionboxPostLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(postEnabled());
    EXPECT_TRUE(named("_dummyText")->isVisible());
    EXPECT_EQ(label("_inputLengthLabel"), "0/200");
    type(layer, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"); // two emoji: four units
    layer->refreshTextLengthLabel();
    layer->refreshDummyLabel();
    EXPECT_EQ(label("_inputLengthLabel"), "4/200");
    EXPECT_FALSE(postEnabled()) << "no category yet";
    EXPECT_FALSE(named("_dummyText")->isVisible());

    // No category chosen: the smallest id is marked and OK takes it.
    layer->onClickedCategoryButton(nullptr, 32);
    SuggestionboxCategoryPopup* popup = categoryPopup(layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTmpCategoryId(), 1);
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(layer->getCategory(), 1);
    EXPECT_EQ(label("_categoryLabel"), "Shop");
    EXPECT_TRUE(postEnabled());
    frames(20);

    // Chosen: marked again; another radio, then the back key, keeps the first.
    layer->onClickedCategoryButton(nullptr, 32);
    popup = categoryPopup(layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTmpCategoryId(), 1);
    std::vector<SuggestionboxCategoryCellNode*> rows = rowsOf(popup);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(radiosOn(rows), std::vector<int>{1});
    rows.front()->onClickedRadioButton(nullptr, 32); // the greatest id, at the bottom
    EXPECT_EQ(popup->getTmpCategoryId(), 3);
    EXPECT_EQ(radiosOn(rows), std::vector<int>{3}) << "one radio on";
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getCategory(), 1);
}

// A post reply that no post of this screen asked for keeps what the player wrote.
TEST_F(SuggestionboxPostLayerTest, AReplyWithoutItsOwnPostKeepsTheComment) {
    SuggestionboxPostLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    type(layer, "More stages");
    layer->setCategory(2);
    layer->eventConnectionEnd(ConfigSuggestionboxPost::API_PATH, nullptr);
    EXPECT_EQ(label("_commentLabel"), "More stages");
    EXPECT_EQ(layer->getCategory(), 2);
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
}

TEST_F(SuggestionboxPostLayerTest, APostIsSentOnceAndItsReplyDecidesWhatStays) {
    // A post refused with a status of the error handling: the screen keeps what was written
    // and stays inert until a reply reaches it, also once its error popup is closed without a
    // retry (the first post may have reached the server). One refused with a status the screen
    // reads itself: its own error popup, and what was written stays.
    struct Case {
        const char* reply;
        bool kept;
        bool posting;
        bool closable;     // its error popup offers to close and stay
        const char* popup; // the screen's own popup, or none
    } cases[] = {
        {R"({"status":0,"result":{}})", false, false, false, "SuggestionboxPostFinishPopup"},
        {R"({"status":7,"result":{}})", true, true, false, nullptr}, // new master data: back to the title
        {R"({"status":2,"result":{"closeAble":true}})", true, true, true, nullptr},
        {R"({"status":4,"result":{}})", true, false, false, "SuggestionboxPostErrorPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server->clearRequests();
        server->setReply("suggestionbox/common/post", c.reply);
        SuggestionboxPostLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        type(layer, "More stages");
        layer->setCategory(2);
        ASSERT_TRUE(postEnabled());
        layer->onClickedPostButton(nullptr, 32);
        PelmoraPopupBase* confirm = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                return (confirm = layer->getCurrentPopup()) && confirm->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        const std::vector<PopupButton*>& choices = confirm->getFirstButtonGroup()->getButtonList();
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i]->getString() == "Send") confirm->pressButton(i);
        frames(1); // the button's action runs after its press
        EXPECT_TRUE(testsupport::TestAccess::postingOf(*layer));
        layer->onClickedPostButton(nullptr, 32); // while posting: nothing
        pumpUntil([&] { return !testsupport::TestAccess::postingOf(*layer); }, 5s);
        frames(10);
        EXPECT_EQ(testsupport::TestAccess::postingOf(*layer), c.posting)
            << "only a delivered reply frees the screen";
        EXPECT_EQ(sent(), 1);
        EXPECT_EQ(label("_commentLabel").empty(), !c.kept);
        EXPECT_EQ(layer->getCategory() != 0, c.kept);
        EXPECT_EQ(postEnabled(), c.kept);
        if (c.popup) {
            ASSERT_NE(layer->getCurrentPopup(), nullptr);
            EXPECT_EQ(layer->getCurrentPopup()->getName(), c.popup);
        }
        if (c.closable) {
            // The error popup closed without a retry: the post stays inert.
            PelmoraPopupBase* error = layer->getCurrentPopup();
            ASSERT_TRUE(error && error->isOpen());
            frames(30);
            const std::vector<PopupButton*>& buttons = error->getFirstButtonGroup()->getButtonList();
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i]->getString() == "Close") error->pressButton(i);
            frames(30);
            EXPECT_TRUE(testsupport::TestAccess::postingOf(*layer));
            layer->onClickedPostButton(nullptr, 32);
            frames(10);
            EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen())
                << "no second confirmation";
            EXPECT_EQ(sent(), 1);
        }
        app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        pumpUntil([&] { return idle() && currentType() == SCENE_TOP_PAGE; }, 5s);
    }
}

} // namespace
