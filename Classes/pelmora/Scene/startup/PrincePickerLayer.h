#pragma once
// The prince browser over a download: a list page and a detail page between which it
// fades (selector and profile mode), the loading gauge with its megabyte counter, the
// download animation and the button that leads on once the download is done.
#include <vector>

#include "Classes/pelmora/data/PrincePickerInfo.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

namespace engine {
class ControlButton;
class Label;
class LayerColor;
class Sprite;
} // namespace engine
class PrincePickerDetailPage;
class PrincePickerListPage;

namespace testsupport {
struct TestAccess;
}

class PrincePickerLayer : public PelmoraCoreLayer,
                          protected PrincePickerListPageListener,
                          public PartsBaseObj {
public:
    enum Mode : int { SELECTOR = 0, PROFILE = 1 };

    static PrincePickerLayer* create();
    PrincePickerLayer() = default;
    ~PrincePickerLayer() override;
    const char* getTypeName() const override { return "PrincePickerLayer"; }

    virtual void onClickNextSceneButton(engine::Ref* sender, unsigned int event);
    virtual void onClickBackButton(engine::Ref* sender, unsigned int event);
    void onClickedPrince(long cardId) override;
    virtual void changeToProfile(long cardId);

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setupContents(std::vector<PrincePickerInfo> list);
    void backToSelector(long cardId);
    void setVisibleLoadingGage(bool visible);
    void setVisibleNextSceneButton(bool visible);
    void setLoadingPercent(float fraction);
    void updateLoadingPercentMB(float fraction);
    void pauseDownLoadAnimation();
    void resumeDownLoadAnimation();

    int getMode() const { return _mode; }
    bool isChanging() const { return _changing != 0; }

private:
    friend struct testsupport::TestAccess;
    void releasePausedTargets();

    int _changing = 0;
    engine::ControlButton* _nextSceneButton = nullptr; // retained
    engine::ControlButton* _backButton = nullptr;      // retained
    engine::LayerColor* _fadeAll = nullptr;            // retained
    PrincePickerListPage* _listPage = nullptr;         // retained
    PrincePickerDetailPage* _detailPage = nullptr;     // retained
    float _loadingBarWidth = 0.f;
    float _loadingBarHeight = 0.f;
    std::vector<PrincePickerInfo> _princeList;
    int _mode = SELECTOR;
    bool _backEnabled = false;
    std::vector<engine::Node*> _pausedTargets; // retained
    engine::Sprite* _loadingBar = nullptr;     // retained
    engine::Label* _percentSize = nullptr;     // retained
};
