#pragma once
// The screen module that announces a cleared special mission once, on the first screen
// that asks after the reply reported it, and runs the screen's next step when the notice
// closes (by its button, a tap outside or the back key).
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"

namespace engine {
class Event;
}

class MissionClearNotification : public PelmoraCoreLayerModule {
public:
    enum MissionClearType { MEET_PRINCE = 0, PRINCE_MEMORIES = 1 };
    static constexpr const char* kModuleName = "MissionClearNotification";
    static constexpr const char* kPopupName = "missionClearMessagePopup";
    static constexpr int kPopupZOrder = 2147483646;

    // The host's module, made on first use.
    static MissionClearNotification* installOn(PelmoraCoreLayer* layer);
    static MissionClearNotification* findOn(PelmoraCoreLayer* layer);
    // The hosts' usual step: the meet-prince notice, else the prince-memories one; true when
    // one is shown (`next` runs when it closes).
    static bool showAnyOn(PelmoraCoreLayer* layer, const std::function<void()>& next);
    // The hosts' back key: true when the module closed its notice.
    static bool keyBackClickedOn(PelmoraCoreLayer* layer, engine::Event* event);

    bool init(PelmoraCoreLayer* layer) override { return PelmoraCoreLayerModule::init(layer); }
    // Any type but 0 is the prince-memories notice. False, with nothing shown and the kept
    // callback left alone, when that mission was not reported cleared.
    bool showNotificationPopup(int type, std::function<void()> callback);
    bool keyBackClicked(engine::Event* event);

private:
    void runCallback();

    std::function<void()> _callback;
};
