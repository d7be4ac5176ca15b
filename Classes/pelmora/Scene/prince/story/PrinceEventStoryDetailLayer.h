#pragma once
// One event's story groups (SCENE_PRINCE_EVENT_STORY_DETAIL); a readable group opens its stories in the
// reader, one after the other. The reader comes back without a parameter: the event shown last stays.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PrinceEventStoryDetailLayerParameter;
class QuestIconLoader;
template <class T> class ListboxView;

class PrinceEventStoryDetailLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceEventStoryDetailLayer";

    static PrinceEventStoryDetailLayer* create();
    PrinceEventStoryDetailLayer();
    ~PrinceEventStoryDetailLayer() override;
    const char* getTypeName() const override { return "PrinceEventStoryDetailLayer"; }

    // Null keeps the event shown last.
    void setSceneParameter(PrinceEventStoryDetailLayerParameter* parameter);
    static int getEventId() { return _eventId; }
    // The event's groups in table order, whatever their show window.
    static std::vector<MEventStoryGroup> findGroups(int eventId);
    // The stories a group plays, in story order; empty for a group without stories.
    static std::vector<std::int64_t> storiesOf(const MEventStoryGroup& group);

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

    // A readable group with stories: the reader after the caption has hidden. Else false.
    bool touchGroup(const MEventStoryGroup& group);
    ListboxView<MEventStoryGroup>* getStoryGroupList() const { return _storyGroupList; }

private:
    static int _eventId;
    std::function<void()> _pendingAction;
    PrinceEventStoryDetailLayerParameter* _sceneParameter = nullptr; // not owned
    ListboxView<MEventStoryGroup>* _storyGroupList = nullptr;        // child of "_listView"
    QuestIconLoader* _iconLoader = nullptr;                          // owned
};
