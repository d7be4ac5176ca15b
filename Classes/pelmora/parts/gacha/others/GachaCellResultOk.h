#pragma once
// The OK row of a result list: opens the screen it was told to, or first the quest's
// after-story. One touch listener drives its button and the list beneath.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/events/EventListenerTouch.h"

namespace engine {
class Event;
class Touch;
class TableView;
} // namespace engine

class GachaCellResultOk : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellResultOk";

    static GachaCellResultOk* create();
    ~GachaCellResultOk() override;
    const char* getTypeName() const override { return "GachaCellResultOk"; }
    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // A null text keeps the layout's.
    void setDispData(const char* text, int nextSceneType, engine::TableView* tableView);
    int getNextSceneType() const { return _nextSceneType; }

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);

private:
    int _nextSceneType = 9;                  // the home screen
    engine::TableView* _tableView = nullptr; // not owned
    // The cell's one listener, held so that entering again replaces it.
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
