/*
 * Keeps the stage numbers and the text made from them, and names the layout the counter is shown
 * on.
 */
#pragma once
// The stage counter (current over total) when a new stage begins; ends with its layout's timeline, at once
// without it.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CutInLayer.h"

class QuestStageStepCutIn : public CutInLayer {
public:
    static QuestStageStepCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestStageStepCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/animationText/QuestStage";
    void preloadItems() override {}
    void unloadItems() override {}
    void buildViews() override {}
    void startAnimation() override;
    // The stage index and stage count are plain stored values: changing them does not alter the
    // text on show, which comes from setStepInfo alone.
    virtual int getCurrentStageIndex() const { return _currentStageIndex; }
    virtual void setCurrentStageIndex(int i) { _currentStageIndex = i; }
    virtual int getStageNum() const { return _stageNum; }
    virtual void setStageNum(int n) { _stageNum = n; }
    void setStepInfo(int current, int total);
    const std::string& getStepText() const { return _stepText; }

protected:
    QuestStageStepCutIn();
    int _currentStageIndex = 0;
    int _stageNum = 0;
    // Made in setStepInfo and empty until then.
    std::string _stepText;
    int _stepCurrent = 0;
    int _stepTotal = 0;
};
