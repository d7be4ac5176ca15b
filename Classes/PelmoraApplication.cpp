/*
 * Drives the application's life: launch, moves to and from the background, screen size changes and
 * the return of sound after an unlock. Launch is one fixed sequence that sets up archives, sound,
 * file access, the view, screens and game data before the first scene runs. Most steps are thin
 * methods that hand over to a shared service, so the order in the callers is what matters here.
 * The design resolution follows from the frame's proportions, and a clear function fills whatever
 * area the design leaves uncovered.
 */
#include "Classes/PelmoraApplication.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/CN/Ultimate/UltimateScreens.h"
#include "Classes/CN/support/SupportScreens.h"
#include "Classes/CpkDecryptFunction.h"
#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Scene/PelmoraCommandManager.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveScreens.h"
#include "Classes/pelmora/Scene/event/AwardEventScreens.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionScreens.h"
#include "Classes/pelmora/Scene/event/EventScreens.h"
#include "Classes/pelmora/Scene/guild/GuildScreens.h"
#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/KeyquestScreens.h"
#include "Classes/pelmora/Scene/main/StoryListScreens.h"
#include "Classes/pelmora/Scene/mission/MissionScreens.h"
#include "Classes/pelmora/Scene/present/PresentScreens.h"
#include "Classes/pelmora/Scene/prince/DeckScreens.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingScreens.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreens.h"
#include "Classes/pelmora/Scene/prince/warehouse/WarehouseScreens.h"
#include "Classes/pelmora/Scene/quest/PartyScreens.h"
#include "Classes/pelmora/Scene/quest/QuestBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestMapScreens.h"
#include "Classes/pelmora/Scene/scenario/ScenarioScreens.h"
#include "Classes/pelmora/Scene/startup/StartupScreens.h"
#include "Classes/pelmora/Scene/tutorial/TutorialScreens.h"
#include "Classes/pelmora/Scene/webAnim/WebAnimScreens.h"
// The shop screens.
#include "Classes/pelmora/Scene/shop/ShopScreens.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/NotificationUtil.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/movie/CriMana.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/Audio.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationEventListener.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFiles.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "file-magic-pro/FileUtilsVireDarodAra.h"
#include "file-magic-pro/VireDarodAraCommon.h"
// The prince list, detail and full view.
#include "Classes/pelmora/Scene/prince/PrinceDetailScreens.h"
// The gacha screens.
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
// The archive screens.
#include "Classes/pelmora/Scene/archive/ArchiveScreens.h"
#include "Classes/pelmora/Scene/campaign/CampaignScreens.h"
#include "Classes/pelmora/Scene/help/HelpScreens.h"
#include "Classes/pelmora/Scene/party/WelcomePartyScreens.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceScreens.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryScreens.h"
// The ticket exchange.
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer.h"
// The jewel exchange.
#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayer.h"
#include "Classes/pelmora/Scene/serial/SerialScreens.h"

namespace {

// Payload values of "APP_STATE_CHANGE", sent by the background and foreground callbacks; listeners
// tell the two moves apart by this number alone.
constexpr int kStateBackground = 1002;
constexpr int kStateForeground = 1003;
constexpr const char* kClientName = "Orvanel";

} // namespace

namespace {

// Custom events are matched by their text, so a listener must use exactly these spellings.
constexpr const char* kEventAppStateChange = "APP_STATE_CHANGE";
constexpr const char* kEventAppUnlock = "APP_UNLOCK";
constexpr const char* kEventRotated = "ROTATED";
constexpr const char* kEventScreenSizeChanged = "ScreenSizeChanged";
constexpr const char* kLetterboxImage = "images/backgrounds/bg_common.png";

} // namespace

PelmoraApplication::PelmoraApplication() = default;

PelmoraApplication::~PelmoraApplication() {
    uninitializeSound();
    // The scene and command managers stay installed for the rest of the process. The
    // listener and the timers point at this delegate: they go with it, so no later
    // "APP_UNLOCK" or scheduled resume calls into a freed object.
    if (m_unlockListener) {
        // Dropping the callback comes before the release, because release gives up only this
        // object's own reference: the listener may live on elsewhere and must then find nothing to
        // call.
        m_unlockListener->callback = nullptr;
        m_unlockListener->release();
    }
    // Asking hasInstance first avoids creating a director just to clear its timers. The target
    // must be the same Ref pointer that onAppUnlock schedules with, or the timer would not be
    // found.
    if (engine::Director::hasInstance())
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(
            static_cast<engine::Ref*>(this));
}

