#pragma once
// Plays the bed's motions on the room's request, chains begin into doing, end into ended
// and while-doing back into doing, and hands every view event on to the room's action.
#include <memory>
#include <vector>

#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureModel.h"

namespace engine {
class EventListenerCustom;
}
class HideoutSpineFurnitureView;

class HideoutSpineFurnitureController {
public:
    // Null when the view cannot be made.
    static HideoutSpineFurnitureController* create(const std::shared_ptr<HideoutSpineFurnitureModel>& model);
    explicit HideoutSpineFurnitureController(std::shared_ptr<HideoutSpineFurnitureModel> model);
    virtual ~HideoutSpineFurnitureController();
    HideoutSpineFurnitureController(const HideoutSpineFurnitureController&) = delete;
    HideoutSpineFurnitureController& operator=(const HideoutSpineFurnitureController&) = delete;

    bool init();
    void registerEventListeners();
    void unregisterEventListeners();
    void playIdleAction();
    void playWaitBeginAction();
    void playBeginAction();
    void playDoingAction();
    void playEndAction();
    void playEndedAction();
    void playWhileDoingAction();
    void viewEventHandlerBeginActionFinished();
    void viewEventHandlerEndActionFinished();
    void viewEventHandlerWhileDoingActionFinished();

    void setAction(const std::shared_ptr<HideoutSpineFurnitureAction>& action) { _action = action; }
    HideoutSpineFurnitureView* getView() const { return _view; }
    const std::shared_ptr<HideoutSpineFurnitureModel>& getModel() const { return _model; }

private:
    void listen(const char* name, void (HideoutSpineFurnitureController::*step)(),
                std::function<void()> HideoutSpineFurnitureAction::*callback);
    void setState(HideoutSpineFurnitureMotionState state) { _model->motionState = state; }

    std::shared_ptr<HideoutSpineFurnitureModel> _model;
    HideoutSpineFurnitureView* _view = nullptr;
    std::vector<engine::EventListenerCustom*> _listeners;
    std::shared_ptr<HideoutSpineFurnitureAction> _action;
};
