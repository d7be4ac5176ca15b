#pragma once
// The start screen of a story (scene 22): a loading screen with tips while the story's
// start picture and script are fetched, then the story's start animation, then the
// reader (scene 21) with the story's arguments.
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ScenarioSecondLayerParameter;

class ScenarioSecondLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioSecondTopLayer";
    static constexpr const char* kDefaultStartPart = "ccbi/parts/anim/scenario/storystart2";
    static constexpr float kAfterLoadDelay = 1.0f;
    static constexpr float kDefaultPartDuration = 3.0f;

    static ScenarioSecondLayer* create();
    ~ScenarioSecondLayer() override;
    const char* getTypeName() const override { return "ScenarioSecondLayer"; }

    void setSceneParameter(ScenarioSecondLayerParameter* parameter) { _sceneParameter = parameter; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onEnter() override;

    void setupBackgroundImage();
    void loadStoryTextData();
    void waitLoading(float);
    void createScenarioSecondParts();
    virtual void goNextScene(float);
    static void removeEffectAction(engine::Node* node);
    // The main story's episode: the quest group's place among its root's main groups (0
    // when it is not found there), fixed numbers for the prologue; -1: a group of another kind.
    int episodeNumber() const;

    bool isStoryLoaded() const { return _isStoryLoaded; }
    PartsBase* getStartAnimParts() const { return _startAnimParts.get(); }

private:
    ScenarioSecondLayerParameter* _sceneParameter = nullptr; // not owned
    MStory _story;
    engine::RefPtr<PartsBase> _startAnimParts;
    bool _isStoryLoaded = false;
    bool _isLeaving = false;
};
