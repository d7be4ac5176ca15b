#pragma once
// The opening of a story, shared by the story's start screen and the memory-piece story's:
// a loading cover while the start picture and the first text unit arrive, then the story's
// title card, then the reader. The text stays in the story preloader's cache for the reader.
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class StoryOpeningLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr float kAfterLoadDelay = 1.0f;
    static constexpr float kDefaultPartDuration = 3.0f;

    ~StoryOpeningLayer() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onEnter() override;
    void setupBackgroundImage();
    // The story's start picture (a name inside the backgrounds folder) on the screen's sprite
    // member, blurred where the picture asks for it; a refused or missing name leaves it.
    static void showStartPicture(PartsBaseObj& screen, const char* member, const std::string& name,
                                 const char* owner);
    void loadStoryTextData();
    void waitLoading(float);
    void createScenarioSecondParts();
    // Once: the change to the reader.
    virtual void goNextScene(float);
    static void removeEffectAction(engine::Node* node);

    bool isStoryLoaded() const { return _isStoryLoaded; }
    PartsBase* getStartAnimParts() const { return _startAnimParts.get(); }

protected:
    virtual std::int64_t openingStoryId() const = 0;
    // Whether the text waits while the first-run tutorial runs.
    virtual bool loadsOnlyAfterTutorial() const { return true; }
    virtual bool isMemopiMode() const { return false; }
    // The title card's layout; empty refuses it.
    virtual std::string startPartFile() const = 0;
    // The story's own title card among the story parts, fallback when it names none, and
    // empty (logged) when its master name would reach outside them.
    std::string ownStartPartFile(const char* fallback) const;
    virtual void fillStartPart(PartsBase* part) = 0;
    virtual void changeToReader() = 0;
    // The cover shown while the story loads: the prince tips cover here.
    virtual void showOpeningCover();

    MStory _story;

private:
    engine::RefPtr<PartsBase> _startAnimParts;
    bool _isStoryLoaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // false once the screen is gone
    bool _isLeaving = false;
};
