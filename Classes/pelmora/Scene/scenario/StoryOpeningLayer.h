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

namespace testsupport {
struct TestAccess;
}

namespace storyopening {
// The story's start picture (a name inside the backgrounds folder) on the screen's sprite
// member, blurred where the picture asks for it; a refused or missing name leaves it.
void showStartPicture(PartsBaseObj& screen, const char* member, const std::string& name, const char* owner);
} // namespace storyopening

// The twins' shared steps. Each screen is a PelmoraCoreLayer and a PartsBaseObj whose only
// own virtual operation is goNextScene; what differs between them (the story id, the title
// card, the reader to change to, the cover) the screen supplies as plain members:
//   std::int64_t openingStoryId() const; std::string startPartFile() const;
//   void fillStartPart(PartsBase*); void changeToReader(); int readerReturnScene() const;
// and, when it differs from the defaults below, loadsOnlyAfterTutorial, isMemopiMode and
// showOpeningCover. Built for ScenarioSecondLayer and MemopiScenarioTopLayer.
template <class Screen> class StoryOpeningLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    ~StoryOpeningLayer() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onEnter() override;
    void setupBackgroundImage();
    void loadStoryTextData();
    void waitLoading(float);
    void createScenarioSecondParts();
    // Once: the change to the reader.
    virtual void goNextScene(float);
    static void removeEffectAction(engine::Node* node);
    // The opening only leads on: when the reader cannot be built, where the reader would have
    // returned (home when the story names nowhere).
    int sceneAfterDroppedChange() const override {
        const int back = screen().readerReturnScene();
        return back > 0 ? back : int(SCENE_TOP_PAGE);
    }

    bool isStoryLoaded() const { return _isStoryLoaded; }

protected:
    // Whether the text waits while the first-run tutorial runs.
    bool loadsOnlyAfterTutorial() const { return true; }
    bool isMemopiMode() const { return false; }
    // The story's own title card among the story parts, fallback when it names none, and
    // empty (logged) when its master name would reach outside them.
    std::string ownStartPartFile(const char* fallback) const;
    // The cover shown while the story loads: the prince tips cover here.
    void showOpeningCover();

    MStory _story;

private:
    friend struct testsupport::TestAccess;
    Screen& screen() { return static_cast<Screen&>(*this); }
    const Screen& screen() const { return static_cast<const Screen&>(*this); }

    engine::RefPtr<PartsBase> _startAnimParts;
    bool _isStoryLoaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // false once the screen is gone
    bool _isLeaving = false;
};
