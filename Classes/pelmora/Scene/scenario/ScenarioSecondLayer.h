#pragma once
// The start screen of a story (SCENE_SCENARIO_SECOND_TOP): a loading screen with tips while the story's
// start picture and script are fetched, then the story's start animation, then the
// reader (SCENE_SCENARIO_PLAY_TOP) with the story's arguments.
#include "Classes/pelmora/Scene/scenario/StoryOpeningLayer.h"

namespace testsupport {
struct TestAccess;
}

class ScenarioSecondLayerParameter;

class ScenarioSecondLayer : public StoryOpeningLayer<ScenarioSecondLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioSecondTopLayer";
    static constexpr const char* kDefaultStartPart = "ccbi/parts/anim/scenario/storystart2";

    static ScenarioSecondLayer* create();
    const char* getTypeName() const override { return "ScenarioSecondLayer"; }

    void setSceneParameter(ScenarioSecondLayerParameter* parameter) { _sceneParameter = parameter; }

private:
    friend class StoryOpeningLayer<ScenarioSecondLayer>;
    friend struct testsupport::TestAccess;
    // The main story's episode: the quest group's place among its root's main groups (0
    // when it is not found there), fixed numbers for the prologue; -1: a group of another kind.
    int episodeNumber() const;
    std::int64_t openingStoryId() const;
    std::string startPartFile() const;
    void fillStartPart(PartsBase* part);
    void changeToReader();
    int readerReturnScene() const;

    ScenarioSecondLayerParameter* _sceneParameter = nullptr; // not owned
};
