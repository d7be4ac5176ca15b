// The preloader's prince pictures: one per card and unit, reloaded one at a time in the
// order their units came, a picture that cannot load not holding up the rest, and a
// preloader destroyed meanwhile stopping after the reload in flight.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Card 10001 with a body and faces 1 and 2; card 10002 whose sheets name a texture that
// is not there.
class ScenarioLayerResourcePreloaderTest : public EngineFixture {
protected:
    // The file root is made before the engine starts and, in TearDown, released after the engine
    // has ended, so the sheets exist as long as something could still read them.
    void SetUp() override {
        _root = std::make_unique<testsupport::TempFileRoot>("preloader");
        EngineFixture::SetUp();
        _root->write("images/prince/readme.txt", "sheets of cards 10001 and 10002"); // the folder
        // One opaque white RGBA picture, 300 x 1400 x 4 = 1,680,000 bytes, serves every frame of
        // card 10001; the sheets cut 100 x 100 squares from it at y 0 to 300, well inside its
        // height.
        std::vector<unsigned char> px(300 * 1400 * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), 300, 1400));
        ASSERT_TRUE(image.saveToFile(_root->file("images/prince/sheet.png")));
        engine::FileUtils::noteFileChanged(_root->file("images/prince/sheet.png"));
        const std::string faces = frame("face_10001_01.png", 0) + frame("face_10001_01_blink.png", 100) +
                                  frame("face_10001_02.png", 200) + frame("face_10001_02_blink.png", 300);
        writeSheet("pri_10001_sps.plist", frame("10001_body.png", 0), "sheet.png");
        writeSheet("pri_10001_sps_all.plist", faces, "sheet.png");
        writeSheet("pri_10002_sps.plist", frame("10002_body.png", 0), "gone.png");
        writeSheet("pri_10002_sps_all.plist", frame("face_10002_01.png", 0), "gone.png");
    }
    void TearDown() override {
        // Destroyed while the engine is still up, as its pictures are engine nodes.
        ScenarioLayerResourcePreloader::destroyInstance();
        EngineFixture::TearDown();
        _root.reset();
    }
    static std::string frame(const std::string& name, int y) {
        return "<key>" + name + "</key><dict><key>frame</key><string>{{0," + std::to_string(y) +
               "},{100,100}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{100,100}</string></dict>";
    }
    void writeSheet(const std::string& name, const std::string& frames, const std::string& texture) {
        _root->write("images/prince/" + name,
                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
                         "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                         "<key>textureFileName</key><string>" +
                         texture + "</string></dict></dict></plist>");
    }
    // Runs up to 2000 frames with a 1 ms sleep after each, which gives loading outside the main
    // thread time to finish; without the sleep the frames could be used up first. done() is asked
    // once more at the end, so a predicate must bear being called repeatedly.
    template <class Done> bool pumpUntil(Done done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::unique_ptr<testsupport::TempFileRoot> _root;
};

TEST_F(ScenarioLayerResourcePreloaderTest, PicturesReloadOneAtATimeAndAFailedOneDoesNotStopTheRest) {
    ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
    preloader->addCharacterCacheInfo(1, 10002, 1);
    preloader->addCharacterCacheInfo(1, 10001, 2);
    preloader->addCharacterCacheInfo(1, 10001, 1); // the same card again: one picture
    preloader->addCharacterCacheInfo(1, 0, 1);     // an empty slot: none
    preloader->addCharacterCacheInfo(2, 10001, 1); // another unit: a picture of its own
    frames(1);                                     // only the cache holds them now
    const auto& cache = testsupport::TestAccess::characterCacheOf(*preloader);
    // For unit 1 the second request for card 10001 is dropped, so its picture keeps face 2 from
    // the first; card 0 adds nothing. Three pictures remain from five requests.
    ASSERT_EQ(cache.at(1).size(), 2u);
    ASSERT_EQ(cache.at(2).size(), 1u);
    // Plain pointers on purpose: a RefPtr would add a reference, and below a count of 1 means that
    // just the cache holds the picture, while 2 means that it is reloading.
    std::vector<EmotionalPrince*> pictures{cache.at(1)[0].get(), cache.at(1)[1].get(), cache.at(2)[0].get()};
    EXPECT_EQ(pictures[0]->getCardId(), 10002);
    EXPECT_EQ(pictures[1]->getFaceId(), 2);

    preloader->loadCharacterCache(1);
    preloader->loadCharacterCache(2);
    EXPECT_EQ(testsupport::TestAccess::princeQueueOf(*preloader).size(), 3u) << "queued, not started";
    for (EmotionalPrince* p : pictures)
        EXPECT_EQ(p->getReferenceCount(), 1u);

    // The queue starts with card 10002, whose texture is missing, so the two good pictures load
    // only if its failure moves the queue on.
    preloader->processPrinceQueue();
    preloader->processPrinceQueue(); // a second resource pass meanwhile starts no second reload
    // A picture keeps itself while it reloads: never more than one at a time, in queue order.
    std::vector<EmotionalPrince*> started;
    const bool drained = pumpUntil([&] {
        // Sampled once per frame, so a short reload may be missed; a picture seen in flight over
        // several frames is entered in started once.
        int inFlight = 0;
        for (EmotionalPrince* p : pictures) {
            if (p->getReferenceCount() < 2) continue;
            ++inFlight;
            if (started.empty() || started.back() != p) started.push_back(p);
        }
        EXPECT_LE(inFlight, 1);
        return testsupport::TestAccess::princeQueueOf(*preloader).size() == 0;
    });
    ASSERT_TRUE(drained) << "the queue stopped at the picture whose texture is missing";
    // Back to one reference: nothing started for the queue still holds the preloader.
    EXPECT_EQ(preloader->getReferenceCount(), 1u);
    // Begins at 1 because card 10002 may rightly be the first entry; it must not appear after
    // another picture.
    for (std::size_t i = 1; i < started.size(); ++i)
        EXPECT_NE(started[i], pictures[0]) << "a picture started after a later one";
    EXPECT_GT(pictures[1]->getContentSize().height, 0.f) << "card 10001 was loaded";
    EXPECT_GT(pictures[2]->getContentSize().height, 0.f);
}

TEST_F(ScenarioLayerResourcePreloaderTest, ADestroyedPreloaderStopsAfterTheReloadInFlight) {
    ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
    preloader->addCharacterCacheInfo(1, 10001, 1);
    preloader->addCharacterCacheInfo(1, 10002, 1);
    frames(1);
    // Here references are wanted: the pictures must outlive the cache that is destroyed below.
    // They raise each count by one, so a queued picture stands at 2 and the one reloading at 3.
    engine::RefPtr<EmotionalPrince> first(
        testsupport::TestAccess::characterCacheOf(*preloader).at(1)[0].get());
    engine::RefPtr<EmotionalPrince> second(
        testsupport::TestAccess::characterCacheOf(*preloader).at(1)[1].get());
    preloader->loadCharacterCache(1);
    preloader->processPrinceQueue();
    ASSERT_EQ(first->getReferenceCount(), 3u) << "ours, the cache's and the reload's own";

    ScenarioLayerResourcePreloader::destroyInstance();
    EXPECT_FALSE(ScenarioLayerResourcePreloader::hasInstance());
    ASSERT_TRUE(pumpUntil([&] { return first->getReferenceCount() == 1; }))
        << "the reload in flight ends and lets go with the preloader";
    frames(5);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(second->getContentSize().height, 0.f) << "the rest of the queue is not started";
}

} // namespace
