/*
 * Keeps a pointer to the app's delegate and the language the host has set, and turns the host's
 * lifecycle calls into calls on that delegate. The functions in `app` look the delegate up on each
 * call and do nothing with it when none is registered. Going to the background and coming back
 * also post an event through the Director's dispatcher, after the delegate has had its turn.
 */
#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* g_application = nullptr;
LanguageType g_language = LanguageType::ENGLISH;
std::string g_languageCode = "en";
} // namespace

// The delegate constructed last is the one the `app` functions reach.
Application::Application() {
    g_application = this;
}

Application::~Application() {
    // Destroying an older delegate must not unregister a newer one, hence the comparison.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}

void Application::setAnimationInterval(float interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

LanguageType Application::getCurrentLanguage() {
    return g_language;
}

std::string Application::getCurrentLanguageCode() {
    return g_languageCode;
}

void Application::setCurrentLanguageForHost(LanguageType language, const std::string& code) {
    g_language = language;
    g_languageCode = code;
}

namespace app {

// Fails without touching the disk when no delegate exists; otherwise the result is the delegate's
// own.
bool launch() {
    Application* a = Application::getInstance();
    if (!a) {
        log(LogLevel::Error, "app::launch: no application delegate");
        return false;
    }
    // Saves a kill cut short leave their temporary files; nothing else would remove them.
    removeAbandonedTemporaryFiles(FileUtils::getInstance()->getWritablePath());
    return a->applicationDidFinishLaunching();
}

void enterBackground() {
    Application* a = Application::getInstance();
    Director* d = Director::getInstance();
    if (a && d->getOpenGLView()) {
        a->applicationDidEnterBackground();
        d->getEventDispatcher()->dispatchCustomEvent(EVENT_COME_TO_BACKGROUND);
    }
    // A process in the background may be killed without a word: what was saved goes to disk.
    BackgroundWriter::waitUntilDone();
}

void enterForeground() {
    Application* a = Application::getInstance();
    Director* d = Director::getInstance();
    if (!a || !d->getOpenGLView()) return;
    a->applicationWillEnterForeground();
    d->getEventDispatcher()->dispatchCustomEvent(EVENT_COME_TO_FOREGROUND);
}

void windowFocusChanged(bool hasFocus) {
    Application* a = Application::getInstance();
    if (a && Director::getInstance()->getOpenGLView()) a->applicationWindowFocusChanged(hasFocus);
}

// Unlike the other handlers this one needs no GL view.
void surfaceChanged(int width, int height) {
    Application* a = Application::getInstance();
    if (a) a->applicationScreenSizeChanged(width, height);
}

} // namespace app

} // namespace engine
