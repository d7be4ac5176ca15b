#pragma once
// The opening of a memory piece's story (235): its own title card, then the memory-piece
// reader (234) with the same story, piece and screen to go back to.
#include "Classes/pelmora/Scene/scenario/StoryOpeningLayer.h"

class MemopiScenarioTopLayerParameter;

class MemopiScenarioTopLayer : public StoryOpeningLayer<MemopiScenarioTopLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/MemopiScenarioTopLayer";
    static constexpr const char* kDefaultStartPart = "ccbi/parts/anim/scenario/storystart_memopi";

    static MemopiScenarioTopLayer* create();
    const char* getTypeName() const override { return "MemopiScenarioTopLayer"; }
    // The scene history owns it.
    void setSceneParameter(MemopiScenarioTopLayerParameter* parameter) { _sceneParameter = parameter; }
    // A timeline of the screen's own layout that ends leads on to the reader.
    void completedAnimationSequenceNamed(const char*) override { goNextScene(0.f); }

private:
    friend class StoryOpeningLayer<MemopiScenarioTopLayer>;
    std::int64_t openingStoryId() const;
    // A memory piece's story is read at any time, so its text never waits for the tutorial.
    bool loadsOnlyAfterTutorial() const { return false; }
    bool isMemopiMode() const { return true; }
    std::string startPartFile() const;
    void fillStartPart(PartsBase* part);
    void changeToReader();
    int readerReturnScene() const;
    // The general tips cover, in landscape, with the story's load as its progress.
    void showOpeningCover();

    MemopiScenarioTopLayerParameter* _sceneParameter = nullptr; // not owned
};
