/*
 * Shows one still in a view that may be reused, released and filled again. setDispData chooses
 * between drawing a cached file at once, fetching it and fading it in, or waiting under the
 * loading mark; showPicture does the drawing in each case. The mark is visible while a bit of
 * _loadingReasons is set, so picture and voice can wait independently. _pictureLoading covers the
 * time from the start of a download to the end of its fade. Both loaders call back into this
 * object, so they are cancelled on release, exit and destruction.
 */
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryImage.h"

#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioVoiceLoader.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/story/MStoryStillCustomDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

} // namespace

namespace {
// What the loading mark waits for, one bit each.
constexpr int kLoadingPicture = 1;
constexpr int kLoadingVoice = 2;
} // namespace

PrinceGalleryImage* PrinceGalleryImage::create() {
    return engine::createAutoreleased<PrinceGalleryImage>();
}

PrinceGalleryImage* PrinceGalleryImage::createFromFile() {
    auto* image = dynamic_cast<PrinceGalleryImage*>(PartsBase::loadUI(kLayout));
    if (!image) engine::log(engine::LogLevel::Error, "PrinceGalleryImage: %s cannot be read", kLayout);
    return image;
}

PrinceGalleryImage::PrinceGalleryImage()
    : _stillLoader(std::make_unique<ScenarioStillLoader>()),
      _voiceLoader(std::make_unique<ScenarioVoiceLoader>()) {}

PrinceGalleryImage::~PrinceGalleryImage() {
    // The callbacks hold a plain this pointer and must not run once the object is gone.
    _stillLoader->cancelAll();
    _voiceLoader->cancelAll();
}

engine::Size PrinceGalleryImage::getImageSize() {
    engine::Node* cover = getObject("img2");
    if (!cover) return engine::Size();
    const engine::Size size = cover->getContentSize();
    return engine::Size(size.width * cover->getScaleX(), size.height * cover->getScaleY());
}

