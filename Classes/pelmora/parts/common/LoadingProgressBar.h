#pragma once
// A loading or download progress: a bar cut to the progress and a percentage text,
// set directly or polled every frame from a progress function.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class LoadingProgressBar : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/LoadingProgressBar";
    static LoadingProgressBar* create();
    ~LoadingProgressBar() override;
    const char* getTypeName() const override { return "LoadingProgressBar"; }
    void onEnter() override;
    void setProgress(float progress);
    void setProgressFunction(std::function<float()> progress);
    void updateProgressBar(float dt);

private:
    std::function<float()> m_progress;
    engine::Size m_barSize;
};

class LoadingProgressBarLoader : public engine::NodeLoader {
public:
    static LoadingProgressBarLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
