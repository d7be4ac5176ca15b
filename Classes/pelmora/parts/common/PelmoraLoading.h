#pragma once
// The tips loading screen: one tip at a time, the next on a touch, and a download
// gauge in place of the loading text when given a progress function.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTips.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraLoading : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PelmoraLoading";
    static constexpr const char* kLayoutLandscape = "ccbi/parts/common/PelmoraLoading_landscape";

    static PelmoraLoading* create();
    ~PelmoraLoading() override;
    const char* getTypeName() const override { return "PelmoraLoading"; }

    // The default tips replace whatever was given before the screen is on the stage.
    void onEnter() override;
    void onExit() override { PartsBase::onExit(); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setTips(const std::vector<std::string>& tips);
    void setTips(ConfigTips::Category category);
    void dispNextTips();
    void onClickedScreen(engine::Ref* sender, unsigned int event);
    void setLodingProgressFunction(std::function<float()> progress);

private:
    std::vector<std::string> m_tips;
    int m_index = 0;
};