bool PelmoraApplication::applicationDidFinishLaunching() {
    // Sampled before the app's own sound starts and kept until handOtherAudioToSoundManager passes
    // it on, once initializeSound has run.
    m_isOtherAudioPlaying = otherAudioPlaying();
    VireDarodAraCommon::getInstance()->initialize();
    VireDarodAraCommon::setCachePath(PlatformUtils::getDownloadResourcePath().c_str());
    // A list download that failed or was killed leaves its temporary file, and nothing else
    // removes them: without this sweep they pile up on the device launch after launch.
    VireDarodAraCommon::removeTemporaryDownloads();
    VireDarodAraCommon::setAssetsServerUrl(ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl());
    // The archive layer picks the decryptor by this attribute name, so it must be registered
    // before bindInitialResources opens the main archives.
    VireDarodAraCommon::registerDecryptFunction(kCpkDecryptAttribute, CpkDecryptFunction);
    initializeSound();
    // Has to precede setResourceSearchPaths, which configures whatever FileUtils instance is
    // current; paths set earlier would stay with the replaced one.
    overrideFileUtils();
    handOtherAudioToSoundManager();
    startStoreHandler();

    engine::Director* director = engine::Director::getInstance();
    // A view that already exists is kept. One must be there before setDesignResolutionSize, which
    // returns without doing anything when it finds none.
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("Pelmora"));
    director->setDisplayStats(false);
    // Seconds between frames, so the main loop aims at 30 frames per second.
    director->setAnimationInterval(1.0 / 30);

    setDesignResolutionSize();
    setResourceSearchPaths();
    registerCustomClassLoaders();
    installSceneAndCommandManagers();
    createDirectoryTrees();
    emptyImageCaches();
    preloadImages();
    std::srand(engine::clock::randomSeed());
    setClientName();
    registerGameData();
    bindInitialResources();
    addAppUnlockListener();
    ConfigAllFileData::getInstance()->BackupPreVersionJson();
    removeDownloadStoryResources();
    ConfigAllFileData::getInstance()->startCheckNetWorkConfigMSG();
    // Comes last because the first scene relies on the steps above: managers and screens
    // installed, game data registered and the initial archives bound.
    runFirstScene();
    return true;
}

void PelmoraApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    pauseRunningScene();
    soundEnterBackground();
    postAppStateChange(kStateBackground);
    // Cancelling before reserving makes the new set replace the old one; otherwise each trip to
    // the background would add to the notifications already waiting.
    cancelLocalNotifications();
    reserveLocalNotifications();
    adwareEnterBackground();
}

void PelmoraApplication::applicationWillEnterForeground() {
    // Asked before soundEnterForeground restarts the app's own sound, so the answer concerns other
    // apps.
    m_isOtherAudioPlaying = otherAudioPlaying();
    engine::Director::getInstance()->startAnimation();
    resumeRunningScene();
    postAppStateChange(kStateForeground);
    // Notifications reserved on the way out are meant for the time away; they are dropped here and
    // reserved anew at the next move to the background.
    cancelLocalNotifications();
    adwareEnterForeground();
    payManagerEnterForeground();
    soundEnterForeground();
}

void PelmoraApplication::applicationWindowFocusChanged(bool hasFocus) {
    (void)hasFocus;
}

void PelmoraApplication::postAppStateChange(int state) {
    // Listeners receive the address of this local, so they must read the number while the event is
    // being dispatched and must not keep the pointer.
    int value = state;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventAppStateChange, &value);
}

void PelmoraApplication::onAppUnlock() {
    // An unlock matters only while sound is still stopped; if the return to the foreground has
    // already restarted it, nothing is scheduled.
    if (!isSoundStopped()) return;
    // Other audio gets half a second before the app resumes its own; without any, the timer has no
    // delay. Interval 0 and repeat 0 make it fire once, from the scheduler rather than inside the
    // event callback.
    const bool other = otherAudioPlaying();
    // A keyed function timer: the delegate's reference base is not its first base, so a
    // selector timer would call through a pointer of the wrong class.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { resumeAudio(dt); },
                                                              static_cast<engine::Ref*>(this), 0.f, 0,
                                                              other ? 0.5f : 0.f, false, "resumeAudio");
}

