#pragma once
// Small popups of the event tops: the story-reward progress, the guild event's period, the
// notice of an extra reward, and the end popup made from layouts that name it.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopup.h"

class EventStoryPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventStoryPopup";
    using Callback = std::function<void()>;
    static EventStoryPopup* create() { return engine::createAutoreleased<EventStoryPopup>(); }
    const char* getTypeName() const override { return "EventStoryPopup"; }

    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    virtual Callback getCallbackOnReadStory() const { return _onReadStory; }
    virtual void setCallbackOnReadStory(Callback f) { _onReadStory = std::move(f); }

    void setDispData();

private:
    Callback _onReadStory;
};

class EventCommunityPeriodPopup : public ScoreModePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventCommunityPeriodPopup";
    static EventCommunityPeriodPopup* create() {
        return engine::createAutoreleased<EventCommunityPeriodPopup>();
    }
    const char* getTypeName() const override { return "EventCommunityPeriodPopup"; }
    void setDispData() override;
};

// Accepts one tap; the layout's "end" timeline removes it.
class EventResultNotifyPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventResultNotifyPopup";
    static EventResultNotifyPopup* create() { return engine::createAutoreleased<EventResultNotifyPopup>(); }
    const char* getTypeName() const override { return "EventResultNotifyPopup"; }

    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void setTitle(const std::string& text) { setText("txt_title2_1", text); }
};

// Texts, buttons and callbacks are its layout's and its base's.
class EventEndPopup : public ScoreModePopup {
public:
    static EventEndPopup* create() { return engine::createAutoreleased<EventEndPopup>(); }
    const char* getTypeName() const override { return "EventEndPopup"; }
    void setDispData() override {}
};
