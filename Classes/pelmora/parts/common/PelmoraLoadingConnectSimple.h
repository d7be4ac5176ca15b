#pragma once
// The simple connecting indicator: the same background and dummy button, set
// through the name setters, so any coloured node serves as background.
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraLoadingConnectSimple : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PelmoraLoadingConnectSimple";
    static PelmoraLoadingConnectSimple* create();
    ~PelmoraLoadingConnectSimple() override;
    const char* getTypeName() const override { return "PelmoraLoadingConnectSimple"; }
    void onEnter() override { PartsBase::onEnter(); }
    void onExit() override;

    void setBackGroundColor(const engine::Color4B& colour);
    void setBackGroundSize(const engine::Size& size);
    // True lets touches reach the screen below.
    void setTouchEnableFlg(bool enable);
};