void PelmoraApplication::resumeAudio(float dt) {
    (void)dt;
    // Checked again because the timer may run half a second after onAppUnlock looked, and a return
    // to the foreground in between can have restarted the sound.
    if (!isSoundStopped()) return;
    // The delegate's own flag changes only at launch and on a return to the foreground.
    const bool other = otherAudioPlaying();
    soundEnterForeground();
    PelmoraSoundManager::getInstance()->setOtherAudioPlaying(other);
    restoreMovieVolume();
}

void PelmoraApplication::createDirectoryTrees() {
    // The empty entry is the root itself. Each parent is listed before its children, so a folder's
    // parent has been handled by the time the folder is made; keep that order when adding entries.
    static const char* const kDownloadTrees[] = {"", "pelmora/", "pelmora/tutorial/", "pelmora/main/",
                                                 "pelmora/story/"};
    static const char* const kCacheTrees[] = {"",
                                              "pelmora/",
                                              "pelmora/data/",
                                              "pelmora/scenario/",
                                              "pelmora/still/",
                                              "pelmora/prince/",
                                              "pelmora/memopi/",
                                              "pelmora/foregrounds/",
                                              "pelmora/hideout/",
                                              "pelmora/hideout/prince/",
                                              "pelmora/stamp/"};
    auto make = [](const std::string& path) {
        // A path of 1023 characters is still created; from 1024 on it is logged and skipped, and
        // the remaining folders are still made.
        if (path.size() > 1023) {
            engine::log(engine::LogLevel::Error, "createDirectoryTrees: path too long: %s", path.c_str());
            return;
        }
        PlatformUtils::createDirectoryByFullPath(path);
    };
    const std::string download = PlatformUtils::getDownloadResourcePath();
    // Root and relative path are joined with no separator between them, so the root has to end
    // with a slash.
    for (const char* rel : kDownloadTrees)
        make(download + rel);
    const std::string cache = PlatformUtils::getCachePath();
    for (const char* rel : kCacheTrees)
        make(cache + rel);
}

// ---- design resolution and letterbox fill

void PelmoraApplication::setDesignResolutionSize() {
    // Reset ahead of the early returns, so the flag is false even when there is no view or the
    // frame turns out empty.
    DefineFunc::getInstance()->initFullScreen();
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) return;

    float w = view->getFrameSize().width;
    float h = view->getFrameSize().height;
    // The figures below assume portrait. A landscape frame, say 1500 x 1000, is turned to 1000 x
    // 1500 in the view itself and read back, so the view and this calculation agree.
    if (w > h) {
        permitPortraitOnly();
        view->setFrameSize(h, w);
        w = view->getFrameSize().width;
        h = view->getFrameSize().height;
    }
    // Both sides are divided by further down, so a zero would produce an infinite or undefined
    // size; the earlier design resolution stays in force instead.
    if (w <= 0.f || h <= 0.f) {
        engine::log(engine::LogLevel::Error, "setDesignResolutionSize: empty frame %.0f x %.0f", w, h);
        return;
    }

    float quotient = h / w;
    float scaled = quotient * 100.f;
    // Height over width in whole hundredths, rounded down: 1000 x 1500 gives 150. Whole numbers
    // keep the branch limits below exact.
    const int ratio = static_cast<int>(std::floor(scaled));

    // The default, 426 x 568, stands for frames with a ratio below 120, such as 1000 x 1100 at
    // 110. The branches each change only one side.
    float designW = 426.f;
    float designH = 568.f;
    if (ratio >= 190) {
        designW = 320.f;
    } else if (ratio >= 133) {
        // Height stays 568 and the width follows the frame: 1000 x 1500 gives 568 / 1500 * 1000 =
        // 378.67, rounded up to 379. The limits then bite at the ends: 1000 x 1800 gives 316,
        // which is raised to 320, so layouts can count on a width from 320 to 426.
        float width = std::ceil(568.f / h * w);
        if (width >= 426.f) width = 426.f;
        if (width <= 320.f) width = 320.f;
        designW = width;
    } else if (ratio >= 120) {
        // For squarer frames the width stays 426 and the height follows: 1000 x 1250 has ratio 125
        // and gives 426 / 1000 * 1250 = 532.5, rounded up to 533.
        float height = std::ceil(426.f / w * h);
        if (height <= 480.f) height = 480.f;
        designH = height;
    }
    // SHOW_ALL keeps the design's proportions and shows all of it, so a frame of another shape is
    // left with uncovered bars. setClearFrameBuffer must follow, since it compares the viewport
    // this call produces with the frame.
    view->setDesignResolutionSize(designW, designH, engine::ResolutionPolicy::SHOW_ALL);
    setClearFrameBuffer();
    // Two texture pixels to one design point: an image 640 pixels wide measures 320 points.
    director->setContentScaleFactor(2.f);
}

