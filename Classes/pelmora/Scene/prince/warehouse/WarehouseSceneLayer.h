#pragma once
// What the warehouse box screen and the member replace screen share: the sort and box-list
// modules, the list area that reaches up to the header, the menus that leave through the
// caption, the prince detail popup and the way back. Each screen keeps its own lists.
#include <functional>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceSimpleDetailPopup;
class TUserCard;

class WarehouseSceneLayer : public PrinceScreenLayer, protected PartsBaseObj {
public:
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;

    void changeToPrinceDetail(long userCardId);
    void showPrinceSkillPopup(long userCardId);
    virtual void saveScrollPosition() = 0;
    using PartsBaseObj::getObject;

protected:
    WarehouseSceneLayer();

    static void play(const char* cue);
    // The card's simple detail popup, its detail and skill buttons wired; null when it cannot
    // be read. The caller adds it.
    PrinceSimpleDetailPopup* createDetailPopup(const TUserCard& card);
};
