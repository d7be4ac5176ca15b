#pragma once
// The resource download scene: a view on the resource downloader. It asks for the
// go-ahead with the download's size, shows the progress, offers a retry on failure and
// returns to the title (logging in again at once) when the files are in.
#include "Classes/pelmora/Scene/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

namespace engine {
class Label;
}

class ResourceDownloadLayerParameter : public SceneParameter {
public:
    int downloadMode = 0;  // ResourceDownloader::DownloadMode
    int nextSceneType = 0; // 0: the title
};

class ResourceDownloadLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/startup/StartLoading";
    static constexpr float kVoiceInterval = 30.f;
    static constexpr float kRetryPollInterval = 1.f;
    static constexpr float kLeavePollInterval = 0.2f;
    static constexpr float kLeaveFirstDelay = 0.1f;

    static ResourceDownloadLayer* create();
    ResourceDownloadLayer();
    ~ResourceDownloadLayer() override;
    const char* getTypeName() const override { return "ResourceDownloadLayer"; }

    void setSceneParameter(ResourceDownloadLayerParameter* parameter);
    const ResourceDownloadLayerParameter& getSceneParameter() const { return _parameter; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void checkDownloadStatus(float dt);
    void updateProgress(float dt);
    void playNaviVoice(float dt);
    void startDownload(float dt);
    void finishDownload();
    void onClickNextSceneButton(engine::Ref* sender, unsigned int event);
    void startChangeScene();
    void nextSceneToTopPage(float dt);

    bool isFinished() const { return _isFinished; }
    float getLoadingPercent() const { return _percent; }

private:
    void pollStatus(float interval);
    void stopPolls();
    void showConfirmation();
    void showFailure();
    void setLoadingPercent(float percent);

    bool _isFinished = false;
    ResourceDownloadLayerParameter _parameter;
    float _percent = 0.f;
    engine::Label* _loadingLabel = nullptr;
    engine::Node* _nextSceneButton = nullptr;
};
