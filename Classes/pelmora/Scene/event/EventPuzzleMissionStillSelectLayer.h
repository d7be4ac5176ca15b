#pragma once
// The puzzle-mission still select screen (SCENE_PUZZLE_MISSION_STILL_SELECT): the event's stills as tiles; an
// opened still can be chosen as the next to collect, a closed one tells when it opens.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigPuzzleMissionStill;

class EventPuzzleMissionStillSelectLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventPuzzleMissionStillSelectLayer";
    static EventPuzzleMissionStillSelectLayer* create();
    EventPuzzleMissionStillSelectLayer();
    ~EventPuzzleMissionStillSelectLayer() override;
    const char* getTypeName() const override { return "EventPuzzleMissionStillSelectLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void setUpStillList();
    void openConfirmPopup(bool isComplete);
    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    bool isChanging() const { return _changing; }
    engine::Node* getStillList() const { return _stillList.get(); }

private:
    std::function<void()> _captionEndAction;
    engine::RefPtr<ConfigPuzzleMissionStill> _stillRequest;
    engine::RefPtr<engine::Node> _stillList;
    int _chosenStillId = 0;
    bool _changing = false; // a chosen still is on its way to the server

    // Replies, one member per request path.
    void topReply();
    void changeReply();
};
