// One still of the viewer from its layout: the cover and note over a still the player lacks,
// a cached picture shown at once, a picture that may not be fetched yet keeping the loading
// mark, one that cannot be fetched leaving the cover (not a mark that never ends), and the
// release of a page's picture, also while its picture and voice are on their way.
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// The image's loading reasons: the picture, the voice.
constexpr int kPictureLoading = 1;
constexpr int kVoiceLoading = 2;
int reasonsOf(const PrinceGalleryImage* view) {
    return testsupport::TestAccess::loadingReasonsOf(*view);
}
bool pictureLoading(const PrinceGalleryImage* view) {
    return testsupport::TestAccess::pictureLoadingOf(*view);
}

MStill still(int id) {
    MStill s;
    s.stillId = id;
    return s;
}

class PrinceGalleryImageTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        engine::FileUtils::getInstance()->setWritablePath(cache.path() + "/");
        PlatformUtils::resetForTests();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    PrinceGalleryImage* image() {
        PrinceGalleryImage* i = PrinceGalleryImage::createFromFile();
        if (i) scene->addChild(i);
        return i;
    }
    testsupport::TempDir cache{"gallery-cache"};
};

TEST_F(PrinceGalleryImageTest, AStillNotObtainedIsCoveredAndWaitsForItsPicture) {
    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->getImageSize().width, 0);
    view->setDispData(still(5), false, false);
    EXPECT_TRUE(view->getNodeVisible("img2"));
    EXPECT_TRUE(view->getNodeVisible("non_text"));
    EXPECT_FALSE(view->getNodeVisible("img1"));
    EXPECT_EQ(reasonsOf(view), kPictureLoading);
    EXPECT_TRUE(view->getNodeVisible("_nodeLoading"));
    view->releaseStillImg();
    EXPECT_EQ(reasonsOf(view), 0);
    EXPECT_FALSE(view->getNodeVisible("_nodeLoading"));
}

TEST_F(PrinceGalleryImageTest, ACachedPictureShowsAtOnceWithoutTheFade) {
    const std::string path = ScenarioStillLoader::getStillImagePath(6);
    ASSERT_EQ(path.rfind(cache.path(), 0), 0u) << path;
    cache.write(path.substr(cache.path().size() + 1), "x");
    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    view->setDispData(still(6), true, false);
    EXPECT_TRUE(view->getNodeVisible("img1"));
    EXPECT_EQ(view->getObject("img1")->getOpacity(), 255);
    EXPECT_FALSE(view->getNodeVisible("img2"));
    EXPECT_FALSE(pictureLoading(view));
    EXPECT_EQ(reasonsOf(view), 0);
}

// A still id the loader never fetches keeps the loading mark; nothing is on its way.
TEST_F(PrinceGalleryImageTest, AStillIdNeverFetchedKeepsTheMark) {
    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    view->setDispData(still(0), true, true);
    frames(5);
    EXPECT_FALSE(pictureLoading(view));
    EXPECT_EQ(reasonsOf(view), kPictureLoading);
    EXPECT_TRUE(view->getNodeVisible("_nodeLoading"));
    EXPECT_FALSE(view->getNodeVisible("img1"));
}

TEST_F(PrinceGalleryImageTest, AStillWithoutAStoryHasNoVoice) {
    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    view->setDispData(still(7), true, false);
    view->playStillVoice();
    EXPECT_EQ(reasonsOf(view) & kVoiceLoading, 0);
}

// With the asset address on a fixture server that serves `served`.
class PrinceGalleryServedTest : public PrinceGalleryImageTest {
protected:
    void SetUp() override {
        PrinceGalleryImageTest::SetUp();
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        assetUrl = server->baseUrl() + "cdn/";
        ConfigEnvironment::Settings settings;
        settings.assetDownloadUrl = assetUrl;
        settings.environmentName = "test";
        ConfigEnvironment::getInstance()->setSettings(settings);
        server->mountFiles("/cdn/", served.path());
    }
    void TearDown() override {
        server->stop();
        ConfigEnvironment::destroyInstance();
        PrinceGalleryImageTest::TearDown();
    }
    std::unique_ptr<fixture::FixtureServer> server;
    testsupport::TempDir served{"gallery-served"};
    std::string assetUrl;
};

