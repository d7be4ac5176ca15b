#pragma once
// The prince tips loading screen: a prince's full picture cut to a mask, the prince's
// and the voice actor's names and a tip. The art of every prince it may show is
// fetched before the first is shown; a touch shows the next prince and tip.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MTips.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ResourcePreloader;
namespace engine {
class Label;
class Sprite;
} // namespace engine

class PelmoraPrinceLoading : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PelmoraPrinceLoading";
    static constexpr const char* kLayoutLandscape = "ccbi/parts/common/PelmoraPrinceLoadingLandscape";

    static PelmoraPrinceLoading* create();
    // The landscape layout when the device's frame is wider than high.
    static PelmoraPrinceLoading* createFromFile();
    PelmoraPrinceLoading();
    ~PelmoraPrinceLoading() override;
    const char* getTypeName() const override { return "PelmoraPrinceLoading"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setDispData(const std::vector<MTips>& rows);
    void setDispData(const MTips& row);
    void nextTips();
    void onClickedScreen(engine::Ref* sender, unsigned int event);
    void setLodingProgressFunction(std::function<float()> progress);

private:
    ResourcePreloader* m_preloader = nullptr; // owned
    engine::Label* _princeNameLabel = nullptr;
    engine::Label* _cvNameLabel = nullptr;
    engine::Label* _tipsLabel = nullptr;
    engine::Sprite* _princeSprite = nullptr;
    engine::Node* _targetMaskNode = nullptr;
    engine::Sprite* _maskSprite = nullptr;
    engine::Node* _addNode = nullptr;
    engine::Node* _baseNode = nullptr;
    std::vector<MTips> m_rows;
    int m_index = 0;
};
