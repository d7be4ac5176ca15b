#pragma once
// The event coins a battle earned (scene 145, opened by the result sequence): the coin twin
// of the point gain screen, one detail popup whose button hands control back.
#include <vector>

#include "Classes/pelmora/Scene/event/EventGainLayerBase.h"

class EventAnimCoinLayer : public EventGainLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventAnimCoinLayer";
    static constexpr const char* kDetailLayout = "ccbi/parts/event/EventGetDetailCoinPopup";
    static constexpr const char* kDetailName = "EventGetDetailCoinPopup";

    static EventAnimCoinLayer* create() { return engine::createAutoreleased<EventAnimCoinLayer>(); }
    const char* getTypeName() const override { return "EventAnimCoinLayer"; }

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    void createCoinPopupListView(PartsBase* popup, const std::vector<int>& values);
};