void PelmoraApplication::applicationScreenSizeChanged(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    if (view) {
        const float W = static_cast<float>(width);
        const float H = static_cast<float>(height);
        // A copy taken before anything changes. Its orientation tells below whether this call is a
        // rotation or merely a new size.
        const engine::Size design = view->getDesignResolutionSize();
        if (W > H) {
            const engine::Size frame = view->getFrameSize();
            if (design.width < design.height && (frame.width <= 0.f || frame.height <= 0.f)) {
                // The design is scaled by the old frame; an empty one would make it infinite.
                engine::log(engine::LogLevel::Error, "applicationScreenSizeChanged: empty frame %.0f x %.0f",
                            frame.width, frame.height);
                view->setFrameSize(W, H);
            } else if (design.width < design.height) {
                // Each side of the design grows or shrinks with the frame. Turning 1000 x 1500
                // with design 379 x 568 into 1500 x 1000 gives ceil(568.5) = 569 by ceil(378.67) =
                // 379, so a design point keeps roughly its size on screen. The old frame is needed
                // here, which is why setFrameSize comes afterwards.
                float newW = std::ceil(W * design.width / frame.width);
                float newH = std::ceil(H * design.height / frame.height);
                // Very wide results get a fixed design. Turning 1000 x 2000 with design 320 x 568
                // gives 640 x 284, a ratio of 225, which is replaced by 568 x 320, the tall
                // portrait design on its side.
                if (std::floor(newW / newH * 100.f) >= 190.f) {
                    newW = 568.f;
                    newH = 320.f;
                }
                view->setFrameSize(W, H);
                view->setDesignResolutionSize(newW, newH, view->getResolutionPolicy());
                // A disabled dispatcher delivers nothing, so it is switched on before the event
                // that tells screens about the turn; it stays on afterwards.
                dispatcher->setEnabled(true);
                dispatcher->dispatchCustomEvent(kEventRotated);
            }
        } else {
            // Portrait and square sizes come here. The new frame must be set first, because
            // setDesignResolutionSize works everything out from the view's frame.
            view->setFrameSize(W, H);
            setDesignResolutionSize();
            // Still the old design: only a change from landscape counts as a rotation, while
            // portrait to portrait sends just the size event below.
            if (design.width > design.height) {
                dispatcher->setEnabled(true);
                dispatcher->dispatchCustomEvent(kEventRotated);
            }
        }
    }
    // Sent last, when the view already holds its new sizes, and sent even when there is no view.
    dispatcher->dispatchCustomEvent(kEventScreenSizeChanged);
}

void PelmoraApplication::setClearFrameBuffer() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) return;
    const engine::Size frame = view->getFrameSize();
    const engine::Rect& viewport = view->getViewPortRect();
    // When the viewport covers the whole frame there are no bars, so the custom clear is not
    // installed.
    if (frame.width == viewport.size.width && frame.height == viewport.size.height) return;
    director->setFrameClearFunction([this] { clearFrameBuffer(); });
}