// A fetched picture fades in over 0.3 s and the still counts as loading until the fade has
// ended; a still shown without fetching while its picture is on its way drops the fetch and
// keeps the mark, and the picture arriving late is not shown.
TEST_F(PrinceGalleryServedTest, AFetchedPictureFadesInAndAStillShownWithoutFetchingDropsIt) {
    for (int id : {3, 4}) {
        const std::string url = ScenarioStillLoader::getStillImageUrl(id);
        const std::string rel = url.substr(assetUrl.size());
        std::filesystem::create_directories(std::filesystem::path(served.file(rel)).parent_path());
        std::vector<unsigned char> red(16 * 16 * 4, 255);
        engine::Image picture;
        picture.initWithRawData(red.data(), 16, 16);
        ASSERT_TRUE(picture.saveToFile(served.file(rel))) << rel;
    }
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);

    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    view->setDispData(still(3), true, true);
    EXPECT_TRUE(pictureLoading(view));
    EXPECT_EQ(reasonsOf(view), kPictureLoading);
    engine::Node* img1 = view->getObject("img1");
    ASSERT_NE(img1, nullptr);
    ASSERT_TRUE(testsupport::runFramesUntil([&] { return img1->isVisible(); }, 300));
    EXPECT_EQ(reasonsOf(view), 0);
    EXPECT_LT(img1->getOpacity(), 64) << "the fade has just begun";
    EXPECT_TRUE(pictureLoading(view));
    frames(5); // 0.17 s
    EXPECT_TRUE(pictureLoading(view));
    EXPECT_LT(img1->getOpacity(), 255);
    frames(6);
    EXPECT_EQ(img1->getOpacity(), 255);
    EXPECT_FALSE(pictureLoading(view));

    server->setFault("*", slow);
    view->setDispData(still(4), true, true);
    EXPECT_TRUE(pictureLoading(view));
    view->setDispData(still(4), true, false);
    EXPECT_FALSE(pictureLoading(view));
    EXPECT_EQ(reasonsOf(view), kPictureLoading);
    frames(30);
    EXPECT_FALSE(img1->isVisible()) << "the dropped fetch shows nothing";
    EXPECT_EQ(reasonsOf(view), kPictureLoading);
}

// A still's voice: with its story's bank to fetch, the press sounds "11001" once and marks the
// voice as loading, a second press meanwhile does nothing, and the voice plays once when the
// bank is in; with the bank on disk it plays at once, without the sound or the mark.
TEST_F(PrinceGalleryServedTest, AVoiceWaitsForItsBankOnceAndABankOnDiskPlaysAtOnce) {
    namespace sb = middleware::soundbank;
    SoundCues sound({{1, "11001", 500, false, 1, 0}});
    auto bank = [](const std::string& folder, long long story) {
        std::filesystem::create_directories(folder);
        sb::Bank cues;
        cues.name = "story_" + std::to_string(story);
        cues.cues = {{1, "v" + std::to_string(story), 1000, false, 2, 0}};
        sb::Bank wave;
        wave.kind = sb::Kind::WaveBank;
        for (auto [ext, b] : {std::pair{".acb", &cues}, std::pair{".awb", &wave}}) {
            auto bytes = sb::encode(*b);
            std::ofstream(folder + "/" + cues.name + ext, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    };
    bank(served.file("story_voice/android"), 9001);
    bank(PlatformUtils::getDownloadResourcePath() + "pelmora/story/", 9002); // where the voice banks are kept
    for (auto [stillId, story] : {std::pair{8, 9001LL}, std::pair{9, 9002LL}}) {
        MStoryStill link;
        link.storyId = story;
        link.stillId = stillId;
        MStoryStillDao::updateEntity(link);
        MVoice voice;
        voice.voiceId = story;
        voice.voiceFileId = "v" + std::to_string(story);
        MVoiceDao::updateEntity(voice);
    }
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("*", slow);
    auto withVoice = [](int id, long long voice) {
        MStill s = still(id);
        s.voiceId = voice;
        return s;
    };

    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    view->setDispData(withVoice(8, 9001), false, false);
    sound.started();
    view->playStillVoice();
    view->playStillVoice();
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
    EXPECT_NE(reasonsOf(view) & kVoiceLoading, 0);
    ASSERT_TRUE(testsupport::runFramesUntil([&] { return (reasonsOf(view) & kVoiceLoading) == 0; }, 300));
    frames(2);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"v9001"});

    view->setDispData(withVoice(9, 9002), false, false);
    view->playStillVoice();
    EXPECT_EQ(sound.started(), std::vector<std::string>{"v9002"});
    EXPECT_EQ(reasonsOf(view) & kVoiceLoading, 0);
}

