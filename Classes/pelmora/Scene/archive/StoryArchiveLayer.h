#pragma once
// The story archive of one prince (213): a tab of its forms' main stories and a tab of every
// story related to it that may be read again (relation, side, events, one-day prince,
// situation), where an event opens its story groups on a second page. The tab, the event and
// the scroll positions are class-wide, so a return from the reader finds them as left.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/parts/archive/story/StoryArchiveTableView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ImprovedPageView;
class MEventGroup;
class MQuestGroup;
class MStory;
class QuestIconLoader;
class StoryArchiveLayerParameter;
template <class T> class ListboxView;
namespace engine {
class Layout;
}
namespace testsupport {
struct TestAccess;
}

class StoryArchiveLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/archive/story/StoryArchiveLayer";
    static constexpr const char* kPopupName = "POPUP_CORREATIVE_STORY";
    enum PageType { kPrinceTab = 0, kRelationTab = 1, kEventStories = 2 };

    static StoryArchiveLayer* create();
    StoryArchiveLayer();
    ~StoryArchiveLayer() override;
    const char* getTypeName() const override { return "StoryArchiveLayer"; }

    // With a parameter a new visit (its card, one evolution step back); null keeps the last.
    void setSceneParameter(StoryArchiveLayerParameter* parameter);
    void setupDataSource(std::int64_t cardId);
    bool isRelatedStory(std::int64_t storyId, std::int64_t unused) const;
    void loadIcons(const std::function<void()>& done);
    void setupPageView();
    engine::Layout* createLayout(const engine::Size& size);
    void setupTopPage();
    void setupEventStoryPage(int eventId);
    void changeTabView(int tab);

    void onClickedPrinceStory(long cardId);
    void onClickedCorrelativeStory(const MStory& story, const MQuestGroup& group);
    void onClickedCorrelativeStoryInfo(const MStory& story);
    void onClickedSideStory(const MStory& story, const MQuestGroup& group);
    void onClickedEventGroup(const MEventGroup& group);
    void onClickedOneDayPrinceStory(const MStory& story, const MQuestGroup& group);
    void onClickedSituationStory(const MEventGroup& group);
    void onClickedEventStory(const MEventStoryGroup& row);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    bool hasPendingAction() const { return static_cast<bool>(_pendingAction); }

    static std::int64_t getCardId() { return _cardId; }
    static int getEventId() { return _eventId; }
    static float getScrollMainStory() { return _scrollMainStory; }
    // Tests: the state of a first visit.
    static void resetForTests();

private:
    friend struct testsupport::TestAccess;
    void setupDataSourcePrinceStory();
    void setupDataSourceCorrelativeStory();
    void setupDataSourceSideStory();
    void setupDataSourceEventGroup();
    void setupDataSourceOneDayPrinceStory();
    void setupDataSourceSituationStory();
    // The first related, read story of the group's quests (before, then after each quest).
    bool appendReadRelatedStories(const MQuestGroup& group, int type, bool firstOnly);
    void appendEventRows(int eventStoryType, int type, bool firstOnly);
    // The common start of a row handler that leaves: false while busy.
    bool startLeaving(StoryArchiveTableView* from);
    void leaveTo(std::function<void()> change);
    void openScenario(const MStory& story, std::int64_t questId, std::int64_t questGroupId);

    static std::int64_t _cardId;
    static int _currentPageType;
    static int _eventId;
    static float _scrollMainStory;
    static float _scrollCorrelativeStory;
    static float _scrollEventStory;

    ImprovedPageView* _princePageView = nullptr;          // child of "_viewArea"
    ImprovedPageView* _relationPageView = nullptr;        // child of "_viewArea"
    StoryArchiveTableView* _princeStoryTable = nullptr;   // on page 0 of _princePageView
    StoryArchiveTableView* _relationStoryTable = nullptr; // on page 0 of _relationPageView
    std::vector<StoryArchiveCellData> _princeStoryRows;
    std::vector<StoryArchiveCellData> _relationStoryRows;
    ListboxView<MEventStoryGroup>* _eventStoryList = nullptr; // on page 1 of _relationPageView
    std::function<void()> _pendingAction;
    QuestIconLoader* _iconLoader = nullptr; // owned
    int _shownTab = -1;
};
