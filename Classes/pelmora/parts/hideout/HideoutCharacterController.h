#pragma once
// Joins the prince's model to his view: it answers the view's events by moving the model
// on and telling the view what to play, and is the room's one handle on the prince.
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/pelmora/parts/hideout/HideoutCharacterModel.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {
class EventListenerCustom;
}
class HideoutCharacterView;

class HideoutCharacterController {
public:
    // Null when the view cannot be made (no skeleton: no prince).
    static HideoutCharacterController* create(std::shared_ptr<HideoutCharacterModel> model);
    explicit HideoutCharacterController(std::shared_ptr<HideoutCharacterModel> model);
    virtual ~HideoutCharacterController();
    HideoutCharacterController(const HideoutCharacterController&) = delete;
    HideoutCharacterController& operator=(const HideoutCharacterController&) = delete;

    bool init();
    void registerEventListeners();
    void unregisterEventListeners();

    void startAction();
    void walkStart();
    void startIntersectionAction();
    void startFreeActionIdle();
    void startPrinceChangedAction();
    void startPromiseAction();
    void startDateEndAction();
    bool startActionAlert();
    void suspend();
    void resume();
    void hide();
    void show();
    void moveImmediatelyInFrontOfFurniture(std::int64_t furnitureId, bool direction);
    void setGoodNightRefuse();
    void stopLongTap();
    void setDateAskEnd();
    void playAnimationByUI(const engine::ValueMap& parameters);

    HideoutCharacterView* getView() const { return _view.get(); }
    const std::shared_ptr<HideoutCharacterModel>& getModel() const { return _model; }

private:
    void viewEventHandlerWalkEnd();
    void viewEventHandlerFreeActionEnd();
    void viewEventHandlerTapped();
    void viewEventHandlerTapActionEnd();
    void viewEventHandlerLongTapStart();
    void viewEventHandlerLongTapEnd();
    void viewEventHandlerFallEnd();
    void viewEventHandlerFallOutsideEnd();
    void viewEventHandlerPrinceChangedActionEnd();
    void viewEventHandlerIntersectionFurnitureActionEnd();
    void viewEventHandlerPromiseActionEnd();
    void viewEventHandlerDateEndActionEnd();

    std::shared_ptr<HideoutCharacterModel> _model;
    engine::RefPtr<HideoutCharacterView> _view;
    std::vector<engine::RefPtr<engine::EventListenerCustom>> _listeners;
};
