#pragma once
// The resource download scene: a view on the resource downloader. It asks for the
// go-ahead with the download's size, shows the progress, offers a retry on failure and
// returns to the title (logging in again at once) when the files are in.
#include "Classes/pelmora/Scene/startup/PrincePickerLayer.h"
#include "Classes/pelmora/navigation/ResourceDownloadLayerParameter.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ResourceDownloadLayer : public PrincePickerLayer {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/startup/StartLoading";
    static constexpr long kNaviVoiceId = 6649;
    static constexpr const char* kPrincePickerFileText = "10175";

    static ResourceDownloadLayer* create();
    ResourceDownloadLayer();
    ~ResourceDownloadLayer() override;
    const char* getTypeName() const override { return "ResourceDownloadLayer"; }

    void setSceneParameter(ResourceDownloadLayerParameter* parameter);
    const ResourceDownloadLayerParameter& getSceneParameter() const { return _parameter; }

    void onEnter() override;
    void onExit() override;

    void checkDownloadStatus(float dt);
    void updateProgress(float dt);
    void playNaviVoice(float dt);
    void startDownload(float dt);
    void finishDownload();
    void onClickNextSceneButton(engine::Ref* sender, unsigned int event) override;
    void startChangeScene();
    void nextSceneToTopPage(float dt);

    bool isFinished() const { return _isFinished; }

private:
    void pollStatus(float interval);
    void stopPolls();
    void showConfirmation();
    void showFailure();

    bool _isFinished = false;
    ResourceDownloadLayerParameter _parameter;
};
