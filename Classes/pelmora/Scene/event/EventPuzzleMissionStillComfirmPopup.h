/*
 * Declares a popup that takes no decision of its own: it reports apply or later to the callbacks
 * its opener has set.
 */
#pragma once
// Asks whether a tapped still becomes the one the event works on: its tile, apply and later.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class EventPuzzleMissionStillComfirmPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionStillComfirmPopup";
    using Callback = std::function<void()>;
    static EventPuzzleMissionStillComfirmPopup* create() {
        return engine::createAutoreleased<EventPuzzleMissionStillComfirmPopup>();
    }
    // Returns null when the layout does not load, so check before use. create() gives the bare
    // object without the layout's nodes, so openers should come through here.
    static EventPuzzleMissionStillComfirmPopup* createPopup();
    const char* getTypeName() const override { return "EventPuzzleMissionStillComfirmPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackOnApply(Callback f) { _callbackOnApply = std::move(f); }
    void setCallbackOnLater(Callback f) { _callbackOnLater = std::move(f); }
    void setupDispData(int puzzleEventStillId, bool loadImage);
    void onClickedApplyButton(engine::Ref* sender, unsigned int event);
    void onClickedLaterButton(engine::Ref* sender, unsigned int event);

private:
    // Either callback may be empty; the tap then just turns its button off.
    Callback _callbackOnApply;
    Callback _callbackOnLater;
    // Null until the layout assigns it, so setupDispData tests it first.
    engine::RefPtr<engine::Node> _nodeStillImg;
};
