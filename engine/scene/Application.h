#pragma once
// The application interface through which the engine hands the app its lifecycle.
// The host's glue calls the entry functions below, as a phone's platform layer would.
#include <string>

namespace engine {

enum class LanguageType {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE
};

// The system the app is built for; the native core runs as the Android build.
enum class Platform { OS_ANDROID, OS_IPHONE, OS_LINUX };

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationWindowFocusChanged(bool hasFocus) { (void)hasFocus; }
    virtual void setAnimationInterval(float interval);
    virtual LanguageType getCurrentLanguage();
    virtual std::string getCurrentLanguageCode();
    virtual Platform getTargetPlatform() { return Platform::OS_ANDROID; }
    virtual void applicationScreenSizeChanged(int width, int height) {
        (void)width;
        (void)height;
    }
    virtual void setClearFrameBuffer() {}
    // The device language as the host sets it (default English).
    static void setCurrentLanguageForHost(LanguageType language, const std::string& code);
};

// Engine glue: what the platform layer calls on lifecycle changes. The background and
// foreground handlers run only when a GL view exists; the engine then posts its own
// come-to-background / come-to-foreground event.
namespace app {
bool launch();
void enterBackground();
void enterForeground();
void windowFocusChanged(bool hasFocus);
void surfaceChanged(int width, int height);
} // namespace app

} // namespace engine
