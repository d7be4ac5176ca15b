#pragma once
// One event's story groups (SCENE_PRINCE_EVENT_STORY_DETAIL); a readable group opens its stories in the
// reader, one after the other. The reader comes back without a parameter: the event shown last stays.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

class PrinceEventStoryDetailLayerParameter;
class QuestIconLoader;
template <class T> class ListboxView;

class PrinceEventStoryDetailLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceEventStoryDetailLayer";

    static PrinceEventStoryDetailLayer* create();
    PrinceEventStoryDetailLayer();
    ~PrinceEventStoryDetailLayer() override;
    const char* getTypeName() const override { return "PrinceEventStoryDetailLayer"; }

    // Null keeps the event shown last.
    void setSceneParameter(PrinceEventStoryDetailLayerParameter* parameter);

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

private:
    // A readable group with stories: the reader after the caption has hidden. Else false.
    bool touchGroup(const MEventStoryGroup& group);

    std::function<void()> _pendingAction;
    PrinceEventStoryDetailLayerParameter* _sceneParameter = nullptr; // not owned
    engine::RefPtr<engine::Node> _listView;
    ListboxView<MEventStoryGroup>* _storyGroupList = nullptr; // child of "_listView"
    QuestIconLoader* _iconLoader = nullptr;                   // owned
    static int _eventId;
};
