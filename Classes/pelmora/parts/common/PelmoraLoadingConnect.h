#pragma once
// The connecting indicator shown while a request runs: a background of a chosen
// colour and a full-screen dummy button that swallows touches unless they may pass.
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraLoadingConnect : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PelmoraLoadingConnect";
    static PelmoraLoadingConnect* create();
    ~PelmoraLoadingConnect() override;
    const char* getTypeName() const override { return "PelmoraLoadingConnect"; }
    void onEnter() override { PartsBase::onEnter(); }
    void onExit() override;

    void setBackGroundColor(const engine::Color4B& colour);
    void setBackGroundSize(const engine::Size& size);
    // True lets touches reach the screen below.
    void setTouchEnableFlg(bool enable);
};
