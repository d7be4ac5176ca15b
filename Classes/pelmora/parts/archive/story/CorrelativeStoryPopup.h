#pragma once
// The relation behind a relation story: its group's text and a diagram of two to four princes
// with their relation texts. The back button and the back key call the owner once; the owner
// closes the popup.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class MStory;

class CorrelativeStoryPopup : public PelmoraPopupBase, private PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/story/CorrelativeStoryPopup.ccbi";
    using BackCallback = std::function<void(CorrelativeStoryPopup*)>;

    static CorrelativeStoryPopup* create();
    static CorrelativeStoryPopup* createPopup();
    const char* getTypeName() const override { return "CorrelativeStoryPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual BackCallback getCallbackOnBack() const { return _onBack; }
    virtual void setCallbackOnBack(BackCallback f) { _onBack = std::move(f); }

    void setData(const MStory& story);
    void dispRelation(int correlationGroupId);
    void onClickedBack(engine::Ref* sender, unsigned int event);
    void keyBackClicked();

    using PartsBaseObj::getNodeVisible;
    using PartsBaseObj::getObject;
    using PartsBaseObj::getText;

private:
    BackCallback _onBack;
};