// Letting a still go while its picture and its voice are both on their way: the shown texture
// leaves the cache, both marks end at once, and neither download shows or plays anything later.
TEST_F(PrinceGalleryServedTest, LettingGoWhilePictureAndVoiceAreOnTheirWayEndsBoth) {
    namespace sb = middleware::soundbank;
    SoundCues sound({{1, "11001", 500, false, 1, 0}});
    for (int id : {3, 14}) {
        const std::string rel = ScenarioStillLoader::getStillImageUrl(id).substr(assetUrl.size());
        std::filesystem::create_directories(std::filesystem::path(served.file(rel)).parent_path());
        std::vector<unsigned char> red(16 * 16 * 4, 255);
        engine::Image picture;
        picture.initWithRawData(red.data(), 16, 16);
        ASSERT_TRUE(picture.saveToFile(served.file(rel))) << rel;
    }
    const std::string folder = served.file("story_voice/android");
    std::filesystem::create_directories(folder);
    sb::Bank cues;
    cues.name = "story_9003";
    cues.cues = {{1, "v9003", 1000, false, 2, 0}};
    sb::Bank wave;
    wave.kind = sb::Kind::WaveBank;
    for (auto [ext, b] : {std::pair{".acb", &cues}, std::pair{".awb", &wave}}) {
        auto bytes = sb::encode(*b);
        std::ofstream(folder + "/" + cues.name + ext, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    MStoryStill link;
    link.storyId = 9003;
    link.stillId = 14;
    MStoryStillDao::updateEntity(link);
    MVoice voice;
    voice.voiceId = 9003;
    voice.voiceFileId = "v9003";
    MVoiceDao::updateEntity(voice);

    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    auto* img1 = dynamic_cast<engine::Sprite*>(view->getObject("img1"));
    ASSERT_NE(img1, nullptr);
    view->setDispData(still(3), true, true);
    ASSERT_TRUE(testsupport::runFramesUntil([&] { return img1->isVisible() && !pictureLoading(view); }, 300));
    const std::string shownKey = engine::TextureCache::getInstance()->getTextureFilePath(img1->getTexture());
    ASSERT_FALSE(shownKey.empty());

    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("*", slow);
    MStill next = still(14);
    next.voiceId = 9003;
    view->setDispData(next, true, true);
    view->playStillVoice();
    ASSERT_EQ(reasonsOf(view), kPictureLoading | kVoiceLoading);
    ASSERT_TRUE(view->getNodeVisible("_nodeLoading"));
    sound.started();

    view->releaseStillImg();
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(shownKey), nullptr);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureFilePath(img1->getTexture()), shownKey)
        << "the picture is off the still";
    EXPECT_EQ(reasonsOf(view), 0);
    EXPECT_FALSE(view->getNodeVisible("_nodeLoading"));
    EXPECT_FALSE(pictureLoading(view));
    testsupport::runFramesUntil([] { return false; }, 60); // past both downloads' delay
    EXPECT_FALSE(img1->isVisible()) << "the cancelled picture shows nothing";
    EXPECT_EQ(reasonsOf(view), 0);
    EXPECT_TRUE(sound.started().empty()) << "the cancelled voice plays nothing";
}

// A fetch that brings no file still ends: the mark goes, the picture fades in as missing art and
// the download counts as over at the end of the fade; the cover stays as the still's state has
// it. A fetch cut off by leaving lets the view fetch again once it is back.
TEST_F(PrinceGalleryServedTest, AFetchWithoutAFileEndsAndOneCutOffByLeavingMayStartAgain) {
    PrinceGalleryImage* view = image();
    ASSERT_NE(view, nullptr);
    engine::Node* img1 = view->getObject("img1");
    ASSERT_NE(img1, nullptr);
    view->setDispData(still(11), true, true);
    ASSERT_TRUE(testsupport::runFramesUntil([&] { return reasonsOf(view) == 0; }, 300));
    EXPECT_TRUE(img1->isVisible());
    EXPECT_EQ(img1->getMissingArt(), ScenarioStillLoader::getStillImagePath(11));
    EXPECT_FALSE(view->getNodeVisible("img2")) << "an obtained still has no cover";
    ASSERT_TRUE(testsupport::runFramesUntil([&] { return !pictureLoading(view); }, 60));
    EXPECT_EQ(img1->getOpacity(), 255);

    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("*", slow);
    view->setDispData(still(12), true, true);
    ASSERT_TRUE(pictureLoading(view));
    engine::RefPtr<PrinceGalleryImage> held(view);
    view->removeFromParent(); // leaving cancels the fetch
    scene->addChild(view);
    view->setDispData(still(12), true, true);
    EXPECT_TRUE(pictureLoading(view)) << "a new fetch started";
    ASSERT_TRUE(testsupport::runFramesUntil([&] { return reasonsOf(view) == 0; }, 300));
    EXPECT_TRUE(img1->isVisible());
}

} // namespace
