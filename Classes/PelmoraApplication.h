#pragma once
// The application delegate: the engine hands the app its launch, background,
// foreground, focus and surface-size changes through it.
#include "engine/base/Ref.h"
#include "engine/scene/Application.h"

class ApplicationEventListener;

class PelmoraApplication : private engine::Application, private engine::Ref {
public:
    static constexpr int kFirstSceneType = 63; // SCENE_PUBLISHER, the publisher logo

    PelmoraApplication();
    ~PelmoraApplication() override;
    // Made and freed as every engine object is, though the base is private.
    using engine::Ref::operator new;
    using engine::Ref::operator delete;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWindowFocusChanged(bool hasFocus) override;
    void applicationScreenSizeChanged(int width, int height) override;
    void setClearFrameBuffer() override;

    // Fits the portrait design area to the frame (also run on surface changes).
    void setDesignResolutionSize();
    // The letterbox fill, run by the director once per frame in place of a clear.
    void clearFrameBuffer();

    void startStoreHandler() {}
    void resumeAudio(float dt);

    bool isOtherAudioPlaying() const { return m_isOtherAudioPlaying; }

private:
    void onAppUnlock();

    // The launch and lifecycle steps, each handing over to one service.
    bool otherAudioPlaying(); // Audio::isOtherAudioPlaying (platform bridges)
    void initializeSound();   // Adx2Manager::initializeADX (sound front)
    void uninitializeSound(); // Adx2Manager::unInitializeADX
    void overrideFileUtils(); // FileUtilsVireDarodAra::overrideFileUtils + setErrorCallback (file layer)
    void handOtherAudioToSoundManager(); // PelmoraSoundManager::setOtherAudioPlaying (game sound)
    void setResourceSearchPaths(); // PelmoraResourceUtil search paths and resolution order (core services)
    void
    registerCustomClassLoaders(); // CCBCustomClassLoaderLibrary::registerCustomClassLoader (layout loaders)
    void
    installSceneAndCommandManagers(); // PelmoraSceneManager, PelmoraCommandManager into ApplicationManager
    void emptyImageCaches(); // PelmoraDownloader::removeFiles of "still" and "foregrounds" (core services)
    void preloadImages();    // ApplicationManager::preloadImages (scene framework; empty)
    void setClientName();    // HttpRequestCommon::setClientName("Orvanel") (request layer)
    void registerGameData(); // PelmoraGameDataRegistrar::registAll (request layer)
    void bindInitialResources();         // ResourceManager::bindInitialResources (file layer)
    void addAppUnlockListener();         // ApplicationManager::addApplicationEventListener (scene framework)
    void removeDownloadStoryResources(); // ResourceManager::removeDownloadStoryResources (file layer)
    void runFirstScene();             // ApplicationManager::runWithSceneExec, scene type 63 (scene framework)
    void pauseRunningScene();         // ApplicationManager::pause
    void resumeRunningScene();        // ApplicationManager::resume
    void soundEnterBackground();      // Adx2Manager::enterBackground
    void soundEnterForeground();      // Adx2Manager::enterForeground
    bool isSoundStopped();            // Adx2Manager soundStopped flag
    void cancelLocalNotifications();  // LocalNotificationManager::cancelAllLocalNotifications (core services)
    void reserveLocalNotifications(); // NotificationUtil::reserveLocalNotifications (core services)
    void adwareEnterBackground();     // AdwareManager::appDidEnterBackground (platform bridges)
    void adwareEnterForeground();     // AdwareManager::appWillEnterForeground
    void payManagerEnterForeground(); // PayManager::onEnterForeground (publisher SDK)
    void restoreMovieVolume();        // CriMana::setAudioVolume(Adx2Manager::getADXBGMVolume())
    void permitPortraitOnly();        // Screen::setPermitOrientationMask(2) (platform bridges)

    void createDirectoryTrees();
    void postAppStateChange(int state);

    bool m_isOtherAudioPlaying = false;
    ApplicationEventListener* m_unlockListener = nullptr;
};
