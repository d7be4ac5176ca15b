/*
 * Builds small sprite sheets for card 10001 in a temporary root and checks what EmotionalPrince
 * makes of them: chosen frames, layout, view offset, blinking and asynchronous loading. The
 * fixture writes the sheets before a test runs, and a helper puts a picture in the scene with its
 * card and size type set but nothing loaded. The test then picks a face or texture scale and calls
 * reload or reloadAsync, which builds the nodes. Results are read from the node tree by z-order
 * and sprite frame name, not from pixels. Timed tests step the scene at 30 frames a second.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr long kCard = 10001;

// One frame entry of a sheet: name, place on the texture, trimmed offset, untrimmed size.
std::string frameEntry(const std::string& name, int x, int y, int w, int h, int ox, int oy, int sw, int sh) {
    // Face 1 of the normal sheet, for example, becomes frame {{200,0},{100,100}}, offset {0,500}
    // and sourceSize {200,1400}. The offset runs from the centre of the untrimmed canvas, with y
    // upwards.
    return "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + "," +
           std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}</string><key>offset</key><string>{" + std::to_string(ox) + "," + std::to_string(oy) +
           "}</string><key>rotated</key><false/>" + "<key>sourceSize</key><string>{" + std::to_string(sw) +
           "," + std::to_string(sh) + "}</string></dict>";
}

// Card 10001's sheets: a 200 x 1400 body; faces trimmed to 100 x 100 on a body-sized canvas,
// 500 above its centre. Faces 1 and 2 in the normal sheets, one close-up face in the zoom sheet.
class EmotionalPrinceTest : public EngineFixture {
protected:
    // The temporary root comes before the engine fixture and goes after it, so the engine does not
    // run without its files.
    void SetUp() override {
        _root = std::make_unique<testsupport::TempFileRoot>("emotional");
        EngineFixture::SetUp();
        _root->write("images/prince/readme.txt", "sheets of card 10001");
        // Opaque white, four bytes a pixel. The body takes columns 0 to 199 and the faces stack in
        // columns 200 to 299, so one picture serves all the sheets.
        std::vector<unsigned char> px(300 * 1400 * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), 300, 1400));
        ASSERT_TRUE(image.saveToFile(_root->file("images/prince/sheet.png")));
        // The image was saved straight to disk, not through the root's write, so FileUtils is told
        // of the new file here.
        engine::FileUtils::noteFileChanged(_root->file("images/prince/sheet.png"));
        const std::string body = frameEntry("10001_body.png", 0, 0, 200, 1400, 0, 0, 200, 1400);
        // Faces differ only in name and row on the texture. Sharing the body's 200 x 1400 canvas
        // lets them line up with the body without a position of their own.
        auto face = [](const std::string& name, int y) {
            return frameEntry(name, 200, y, 100, 100, 0, 500, 200, 1400);
        };
        writeSheet("pri_10001_sps.plist", body);
        writeSheet("pri_10001_sps_all.plist",
                   face("face_10001_01.png", 0) + face("face_10001_01_blink.png", 100) +
                       face("face_10001_02.png", 200) + face("face_10001_02_blink.png", 300));
        // The zoom frames carry no face number, so a close-up looks the same whichever face id is
        // set.
        writeSheet("pri_10001_sps_zoom.plist",
                   frameEntry("10001_body_zoom.png", 0, 0, 200, 1400, 0, 0, 200, 1400) +
                       face("face_10001_zoom.png", 0) + face("face_10001_blink_zoom.png", 100));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        _root.reset();
    }
    // The frames go into a format 2 plist whose texture is sheet.png in the same directory. SetUp
    // must have saved that picture before a sheet is loaded.
    void writeSheet(const std::string& name, const std::string& frames) {
        _root->write("images/prince/" + name,
                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
                         "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                         "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
    }
    // The picture in the scene, given card 10001.
    EmotionalPrince* picture(EmotionalPrince::SizeType type = EmotionalPrince::SIZE_TYPE_FULL,
                             CardViewSituationType situation = CardViewSituationType(0)) {
        // Not loaded yet: spriteAt finds nothing until the test calls reload or reloadAsync. The
        // scene holds the picture, so a test that removes it from there must retain it first.
        EmotionalPrince* p = EmotionalPrince::create(situation);
        p->setCardId(kCard);
        p->setSizeType(type);
        scene->addChild(p);
        return p;
    }
    // Walks picture, container, content layer (z-order 2), sprite. Body is at 10 and face at 20.
    // Null means the picture is empty. The cast is unchecked, so z must name a sprite.
    static engine::Sprite* spriteAt(EmotionalPrince* p, int z) {
        engine::Node* container = p->getChildren().at(0);
        for (engine::Node* content : container->getChildren())
            if (content->getLocalZOrder() == 2)
                for (engine::Node* sprite : content->getChildren())
                    if (sprite->getLocalZOrder() == z) return static_cast<engine::Sprite*>(sprite);
        return nullptr;
    }
    static std::string face(EmotionalPrince* p) {
        engine::Sprite* s = spriteAt(p, 20);
        return s ? s->getSpriteFrameName() : std::string("<none>");
    }
    // The layer that carries the view offset. Its siblings in the container are the debug overlays
    // at 1 and 3.
    static engine::Node* content(EmotionalPrince* p) {
        for (engine::Node* n : p->getChildren().at(0)->getChildren())
            if (n->getLocalZOrder() == 2) return n;
        return nullptr;
    }
    // Held by pointer so that SetUp and TearDown decide when the directory appears and disappears,
    // relative to the engine.
    std::unique_ptr<testsupport::TempFileRoot> _root;
};

TEST_F(EmotionalPrinceTest, FaceIdsStoreTheirDefaultsPerSizeType) {
    struct Case {
        EmotionalPrince::SizeType type;
        int given;
        int stored;
    };
    // Zero and negative ids become the default, 1 for the full and upper sizes and 5 for zoom. At
    // full size 28 is stored as 5, while 7 stays 7.
    const Case cases[] = {
        {EmotionalPrince::SIZE_TYPE_FULL, 28, 5}, {EmotionalPrince::SIZE_TYPE_FULL, 0, 1},
        {EmotionalPrince::SIZE_TYPE_FULL, -3, 1}, {EmotionalPrince::SIZE_TYPE_FULL, 7, 7},
        {EmotionalPrince::SIZE_TYPE_UPPER, 0, 1}, {EmotionalPrince::SIZE_TYPE_ZOOM, 0, 5},
        {EmotionalPrince::SIZE_TYPE_ZOOM, -1, 5}, {EmotionalPrince::SIZE_TYPE_ZOOM, 3, 3},
    };
    for (const Case& c : cases) {
        EmotionalPrince* p = picture(c.type);
        p->setFaceId(c.given);
        EXPECT_EQ(p->getFaceId(), c.stored) << "type " << c.type << " face " << c.given;
    }
    // A new card or a change of zoomness goes back to the default face; 0 -> 1 keeps it.
    EmotionalPrince* p = picture();
    p->setFaceId(7);
    // Setting the card it already has does not count as a new card, so face 7 survives.
    p->setCardId(kCard);
    EXPECT_EQ(p->getFaceId(), 7);
    p->setSizeType(EmotionalPrince::SIZE_TYPE_UPPER);
    EXPECT_EQ(p->getFaceId(), 7);
    p->setSizeType(EmotionalPrince::SIZE_TYPE_ZOOM);
    EXPECT_EQ(p->getFaceId(), 5);
    p->setFaceId(2);
    // The new card arrives while the size is still zoom, so the face falls back to 5, not 1.
    p->setCardId(10002);
    EXPECT_EQ(p->getFaceId(), 5);
}

TEST_F(EmotionalPrinceTest, FrameNamesAndLayoutPerSizeType) {
    struct Case {
        EmotionalPrince::SizeType type;
        int faceId;
        const char* body;
        const char* face;
        float width, height; // content size
    };
    // Visible box 200 x 1400; the upper body keeps the top 1000; zoom is not scaled down.
    const Case cases[] = {
        {EmotionalPrince::SIZE_TYPE_FULL, 2, "10001_body.png", "face_10001_02.png", 160, 1120},
        {EmotionalPrince::SIZE_TYPE_UPPER, 1, "10001_body.png", "face_10001_01.png", 160, 800},
        {EmotionalPrince::SIZE_TYPE_ZOOM, 2, "10001_body_zoom.png", "face_10001_zoom.png", 200, 1400},
    };
    // At the 0.8 scale 200 x 1400 gives 160 x 1120, and the upper body's 1000 rows give 800. Zoom
    // keeps 200 x 1400. Its case sets face 2 to show that the id does not reach the frame name.
    for (const Case& c : cases) {
        EmotionalPrince* p = picture(c.type);
        p->setFaceId(c.faceId);
        ASSERT_TRUE(p->reload()) << c.type;
        EXPECT_EQ(spriteAt(p, 10)->getSpriteFrameName(), c.body);
        EXPECT_EQ(face(p), c.face);
        EXPECT_FLOAT_EQ(p->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(p->getContentSize().height, c.height);
    }
    // The face centre 685 below the body's top, at the picture's scale.
    EmotionalPrince* full = picture();
    ASSERT_TRUE(full->reload());
    // Half of the 160 width. The y runs up from the bottom: 1400 - 685 = 715, times 0.8 is 572.
    EXPECT_FLOAT_EQ(full->getFaceCenterPosition().x, 80);
    EXPECT_FLOAT_EQ(full->getFaceCenterPosition().y, 715 * 0.8f);
    full->setAnchorPointToFootCenter();
    EXPECT_FLOAT_EQ(full->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(full->getAnchorPoint().y, 0);
    // A face without images: the picture stays empty and says so.
    full->setFaceId(9);
    // Face 9 is in no sheet. The body frame does exist, yet the failed reload also takes away the
    // body shown before, so no faceless picture remains.
    EXPECT_FALSE(full->reload());
    EXPECT_EQ(spriteAt(full, 10), nullptr);
}

TEST_F(EmotionalPrinceTest, OffsetComesFromTheViewOptionOfCardAndSituation) {
    MCardViewOption option;
    option.cardId = kCard;
    option.situation = CardViewSituationType(1104);
    option.positionOffsetX = 10;
    option.positionOffsetY = -20;
    // The offset is stored for situation 1104 alone. The second case asks for 1207, finds no
    // option and stays at zero.
    MCardViewOptionDao::updateEntity(option);
    struct Case {
        int situation;
        float x, y;
    };
    // The option is in unscaled picture units: 10 and -20 at the 0.8 scale move the content by 8
    // and -16.
    for (const Case& c : {Case{1104, 8, -16}, Case{1207, 0, 0}}) {
        EmotionalPrince* p = picture(EmotionalPrince::SIZE_TYPE_FULL, CardViewSituationType(c.situation));
        ASSERT_TRUE(p->reload());
        EXPECT_FLOAT_EQ(content(p)->getPositionX(), c.x) << c.situation;
        EXPECT_FLOAT_EQ(content(p)->getPositionY(), c.y) << c.situation;
        // The face centre is the picture's own, without the offset.
        EXPECT_FLOAT_EQ(p->getFaceCenterPosition().x, 80);
    }
}

TEST_F(EmotionalPrinceTest, ReducedSheetsDrawAtFullSize) {
    EmotionalPrince* p = picture();
    p->setTextureScale(0.5f);
    // A request for 0.5 is raised to 0.8. This is the texture's own reduction, apart from the 0.8
    // at which the picture is laid out.
    EXPECT_FLOAT_EQ(testsupport::TestAccess::textureScaleOf(*p), 0.8f);
    ASSERT_TRUE(p->reload());
    // The sprite is enlarged by the inverse, 1 / 0.8 = 1.25, so the layout height stays 1400 * 0.8
    // = 1120 as with unreduced sheets.
    EXPECT_FLOAT_EQ(spriteAt(p, 10)->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(p->getContentSize().height, 1120);
}

// Each rebuild makes the two overlays afresh, hidden, under and over the content; the switch shows
// both, and a layout's opacity on the translator reaches its direct children.
TEST_F(EmotionalPrinceTest, TheDebugOverlaysComeHiddenWithEachRebuild) {
    EmotionalPrince* p = picture();
    EXPECT_FALSE(p->isDebugVisible());
    // Collects whatever lies beside the content layer, in child order. A leftover overlay from an
    // earlier rebuild would show up as an extra pair.
    const auto overlays = [&] {
        std::vector<std::pair<int, bool>> out; // z-order, shown
        for (engine::Node* n : p->getChildren().at(0)->getChildren())
            if (n->getLocalZOrder() != 2) out.emplace_back(n->getLocalZOrder(), n->isVisible());
        return out;
    };
    // The second pass starts with the overlays switched on by the first, so it proves that a
    // rebuild hides them again and replaces them instead of adding two more.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        SCOPED_TRACE(rebuild);
        ASSERT_TRUE(p->reload());
        EXPECT_FALSE(p->isDebugVisible());
        EXPECT_EQ(overlays(), (std::vector<std::pair<int, bool>>{{1, false}, {3, false}}));
        p->setDebugVisible(true);
        EXPECT_TRUE(p->isDebugVisible());
        EXPECT_EQ(overlays(), (std::vector<std::pair<int, bool>>{{1, true}, {3, true}}));
    }

    OpacityAnimationTranslator* translator = OpacityAnimationTranslator::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    translator->addChild(child);
    child->addChild(grandchild);
    translator->setOpacity(90);
    EXPECT_EQ(translator->getOpacity(), 90);
    EXPECT_EQ(child->getOpacity(), 90);
    // 255 is a node's untouched opacity: the translator sets its children's value and does not
    // pass it further down.
    EXPECT_EQ(grandchild->getOpacity(), 255) << "direct children only";
}

// Blinks follow the app's generator: 1-2 s before the first, 2-4 s between, 25 % double.
TEST_F(EmotionalPrinceTest, BlinkTimingFollowsTheSeededGenerator) {
    engine::random::seed(7);
    // The mirror has the same seed and must draw the same numbers in the same order as the
    // picture: first wait, blink count, pause. A draw added anywhere between seeding and the first
    // cycle, even in reload, shifts the values and breaks the expected timing.
    engine::Random mirror(7);
    EmotionalPrince* p = picture();
    ASSERT_TRUE(p->reload());
    p->startBlinking();
    p->startBlinking(); // one loop only
    const int frameRate = 30;
    // rand31 stays below 2^31, so the quotient is in [0, 1) and the wait in [1, 2) seconds. The
    // pause below is in [2, 4) the same way.
    const double firstWait = 1.0 + mirror.rand31() / 2147483648.0;
    const int r1 = mirror.rand31();
    const double pause = 2.0 + 2.0 * mirror.rand31() / 2147483648.0;
    // Remainders 0 to 24 of 100 give the double blink.
    const int blinks = r1 % 100 < 25 ? 2 : 1;

    int closings = 0, firstClosed = -1;
    bool closed = false;
    // Up to just before the second cycle's blink.
    const int span = static_cast<int>((firstWait + 0.2 * blinks + pause) * frameRate) - 2;
    for (int f = 1; f <= span; ++f) {
        frames(1);
        // Counts changes from open to shut, not shut frames, so a blink lasting several frames
        // counts once and a double blink twice.
        const bool now = face(p) == "face_10001_01_blink.png";
        if (now && !closed) {
            ++closings;
            if (firstClosed < 0) firstClosed = f;
        }
        closed = now;
    }
    ASSERT_GT(firstClosed, 0);
    EXPECT_NEAR(firstClosed, firstWait * frameRate, 3) << "a frame or two for the actions to start";
    EXPECT_EQ(closings, blinks);
    EXPECT_EQ(face(p), "face_10001_01.png");

    // closeEye between blinks leaves the eyes shut.
    p->closeEye();
    // Five seconds exceed the longest pause of four, so a loop still running would have come round
    // and opened the eyes.
    frames(5 * frameRate);
    EXPECT_EQ(face(p), "face_10001_01_blink.png");
}

TEST_F(EmotionalPrinceTest, StopDuringABlinkEndsWithOpenEyes) {
    engine::random::seed(11);
    EmotionalPrince* p = picture();
    ASSERT_TRUE(p->reload());
    p->startBlinking();
    int f = 0;
    // 90 frames are 3 s, past the longest first wait of 2 s. The bound ends the loop if no blink
    // comes, and the assertion after it reports that.
    while (face(p) != "face_10001_01_blink.png" && f < 90) {
        frames(1);
        ++f;
    }
    ASSERT_EQ(face(p), "face_10001_01_blink.png");
    p->stopBlinking();
    EXPECT_FALSE(testsupport::TestAccess::blinkingOf(*p));
    // Longer than any pause, so a cycle that outlived the stop would have had time to act.
    frames(5 * 30);
    EXPECT_EQ(face(p), "face_10001_01.png");
}

// A cut-in stops the blinking and starts it again; the stopped cycle must not run on beside
// the new one.
TEST_F(EmotionalPrinceTest, RestartingDuringABlinkRunsOneCycleWithOpenEyes) {
    engine::random::seed(11);
    EmotionalPrince* p = picture();
    ASSERT_TRUE(p->reload());
    p->startBlinking();
    int f = 0;
    while (face(p) != "face_10001_01_blink.png" && f < 90) {
        frames(1);
        ++f;
    }
    ASSERT_EQ(face(p), "face_10001_01_blink.png");
    p->stopBlinking();
    p->startBlinking();
    // Checked without stepping a frame: the restart itself must leave the eyes open, not wait for
    // the interrupted blink to finish.
    EXPECT_EQ(face(p), "face_10001_01.png");
    engine::Node* container = p->getChildren().at(0);
    // The blink cycle is the container's one action. A stopped cycle left running would make it
    // two.
    EXPECT_EQ(container->getNumberOfRunningActions(), 1u);
    // Past the old cycle's pause: still one cycle.
    frames(5 * 30);
    EXPECT_EQ(container->getNumberOfRunningActions(), 1u);
}

// 1002 (to the background) restarts the cycle at once; 1003 and no data change nothing.
TEST_F(EmotionalPrinceTest, AppStateChangeRestartsTheBlinkCycle) {
    engine::random::seed(3);
    EmotionalPrince* p = picture();
    ASSERT_TRUE(p->reload());
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    p->startBlinking();
    frames(1);
    int foreground = 1003;
    // The event passes the address of the state number, and the listener must cope with a null
    // one, as the next dispatch shows.
    dispatcher->dispatchCustomEvent("APP_STATE_CHANGE", &foreground);
    dispatcher->dispatchCustomEvent("APP_STATE_CHANGE", nullptr);
    frames(1);
    // Two frames have passed and the first wait is at least 30, so open eyes are expected whatever
    // the seed.
    EXPECT_EQ(face(p), "face_10001_01.png") << "still in the first wait";
    int background = 1002;
    dispatcher->dispatchCustomEvent("APP_STATE_CHANGE", &background);
    frames(1);
    EXPECT_EQ(face(p), "face_10001_01_blink.png") << "the new cycle blinks at once";
    // A picture that does not blink ignores it; one out of the scene no longer listens.
    EmotionalPrince* still = picture();
    ASSERT_TRUE(still->reload());
    dispatcher->dispatchCustomEvent("APP_STATE_CHANGE", &background);
    frames(1);
    EXPECT_EQ(face(still), "face_10001_01.png");
}

TEST_F(EmotionalPrinceTest, AsyncReloadCallsBackOnceAndKeepsItselfMeanwhile) {
    int calls = 0;
    EmotionalPrince* p = picture();
    p->retain();
    // Still includes the creation's own reference, which is let go in a later frame. That is why
    // the count ends at 1, the test's retain, and not at this value.
    const unsigned before = p->getReferenceCount();
    p->reloadAsync([&] { ++calls; });
    EXPECT_EQ(p->getReferenceCount(), before + 1);
    p->removeFromParent(); // the parent lets go; the load keeps the picture
    EXPECT_EQ(p->getReferenceCount(), before);
    // Stepping frames lets the finished load be delivered, and the short sleep gives the loading
    // time to proceed. The limit of 500 keeps a lost callback from hanging the test.
    for (int i = 0; i < 500 && calls == 0; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    EXPECT_EQ(face(p), "face_10001_01.png");
    // Already loaded: called back at once, still once.
    p->reloadAsync([&] { ++calls; });
    // No frame is stepped in between, so the callback must run inside reloadAsync itself.
    EXPECT_EQ(calls, 2);
    p->release();
}

// A second reload asked before the first has answered: both callers hear once and the
// picture lets go of both holds.
TEST_F(EmotionalPrinceTest, TwoAsyncReloadsBeforeTheAnswerBothCallBack) {
    int first = 0, second = 0;
    EmotionalPrince* p = picture();
    p->retain();
    frames(1); // the creation's pending release is done
    const unsigned before = p->getReferenceCount();
    p->reloadAsync([&] { ++first; });
    p->reloadAsync([&] { ++second; });
    for (int i = 0; i < 500 && (first == 0 || second == 0); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The picture stays in the scene here, so the count returns exactly to its earlier value. A
    // hold released once for two requests would leave it one higher.
    EXPECT_EQ(p->getReferenceCount(), before);
    p->release();
}

// The card changes between two reloads: the first caller hearing back leaves the shown
// picture whole, and the end shows the new card.
TEST_F(EmotionalPrinceTest, ACardChangeBetweenTwoAsyncReloadsDrawsOnlyOnceAllIsIn) {
    // Both cards get a body and face 1 with its blink, what a full-size picture with the default
    // face needs. Their frames lie on the same sheet.png.
    for (long card : {10002L, 10003L}) {
        const std::string id = std::to_string(card);
        writeSheet("pri_" + id + "_sps.plist",
                   frameEntry(id + "_body.png", 0, 0, 200, 1400, 0, 0, 200, 1400));
        writeSheet("pri_" + id + "_sps_all.plist",
                   frameEntry("face_" + id + "_01.png", 200, 0, 100, 100, 0, 500, 200, 1400) +
                       frameEntry("face_" + id + "_01_blink.png", 200, 100, 100, 100, 0, 500, 200, 1400));
    }
    EmotionalPrince* p = picture();
    ASSERT_TRUE(p->reload());
    // The start text and "<blank>" keep two failures apart: a first callback that never came, and
    // one that came while the picture was empty.
    std::string shownAtFirst = "<not called>";
    int second = 0;
    p->setCardId(10002);
    p->reloadAsync([&] {
        engine::Sprite* body = spriteAt(p, 10);
        shownAtFirst = body ? body->getSpriteFrameName() : "<blank>";
    });
    p->setCardId(10003);
    p->reloadAsync([&] { ++second; });
    for (int i = 0; i < 500 && second == 0; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // When the first caller hears back, card 10003 is already set and not yet in. Drawing then
    // would blank the picture, so the body of 10001 must still stand.
    EXPECT_EQ(shownAtFirst, "10001_body.png");
    EXPECT_EQ(second, 1);
    ASSERT_NE(spriteAt(p, 10), nullptr);
    EXPECT_EQ(spriteAt(p, 10)->getSpriteFrameName(), "10003_body.png");
    EXPECT_EQ(face(p), "face_10003_01.png");
}

TEST_F(EmotionalPrinceTest, FailingAsyncLoadStillCallsBack) {
    // The file is found but cannot be parsed, so the load fails on its content and not on a
    // missing body sheet.
    _root->write("images/prince/pri_10002_sps.plist", "not a sheet");
    int calls = 0;
    EmotionalPrince* p = EmotionalPrince::create();
    p->setCardId(10002);
    scene->addChild(p);
    p->reloadAsync([&] { ++calls; });
    for (int i = 0; i < 500 && calls == 0; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The callback takes no argument, so a caller learns of the failure from the empty picture,
    // not from the call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(spriteAt(p, 10), nullptr) << "nothing to show";
}

} // namespace