void PelmoraApplication::clearFrameBuffer() {
    using namespace engine;
    // One and zero make each drawn pixel replace what was there, so nothing of the previous frame
    // shows through the image or the black area.
    GL::blendFunc(GL_ONE, GL_ZERO);
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    const Size frame = view->getFrameSize();
    const Rect viewport = view->getViewPortRect();

    // Asked for every frame: an image that arrives later (an archive bound after the first
    // download) is drawn from then on. The cache logs a miss once.
    Texture2D* texture = TextureCache::getInstance()->addImage(kLetterboxImage);
    if (!texture) {
        // Without the image there is nothing to fill the bars with, so a plain clear does the job
        // for this frame.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Mirrored repeat lets texture coordinates run past 1 and tiles the image with alternate
    // copies flipped, so neighbouring tiles meet at matching edges.
    texture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_MIRRORED_REPEAT, GL_MIRRORED_REPEAT});
    const Size content = texture->getContentSize();
    if (content.width > 0.f && content.height > 0.f) {
        // The number of copies across the frame, rounded up, then half as many again: a frame 1000
        // wide and an image 400 wide give 3 * 1.5 = 4.5. The size check above keeps an empty image
        // from causing a division by zero.
        texture->setMaxS(std::ceil(frame.width / content.width) * 1.5f);
        texture->setMaxT(std::ceil(frame.height / content.height) * 1.5f);
    }
    const int fw = static_cast<int>(frame.width);
    const int fh = static_cast<int>(frame.height);
    // The image has to reach the bars, which lie outside the design's viewport, so the viewport is
    // opened to the full frame for this one draw.
    glViewport(0, 0, fw, fh);
    texture->drawInRect(Rect(0.f, 0.f, static_cast<float>(fw), static_cast<float>(fh)));

    // Back to the design's area before the black rectangle is drawn; scene drawing that follows
    // also depends on this viewport.
    glViewport(static_cast<int>(viewport.origin.x), static_cast<int>(viewport.origin.y),
               static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));

    const float vw = viewport.size.width;
    const float vh = viewport.size.height;
    // Corners in strip order, top left, top right, bottom left, bottom right, so four points form
    // the two triangles of a rectangle. It covers the image inside the design area in opaque
    // black, leaving the image visible only in the bars.
    const float vertices[] = {0.f, vh, vw, vh, 0.f, 0.f, vw, 0.f};
    const unsigned char colors[] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    if (GLProgram* program =
            GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR)) {
        program->use();
    }
    GL::setUniformsForBuiltins();
    GL::enableVertexAttribs(GLProgram::VERTEX_ATTRIB_FLAG_POSITION | GLProgram::VERTEX_ATTRIB_FLAG_COLOR);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, false, 0, vertices);
    // Normalised, so the byte 255 reaches the shader as 1.0, full opacity.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, true, 0, colors);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// ---- the services each step hands over to

