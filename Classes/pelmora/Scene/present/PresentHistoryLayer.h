#pragma once
// The presents already received (SCENE_PRESENT_HISTORY): the history request on entering, a read-only
// detail per entry, and the list button back to the box with the tab and the way home.
#include "Classes/pelmora/Scene/present/PresentBaseLayer.h"

class PresentListItem;

class PresentHistoryLayer : public PresentBaseLayer {
public:
    static constexpr int kPopupZ = 2147483647;

    ~PresentHistoryLayer() override;
    const char* getTypeName() const override { return "PresentHistoryLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void createListBox() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void keyBackClicked(engine::Event* event) override;

    void onTouchedCell(PresentListItem* item);
    void onClickedListButton(engine::Ref* sender, unsigned int event);
};
