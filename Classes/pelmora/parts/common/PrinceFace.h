#pragma once
// The medium prince icon of reward lists and cells: picture, heart, dearness level,
// rarity stars (plain, at maximum limit break, seven stars), attribute and an
// optional information button.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceFace : public PartsBase {
public:
    using InfoCallback = std::function<void(PrinceFace*)>;

    static PrinceFace* create();
    const char* getTypeName() const override { return "PrinceFace"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual InfoCallback getCallbackInfo() const { return m_callbackInfo; }
    virtual void setCallbackInfo(InfoCallback callback) { m_callbackInfo = std::move(callback); }

    void setDispData(std::int64_t cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                     bool showRarity);
    void setStyleImg(std::int64_t styleId);
    void setInfoButtonVisible(bool visible);

    void btnInfo(engine::Ref* sender, unsigned int event);

private:
    InfoCallback m_callbackInfo;
};