void PrinceGalleryImage::onEnter() {
    PartsBase::onEnter();
    if (engine::Node* cover = getObject("img2")) {
        const float width = cover->getContentSize().width;
        // Fits the cover to the part's width and keeps its proportions: a cover 1280 wide in a
        // part 640 wide gets scale 0.5. A width of 0 would divide by zero.
        if (width > 0) cover->setScale(getContentSize().width / width);
    }
    // Entering puts the view back to the bare cover, so setDispData has to come after it; a
    // picture shown earlier would be hidden here.
    setNodeVisible("img1", false);
    setNodeVisible("img2", true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size image = getImageSize();
    if (engine::Node* fade = getObject("_fadeColor")) {
        // Uses the size after the cover was scaled above. In a 640 by 1136 window a 640 by 960
        // picture leaves 176 in height, so the position is (0, 88).
        fade->setContentSize(image);
        fade->setPosition(engine::Vec2((window.width - image.width) / 2, (window.height - image.height) / 2));
    }
    setNodePositionX("_nodeLoadingAnim", window.width / 2);
    stopAllActions();
    runAnimationsForSequenceNamed("Default Timeline", 0.0f);
}

void PrinceGalleryImage::onExit() {
    _stillLoader->cancelAll();
    _voiceLoader->cancelAll();
    // A cancelled download never calls back: the flag left set would refuse every later
    // download of this view once it enters again, and its loading mark would never end.
    _pictureLoading = false;
    PartsBase::onExit();
}

void PrinceGalleryImage::showLoading(int reasons) {
    _loadingReasons |= reasons;
    setNodeVisible("_nodeLoading", _loadingReasons != 0);
}

void PrinceGalleryImage::hideLoading(int reasons) {
    // Clears just the given bits: with picture and voice both waiting (3), the end of the picture
    // leaves 2 and the mark stays.
    _loadingReasons &= ~reasons;
    setNodeVisible("_nodeLoading", _loadingReasons != 0);
}

bool PrinceGalleryImage::showPicture(const std::string& path, bool fade) {
    auto* picture = dynamic_cast<engine::Sprite*>(getObject("img1"));
    if (!picture) return false;
    setImg(picture, path.c_str());
    // Measured after setImg, since the sprite's size follows the picture it now holds.
    const float width = picture->getContentSize().width;
    if (width > 0) picture->setScale(getContentSize().width / width);
    picture->setVisible(true);
    picture->stopAllActions();
    if (fade) {
        // _pictureLoading stays set until the fade ends. A setDispData call in the meantime, such
        // as from a menu toggle, then leaves the sprite alone instead of jumping to full opacity.
        picture->setOpacity(0);
        picture->runAction(engine::Sequence::createWithTwoActions(
            engine::FadeTo::create(kFadeSeconds, 255),
            engine::CallFunc::create([this] { _pictureLoading = false; })));
    } else {
        // An earlier fade stopped above may have left the sprite partly transparent.
        picture->setOpacity(255);
    }
    return true;
}

void PrinceGalleryImage::setDispData(const MStill& still, bool acquired, bool download) {
    _still = still;
    _acquired = acquired;
    setNodeVisible("img2", !acquired);
    setNodeVisible("non_text", !acquired);
    const std::string path = ScenarioStillLoader::getStillImagePath(still.stillId);
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        // The file can exist while the flag is set, when its callback is due or the fade is
        // running; those finish the display themselves.
        if (!_pictureLoading) {
            showPicture(path, false);
            hideLoading(kLoadingPicture);
        }
        return;
    }
    if (!download) {
        showLoading(kLoadingPicture);
        // The cancelled download will not call back, so the flag is cleared by hand; otherwise
        // this page could not fetch once it is in view.
        _stillLoader->cancelAll();
        _pictureLoading = false;
        setNodeVisible("img1", false);
        return;
    }
    // A repeated call lets the running download go on instead of starting it over.
    if (_pictureLoading) return;
    showLoading(kLoadingPicture);
    setNodeVisible("img1", false);
    // The loader never fetches such an id: the mark stays until the still is let go or
    // another one is shown.
    if (still.stillId <= 0) return;
    // Set before load, so that a callback run straight away is not undone by a later assignment.
    _pictureLoading = true;
    // Copied because _still may hold another still by the time the download ends.
    const int stillId = still.stillId;
    _stillLoader->load(stillId, [this, stillId] {
        hideLoading(kLoadingPicture);
        const std::string fetched = ScenarioStillLoader::getStillImagePath(stillId);
        // A failed fetch is only logged; the drawing goes on, so the mark ends and the flag is
        // cleared either way.
        if (!engine::FileUtils::getInstance()->isFileExist(fetched))
            engine::log(engine::LogLevel::Error, "PrinceGalleryImage: still %d could not be fetched",
                        stillId);
        if (showPicture(fetched, true)) return;
        // No picture node to fade: the download is over all the same, or no later one would start.
        _pictureLoading = false;
    });
}

void PrinceGalleryImage::releaseStillImg() {
    if (auto* picture = dynamic_cast<engine::Sprite*>(getObject("img1"))) {
        if (engine::Texture2D* texture = picture->getTexture()) {
            // The sprite's hold outlasts the cache's, so the texture goes with the sprite's.
            engine::TextureCache::getInstance()->removeTexture(texture);
            picture->setTexture(nullptr);
        }
    }
    _stillLoader->cancelAll();
    _voiceLoader->cancelAll();
    _pictureLoading = false;
    // With both loaders cancelled, no callback is left to clear these bits. A later setDispData
    // draws or fetches the picture again.
    hideLoading(kLoadingPicture | kLoadingVoice);
}

void PrinceGalleryImage::playStillVoice() {
    // Taps during a download are dropped, so the voice is not requested twice.
    if (_voiceLoader->isBusy()) return;
    const auto rows = MStoryStillCustomDao::selectByStillId(_still.stillId);
    // Voices are fetched by story, so a still that no story lists cannot be played. With several
    // stories the first is used.
    if (rows.begin() == rows.end()) return;
    _voiceLoader->registerStoryId(rows.begin()->storyId);
    const std::int64_t voiceId = _still.voiceId;
    _voiceLoader->startDownload([this, voiceId] {
        hideLoading(kLoadingVoice);
        PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(voiceId).voiceFileId.c_str());
    });
    // Still busy means there is something to wait for: the tap gets its sound and the mark. If the
    // callback has already run, the voice itself is the answer, and showing the mark now would
    // leave it up for good.
    if (_voiceLoader->isBusy()) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        showLoading(kLoadingVoice);
    }
}
