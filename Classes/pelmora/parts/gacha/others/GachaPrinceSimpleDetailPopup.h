#pragma once
// A prince's master data at its base values, opened from a prince row of the result list:
// picture, attribute, rarity, names, voice actor, caps, cost, stats, skill and support skill.
#include <functional>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class GachaPrinceSimpleDetailPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(GachaPrinceSimpleDetailPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaPrinceSimpleDetailPopup";
    static constexpr const char* kName = "pelmora-popup-prince-detail";

    static GachaPrinceSimpleDetailPopup* create();
    // Null when the layout cannot be read; closed, its closing removes it from its parent.
    static GachaPrinceSimpleDetailPopup* createPopup();
    static GachaPrinceSimpleDetailPopup* createPopup(const MCard& card);
    const char* getTypeName() const override { return "GachaPrinceSimpleDetailPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void execBackKey() override;

    virtual Callback getCallbackOnClose() const { return _callbackOnClose; }
    virtual void setCallbackOnClose(Callback cb) { _callbackOnClose = std::move(cb); }
    virtual Callback getCallbackOnSkillDetail() const { return _callbackOnSkillDetail; }
    virtual void setCallbackOnSkillDetail(Callback cb) { _callbackOnSkillDetail = std::move(cb); }

    void setDispData(const MCard& card);
    void btnEvent(engine::Ref* sender, unsigned int event);

private:
    void closeOrCallBack();

    Callback _callbackOnClose;
    Callback _callbackOnSkillDetail;
};