bool PelmoraApplication::otherAudioPlaying() {
    return Audio::isOtherAudioPlaying();
}
void PelmoraApplication::initializeSound() {
    Adx2Manager::getInstance()->initializeADX();
}
void PelmoraApplication::uninitializeSound() {
    // Only a sound front that exists is shut down: the destructor must not bring
    // the director back after the engine has ended.
    if (Adx2Manager::hasInstance()) Adx2Manager::getInstance()->unInitializeADX();
}
void PelmoraApplication::overrideFileUtils() {
    FileUtilsVireDarodAra::overrideFileUtils();
    FileUtilsVireDarodAra* files = FileUtilsVireDarodAra::getOverride();
    // The callback is set only if the replacement really is the engine's current instance; a null
    // or inactive one is left alone.
    if (files && engine::FileUtils::getInstance() == files) {
        // A missing file is only reported; whoever asked gets nothing back.
        files->setErrorCallback([](const std::string& name) {
            if (engine::firstReportOfMissingFile(name))
                engine::log(engine::LogLevel::Warn, "file not found: %s", name.c_str());
        });
    }
}
void PelmoraApplication::handOtherAudioToSoundManager() {
    PelmoraSoundManager::getInstance()->setOtherAudioPlaying(m_isOtherAudioPlaying);
}
void PelmoraApplication::setResourceSearchPaths() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths(PelmoraResourceUtil::getResourceSearchPaths());
    files->setSearchResolutionsOrder(PelmoraResourceUtil::getResourceResolutionOrder());
}
void PelmoraApplication::registerCustomClassLoaders() {
    // Built and registered in one go, before the first layout file is read.
    CCBCustomClassLoaderLibrary::getInstance()->registerCustomClassLoader();
}
void PelmoraApplication::installSceneAndCommandManagers() {
    ApplicationManager* app = ApplicationManager::getInstance();
    // Never destroyed: both live until the process ends.
    auto* scenes = new PelmoraSceneManager();
    // Initialised before it is handed over, so the application manager never holds a half-prepared
    // scene manager.
    scenes->init();
    app->setSceneManager(scenes);
    app->setCommandManager(new PelmoraCommandManager());
    // Every group of screens is registered here, ahead of runFirstScene; a new group belongs in
    // this list too.
    registerStartupScreens();
    registerHomeScreens();
    registerWarehouseScreens();
    registerDeckScreens();
    registerQuestMapScreens();
    registerPartyScreens();
    registerKeyquestScreens();
    registerStoryListScreens();
    registerScenarioScreens();
    QuestBattleController::registerScreens();
    registerEventPuzzleMissionScreens();
    // The prince list, detail and full view.
    registerPrinceDetailScreens();
    // prince training and evolution
    registerPrinceTrainingScreens();
    registerTutorialScreens();
    // The prince story pages, detail and card story list.
    registerPrinceStoryScreens();
    // The gacha screens.
    registerGachaScreens();
    // The shop screens.
    registerShopScreens();
    // The archive screens.
    registerArchiveScreens();
    // A prince's stills gallery and the still viewer.
    registerPrinceGalleryScreens();
    // The web movie screen.
    registerWebAnimScreens();
    // The comic archive and its page viewer.
    registerComicArchiveScreens();
    // The mission screen.
    registerMissionScreens();
    // The coin reward list, opened with its event.
    registerEventScreens();
    // The welcome party list, detail and animation.
    registerWelcomePartyScreens();
    // The support deck editors.
    registerSupportScreens();
    // The present box and its history.
    registerPresentScreens();
    // The daily-theme score challenge.
    registerUltimateScreens();
    // The ticket exchange.
    registerTicketExchangeScreen();
    // The jewel exchange.
    registerJewelExchangeScreen();
    // The favourite princes, own and another player's.
    registerFavoritePrinceScreens();
    // The hideout room.
    registerHideoutScreens();
    // The award vote's screens.
    registerAwardEventScreens();
    // The gift-code input screen.
    registerSerialScreens();
    // The help screens.
    registerHelpScreens();
    // The campaign top.
    registerCampaignScreens();
    // The guild screens that take a parameter.
    registerGuildScreens();
}
void PelmoraApplication::emptyImageCaches() {
    const std::string cache = PlatformUtils::getCachePath();
    // Runs after createDirectoryTrees has made these two cache folders. Images stored there
    // therefore do not outlast the next launch.
    PelmoraDownloader::removeFiles(cache + "pelmora/still/", true);
    PelmoraDownloader::removeFiles(cache + "pelmora/foregrounds/", true);
}
void PelmoraApplication::preloadImages() {
    ApplicationManager::getInstance()->preloadImages();
}
void PelmoraApplication::setClientName() {
    HttpRequestCommon::getInstance()->setClientName(kClientName);
}
void PelmoraApplication::registerGameData() {
    PelmoraGameDataRegistrar::getInstance()->registAll();
}
// Reads the stored asset list first, then binds the main archives and sound banks.
void PelmoraApplication::bindInitialResources() {
    ResourceManager::getInstance()->bindInitialResources();
}
void PelmoraApplication::addAppUnlockListener() {
    // A second call keeps the first listener, so one unlock never leads to two callbacks.
    if (m_unlockListener) return;
    m_unlockListener = ApplicationManager::getInstance()->addApplicationEventListener(
        kEventAppUnlock, [this](ApplicationEventListener*) { onAppUnlock(); });
    // The reference kept here lets the destructor still reach the listener; it is paired with the
    // release there.
    if (m_unlockListener) m_unlockListener->retain();
}
void PelmoraApplication::removeDownloadStoryResources() {
    ResourceManager::getInstance()->removeDownloadStoryResources();
}
void PelmoraApplication::runFirstScene() {
    ApplicationManager::getInstance()->runWithSceneExec(SceneBuildInfo(kFirstSceneType, nullptr));
}
void PelmoraApplication::pauseRunningScene() {
    ApplicationManager::getInstance()->pause();
}
void PelmoraApplication::resumeRunningScene() {
    ApplicationManager::getInstance()->resume();
}
void PelmoraApplication::soundEnterBackground() {
    Adx2Manager::getInstance()->enterBackground();
}
void PelmoraApplication::soundEnterForeground() {
    Adx2Manager::getInstance()->enterForeground();
}
bool PelmoraApplication::isSoundStopped() {
    return Adx2Manager::getInstance()->soundStopped;
}
void PelmoraApplication::cancelLocalNotifications() {
    LocalNotificationManager::cancelAllLocalNotifications();
}
void PelmoraApplication::reserveLocalNotifications() {
    NotificationUtil::getInstance()->reserveLocalNotifications();
}
void PelmoraApplication::adwareEnterBackground() {
    AdwareManager::getInstance()->appDidEnterBackground();
}
void PelmoraApplication::adwareEnterForeground() {
    AdwareManager::getInstance()->appWillEnterForeground();
}
void PelmoraApplication::payManagerEnterForeground() {
    PayManager::GetInstance()->onEnterForeground();
}
void PelmoraApplication::restoreMovieVolume() {
    // Film audio follows the current background music volume, so both come back at the same level
    // after resumeAudio.
    CriMana::getInstance()->setAudioVolume(Adx2Manager::getInstance()->getADXBGMVolume());
}
void PelmoraApplication::permitPortraitOnly() {
    Screen::setPermitOrientationMask(2);
}
