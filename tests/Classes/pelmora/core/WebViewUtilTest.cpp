/*
 * Checks that web view pages are built as escaped HTML, that placeholders and inquiry keywords are
 * filled from table rows and the language file, and that a node's area becomes the rectangle of a
 * web view. The text tests write rows and files first and then call the static helpers, so what
 * they leave in shared tables is cleared after each test. The rectangle tests run on the engine
 * fixture's scene and the director's view, and put back what they change there. The last test
 * swaps in a scene manager that only records, to see which screens the commands ask for.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraCommandManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TestAccess.h"

namespace {

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search goes on one character after the last hit, not after its end, so overlapping hits
    // count too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class WebViewTextTest : public coretest::CoreTest {
protected:
    void TearDown() override {
        // The tables and the parser are reached through shared instances, so rows or language
        // lines left here would be seen by the next test.
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        CCINIParserManager::destroyInstance();
        CoreTest::TearDown();
    }
};

TEST_F(WebViewTextTest, PlainTextBecomesAPageAndStaysText) {
    std::string page = WebViewUtil::getHtmlStringWithTextReplace("one\ntwo <b>&\"x\"'\nthree", false);
    // rfind with position 0 can match only at the very start, which makes this a starts-with
    // check.
    EXPECT_EQ(page.rfind(testsupport::TestAccess::htmlHeadOf<WebViewUtil>(), 0), 0u);
    // The closing text is 4 + 6 + 7 + 7 = 24 characters long, so the number must change along with
    // the text.
    EXPECT_EQ(page.substr(page.size() - 24), "<br></div></body></html>");
    // The head is cut off first, so a tag inside it could not disturb the count.
    EXPECT_EQ(count(page.substr(testsupport::TestAccess::htmlHeadOf<WebViewUtil>().size()), "<br>"),
              3u); // two line feeds and the foot
    // Each special character is escaped exactly once. Replacing the ampersand after the angle
    // brackets would turn &lt; into &amp;lt; and fail here.
    EXPECT_NE(page.find("two &lt;b&gt;&amp;&quot;x&quot;&#39;"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(count(page, "body{color: #fff;"), 1u);
    std::string dark = WebViewUtil::getHtmlStringWithTextReplace("t", true);
    EXPECT_EQ(count(dark, "body{color: #fff;"), 0u);
    EXPECT_EQ(count(dark, "body{color: #402600;"), 1u);
    // Pins the length of the fixed head, so an edit that makes it longer or shorter has to update
    // this number.
    EXPECT_EQ(testsupport::TestAccess::htmlHeadOf<WebViewUtil>().size(), 577u);
}

TEST_F(WebViewTextTest, PlaceholdersAndInquiryKeywords) {
    MAppConfig link;
    link.name = "app_short_url_android";
    // The configured value holds a placeholder of its own. The expected text has 4242 in its
    // place, so text brought in for replaceURL must have its placeholders filled as well.
    link.val = "https://x.example/?id={%accountID}";
    MAppConfigDao::updateEntity(link);
    PlatformUtils::set64AccoutId("4242");
    EXPECT_EQ(WebViewUtil::convertHtmlString("go replaceURL now", false),
              "go https://x.example/?id=4242 now");

    writeFile(testsupport::kLanguageFile, "02649=[ID]\n02650=[NAME]\n02651=[VER]\n");
    // Dropped after the file is written, so that an instance made earlier cannot answer with the
    // lines it had read before.
    CCINIParserManager::destroyInstance();
    TAccount account;
    // Same id as the one given to PlatformUtils above, which makes this the row of the current
    // player.
    account.accountId = 4242;
    account.nickname = "<script>alert(1)</script>";
    TAccountDao::updateEntity(account);
    writeFile("inquiry.html", "<p>[ID] [NAME] [VER] [DEVICE]</p>");
    std::string filled = WebViewUtil::replaceInquiryKeyword("inquiry.html");
    // The nickname is player text, so its angle brackets must arrive escaped. The check stops
    // after "Ver." and leaves the version itself open.
    EXPECT_NE(filled.find("<p>4242 &lt;script&gt;alert(1)&lt;/script&gt; Ver."), std::string::npos) << filled;
    EXPECT_NE(filled.find("[DEVICE]"), std::string::npos); // no text for 02652: skipped
    // A file that cannot be found gives an empty string.
    EXPECT_EQ(WebViewUtil::replaceInquiryKeyword("missing.html"), "");
}

class WebViewRectTest : public EngineFixture {};

TEST_F(WebViewRectTest, RectangleOverANode) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    // With the anchor in the lower left corner, the node covers 0 to 100 across and 0 to 50 up.
    node->setAnchorPoint(engine::Vec2(0, 0));
    scene->addChild(node);
    float H = engine::Director::getInstance()->getWinSize().height;
    auto [ox, oy] = WebViewUtil::getWebViewOrigin();
    engine::Rect r = WebViewUtil::calcWebViewRect(node);
    EXPECT_FLOAT_EQ(r.origin.x, std::floor(ox));
    // The node is measured from the bottom and the web view from the top. The node's upper edge is
    // at 50, so with a height of 640 the view starts at 590 plus the origin offset, rounded down.
    EXPECT_FLOAT_EQ(r.origin.y, std::floor(H - 50 + oy));
    EXPECT_FLOAT_EQ(r.size.width, 100);
    EXPECT_FLOAT_EQ(r.size.height, 50);
    // The overload that takes a position and a size has to agree with the one that takes a node.
    engine::Rect direct = WebViewUtil::calcWebViewRect(engine::Vec2(0, 0), engine::Size(100, 50));
    EXPECT_FLOAT_EQ(direct.origin.y, r.origin.y);
}

// A view whose frame is not sized yet gives the neutral scale, never infinities or NaN.
TEST_F(WebViewRectTest, AnUnsizedFrameGivesTheNeutralScale) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    const engine::Size frame = view->getFrameSize();
    // One zero side is enough to make both axes neutral: 0 by 480 must still give 1 for y.
    const struct { float width, height; } frames[] = {{0, 0}, {0, 480}, {320, 0}};
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
        view->setFrameSize(f.width, f.height);
        float x = 0, y = 0;
        WebViewUtil::getWebViewScale(x, y);
        EXPECT_FLOAT_EQ(x, 1.f);
        EXPECT_FLOAT_EQ(y, 1.f);
    }
    // The checks in the loop are EXPECT, which do not leave the test, so the saved frame size is
    // put back even when one fails.
    view->setFrameSize(frame.width, frame.height);
    float x = 0, y = 0;
    WebViewUtil::getWebViewScale(x, y);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

// Stands in for the real scene manager: it notes the requested type and creates no scene.
struct RecordingSceneManager : SceneManager {
    std::vector<int> changes;
    engine::Scene* changeScene(int type, SceneParameter*) override {
        changes.push_back(type);
        return nullptr;
    }
};

TEST_F(WebViewRectTest, CommandsOpenTheirScreens) {
    RecordingSceneManager scenes;
    ApplicationManager* app = ApplicationManager::getInstance();
    ISceneManager* old = app->getSceneManager();
    // The application now holds a pointer to a local object, so the old manager must be set again
    // before this test returns.
    app->setSceneManager(&scenes);
    app->unLock();
    PelmoraCommandManager commands;
    // Nine commands run and seven scene changes are expected, so two of them must return 0 without
    // opening a screen.
    for (int c : {101, 102, 103, 104, 105, 106, 107, 100, 108})
        EXPECT_EQ(commands.executeCommand(c, nullptr), 0);
    app->setSceneManager(old);
    EXPECT_EQ(scenes.changes, (std::vector<int>{1, 70, 51, 13, 16, 17, 18}));
}

} // namespace
