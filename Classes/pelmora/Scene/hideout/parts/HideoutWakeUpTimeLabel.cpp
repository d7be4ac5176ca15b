/*
 * Writes the wake-up time into its label at loading and reports the end of the "default" sequence.
 * The format is read from the label and overwritten by the result, so the text can be filled only
 * once per loaded layout.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutWakeUpTimeLabel.h"

#include <cstring>
#include <memory>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "engine/2d/Label.h"

HideoutWakeUpTimeLabel* HideoutWakeUpTimeLabel::create() {
    return engine::createAutoreleased<HideoutWakeUpTimeLabel>();
}

HideoutWakeUpTimeLabel* HideoutWakeUpTimeLabel::createFromCcb() {
    return dynamic_cast<HideoutWakeUpTimeLabel*>(loadUI(kLayout));
}

void HideoutWakeUpTimeLabel::onEnter() {
    PartsBase::onEnter();
    // Makes this part its timeline's delegate, so the end reaches the callback.
    getAnimationManager();
}

void HideoutWakeUpTimeLabel::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    std::shared_ptr<HideoutLifeTimeData> time = HideoutWork::getWakeUpTime();
    // The default stands in when no wake-up time is set, so the label gets an hour and a minute
    // either way.
    if (!time) time = HideoutWork::getDefaultWakeUpTime();
    if (auto* label = getObjectAs<engine::Label>("_label"))
        label->setString(PelmoraFormat::format(label->getString(), time->hour, time->minute));
    setAnimCallback([this](const char* name) {
        if (!name || std::strcmp(name, "default") != 0) return;
        // The callback is moved out first because the owner may remove this label inside it; no
        // member is touched after the call.
        std::function<void()> callback = std::move(_finishCallback);
        _finishCallback = nullptr;
        if (callback) callback();
    });
}
