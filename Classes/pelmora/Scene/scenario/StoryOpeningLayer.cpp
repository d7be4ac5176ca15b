/*
 * Runs a story's opening as a chain of steps: onEnter picks the story and fetches its picture, the
 * text load follows, a polled flag notices that the text has arrived, and the title card then
 * leads to the reader. The load and the polling meet only in _isStoryLoaded. Steps that differ
 * between the screens go through screen(), which is resolved at compile time on the concrete
 * class. Two flags guard the end: _alive silences a text load that completes after destruction,
 * and _isLeaving lets the change to the reader happen once.
 */
#include "Classes/pelmora/Scene/scenario/StoryOpeningLayer.h"

#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"

#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/core/BlurShader.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr const char* kBackgroundFolder = "images/backgrounds/";
// After the text has arrived, the wait before the title card; the card's time when its layout
// gives none.
constexpr float kAfterLoadDelay = 1.0f;
constexpr float kDefaultPartDuration = 3.0f;

} // namespace

template <class Screen> StoryOpeningLayer<Screen>::~StoryOpeningLayer() {
    unscheduleAllCallbacks();
    if (ScenarioLayerResourcePreloader::hasInstance()) {
        // A script load still on its way must not report to a screen that is gone.
        ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
        preloader->setConnectionEventLister(nullptr);
        preloader->setWaitEventListener(nullptr);
    }
    // The downloads the load waits for may outlive this screen; its completion then does nothing.
    *_alive = false;
    removeEffectAction(_startAnimParts.get());
}

template <class Screen>
bool StoryOpeningLayer<Screen>::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                          engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

template <class Screen> void StoryOpeningLayer<Screen>::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    PurgeUtil::purgeCachedDataWithoutFont();
    // A wrapper of a layout the base layer read itself: the screen's nodes are not its own.
    if (m_rootNode) return;
    const std::int64_t storyId = screen().openingStoryId();
    // An id without a master row gives a default MStory, so the later steps always have a story
    // object to read.
    _story = MStoryDao::isById(storyId) ? MStoryDao::selectById(storyId) : MStory();
    screen().showOpeningCover();
    // Asked when the script would be loaded: a tutorial that ends during the download counts.
    auto tutorialDone = [this] {
        // A screen that does not wait for the tutorial passes at once; for the others the tutorial
        // state decides.
        return !screen().loadsOnlyAfterTutorial() ||
               ConfigTutorialState::getInstance()->isForceTutorialFinished();
    };
    // With a start picture, the text load begins in the download's completion, after the picture
    // is set up; without one it begins right here.
    if (!_story.startBackgroundImageFile.empty()) {
        ResourcePreloader* preloader = getResourcePreloader();
        preloader->registerBackgroundImage(_story.startBackgroundImageFile);
        preloader->download(
            [this, tutorialDone] {
                setupBackgroundImage();
                if (tutorialDone()) loadStoryTextData();
            },
            false, true);
    } else if (tutorialDone()) {
        loadStoryTextData();
    }
    // waits for the tutorial script: while the first-run tutorial runs, the script of its
    // story is not asked for here.
    schedule(schedule_selector(StoryOpeningLayer::waitLoading), 0.1f, engine::kRepeatForever, 0.f);
}

template <class Screen> void StoryOpeningLayer<Screen>::showOpeningCover() {
    // Progress is handed over as a function, so the cover can read the preloader's current figure
    // instead of one fixed at this moment.
    showPrinceLoadingLayerWithTipsCategory(
        TIPS_PLACE_STORY, [] { return ScenarioLayerResourcePreloader::getInstance()->getProgress(); }, 0.f,
        0.2f);
}

template <class Screen> void StoryOpeningLayer<Screen>::setupBackgroundImage() {
    storyopening::showStartPicture(*this, "backgroundImg", _story.startBackgroundImageFile, getTypeName());
}

void storyopening::showStartPicture(PartsBaseObj& screen, const char* member, const std::string& name,
                                    const char* owner) {
    auto* sprite = dynamic_cast<engine::Sprite*>(screen.getObject(member));
    if (!sprite) return;
    // The name is master text: it names a file inside the backgrounds folder or nothing.
    std::string path;
    if (!SafePathJoin::join(kBackgroundFolder, name, path)) {
        engine::log(engine::LogLevel::Warn, "%s: start picture name refused: %s", owner, name.c_str());
        return;
    }
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return;
    screen.setImg(sprite, path.c_str());
    // A blurred copy takes the sprite's place under the same parent, so a sprite without a parent
    // keeps the sharp picture.
    if (!PelmoraResourceUtil::needToBlurImage(name) || !sprite->getParent()) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Made after setImg, so that the blur is taken from the new picture and not from the layout's
    // own.
    engine::RenderTexture* blurred = BlurShader::blurCreate(
        sprite, sprite->getPosition(), engine::Vec2(visible.width / 2, visible.height / 2), 1);
    if (!blurred) return;
    // The smallest int, written as a subtraction because 2147483648 does not fit an int before the
    // minus is applied. As the z-order it puts the picture behind its siblings.
    sprite->getParent()->addChild(blurred, -2147483647 - 1);
    // Removed last, since the parent and the position were still needed above; when the blur
    // fails, the earlier return leaves the sharp sprite in place.
    sprite->removeFromParentAndCleanup(true);
}

