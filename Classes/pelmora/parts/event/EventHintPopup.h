#pragma once
// A mission's hint under a fixed title, with a back button. The opening screen adds it,
// names it "EventHintPopup" for its back key and removes it in callbackOnClose.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class EventHintPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventHintPopup";
    static constexpr const char* kNodeName = "EventHintPopup";

    static EventHintPopup* create();
    // The hint under the mission-hint title; null when the layout cannot be read.
    static EventHintPopup* createMissionHint(const std::string& hint);
    const char* getTypeName() const override { return "EventHintPopup"; }

    void setTitle(const std::string& text);
    void setHint(const std::string& text);
    // As a press of "btn_back".
    void keyBackClicked();

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    std::function<void(EventHintPopup*)> callbackOnClose;
};
