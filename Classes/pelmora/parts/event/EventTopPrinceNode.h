#pragma once
// The event's prince on the event top: a blinking picture whose expression follows the voice
// the screen plays, optionally faded in with an entry effect. The screen handles the taps.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

class EmotionalPrince;
namespace engine {
class ControlButton;
class Event;
class Touch;
} // namespace engine

class EventTopPrinceNode : public PartsBase {
public:
    static EventTopPrinceNode* create() { return engine::createAutoreleased<EventTopPrinceNode>(); }
    const char* getTypeName() const override { return "EventTopPrinceNode"; }
    static EventTopPrinceNode* createNode();

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual bool getFadeInFinishedFlg() const { return fadeInFinishedFlg; }
    virtual void setFadeInFinishedFlg(bool flag) { fadeInFinishedFlg = flag; }

    void createEmotionalPrince(std::int64_t cardId);
    void updatePrinceVoice(int voiceType);
    void onPrinceClicked(int voiceType) { updatePrinceVoice(voiceType); }
    void fadeInPrince(float delay, float duration);
    void setNodePrinceVisible(bool flag);
    void setCallbackOnPrinceClicked(std::function<void(engine::Vec2)> callback) {
        callbackOnPrinceClicked = std::move(callback);
    }
    void setCallbackOnUpdateVoice(std::function<void(std::int64_t)> callback) {
        callbackOnUpdateVoice = std::move(callback);
    }
    EmotionalPrince* getPrince() const { return prince; }

private:
    std::function<void(engine::Vec2)> callbackOnPrinceClicked;
    std::function<void(std::int64_t)> callbackOnUpdateVoice;
    EmotionalPrince* prince = nullptr; // a child of node_prince
    engine::RefPtr<engine::Node> node_prince;
    engine::RefPtr<engine::ControlButton> btn_dummy;
    bool fadeInFinishedFlg = true;
};

// The way from an event screen to the community screens; a second face when the player may
// not use them yet.
class EventCommunityBtn : public PartsBase {
public:
    static EventCommunityBtn* create() { return engine::createAutoreleased<EventCommunityBtn>(); }
    const char* getTypeName() const override { return "EventCommunityBtn"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void setMessage(const std::string& text) { setText("txt_message", text); }
    void setJoinValidFlg(bool flag);

    std::function<void()> communityCallback;
};