template <class Screen> void StoryOpeningLayer<Screen>::loadStoryTextData() {
    ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
    // Set before the load starts, so that its first events already reach this layer. The
    // destructor clears both again.
    preloader->setConnectionEventLister(this);
    preloader->setWaitEventListener(this);
    preloader->setStoryId(_story.storyId);
    preloader->setMemopiMode(screen().isMemopiMode());
    // The lambda holds its own share of the flag, which therefore outlives the layer. Testing it
    // first keeps a late completion from writing to a destroyed member.
    preloader->loadResources(_story.firstTextUnitId, [this, alive = _alive] {
        if (*alive) _isStoryLoaded = true;
    });
}

template <class Screen> void StoryOpeningLayer<Screen>::waitLoading(float) {
    if (!_isStoryLoaded) return;
    // Ends the 0.1 second polling before the sequence starts; otherwise the next tick would find
    // the flag still set and start a second one.
    unschedule(schedule_selector(StoryOpeningLayer::waitLoading));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kAfterLoadDelay), engine::CallFunc::create([this] {
            setNodeVisible("background", false);
            // The card is built in the cover's completion, so its animation does not run out
            // unseen behind the cover.
            hideLoadingLayer(
                [this] {
                    createScenarioSecondParts();
                    // Two ways onward: a story with its own animation file and a loaded card moves
                    // on when the animation calls back. A fallback card, or a card that could not
                    // be built, has no such callback set, so a timer of 3 seconds moves on
                    // instead.
                    if (!_story.animationCcbFile.empty() && _startAnimParts) {
                        // Set before the timeline runs, so that even a very short one finds its
                        // callback in place.
                        _startAnimParts->setAnimCallback([this](const char*) { goNextScene(0.f); });
                        _startAnimParts->runAnimationsForSequenceNamed("Default Timeline", 0.f);
                    } else {
                        scheduleOnce(schedule_selector(StoryOpeningLayer::goNextScene), kDefaultPartDuration);
                    }
                },
                0.2f, 0.2f);
        })));
}

// Gives one of three results: the fallback when the story names no file, an empty string when the
// name is refused, else the name itself. createScenarioSecondParts takes an empty name as nothing
// to load.
template <class Screen> std::string StoryOpeningLayer<Screen>::ownStartPartFile(const char* fallback) const {
    const std::string& file = _story.animationCcbFile;
    if (file.empty()) return fallback;
    // The master names the layout file itself; a name that could leave the app's files (an
    // absolute path, "..") is refused, and the story goes on without its start part.
    if (!SafePathJoin::isSafeRelativeName(file)) {
        engine::log(engine::LogLevel::Warn, "%s: title card name refused: %s", getTypeName(), file.c_str());
        return "";
    }
    return file;
}

template <class Screen> void StoryOpeningLayer<Screen>::createScenarioSecondParts() {
    engine::Node* holder = getObject("node_Effect");
    // Without the holder _startAnimParts stays null, and waitLoading then takes the timer.
    if (!holder) return;
    // Undoes the hiding in waitLoading, and does so before the load, so a card that cannot be read
    // still leaves the background on screen.
    setNodeVisible("background", true);
    const std::string file = screen().startPartFile();
    auto* part = file.empty() ? nullptr : dynamic_cast<PartsBase*>(PartsBase::loadUI(file.c_str()));
    if (!part) {
        engine::log(engine::LogLevel::Warn, "%s: start part %s could not be read", getTypeName(),
                    file.c_str());
        return;
    }
    // Held here as well as by its parent node: waitLoading plays it later and the destructor
    // detaches it.
    _startAnimParts.reset(part);
    screen().fillStartPart(part);
    part->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->addChild(part);
}

// Reached from the title card's callback or from the timer; the first call wins and later ones
// return at once.
template <class Screen> void StoryOpeningLayer<Screen>::goNextScene(float) {
    if (_isLeaving) return;
    _isLeaving = true;
    // Drops a timer still pending, so that nothing scheduled on this layer fires during the
    // change.
    unscheduleAllCallbacks();
    screen().changeToReader();
}

// Accepts null, because a story may end without a title card ever having been built.
template <class Screen> void StoryOpeningLayer<Screen>::removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

// The template's members are defined in this file, so other files can link only against the
// instantiations listed here. A further screen needs its own line.
template class StoryOpeningLayer<ScenarioSecondLayer>;
template class StoryOpeningLayer<MemopiScenarioTopLayer>;
