#pragma once
// The area stories of one area group (a country of the quest map), ten to a page: the
// chosen story's main prince and the princes appearing in it, with a button to read the
// story, one to go and play it, or the lock that says what opens it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class AreaStoryListParts;
class ImprovedPageView;
class PageController;

class AreaStoryListPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/worldmap/AreaStoryListPopup";
    using Callback = std::function<void(AreaStoryListPopup*)>;
    using IntoQuestCallback = std::function<void(AreaStoryListPopup*, long)>;

    static AreaStoryListPopup* createPopup();
    ~AreaStoryListPopup() override;
    const char* getTypeName() const override { return "AreaStoryListPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    virtual long getCurrentQuestGroupId() const { return _currentQuestGroupId; }
    virtual Callback getCallbackOnReadStory() const { return _onReadStory; }
    virtual void setCallbackOnReadStory(Callback f) { _onReadStory = std::move(f); }
    virtual Callback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    virtual IntoQuestCallback getCallbackOnIntoQuest() const { return _onIntoQuest; }
    virtual void setCallbackOnIntoQuest(IntoQuestCallback f) { _onIntoQuest = std::move(f); }

    void setDispData(long areaGroupId);
    void refreshPrinceInfo(long questGroupId);
    void setupMask(long questGroupId);
    void setupScrollUi(int page);
    // Whether the newest country of this country's world is open to the player.
    bool isNextAreaGroupPlayable() const;
    // The earliest playable start of the listed stories; 0 while the next country is closed.
    long getAreaStoryPlayableMinTime() const;
    void setupPopupOpenTime();
    void setupCountryName();
    // Shows the first story of the first page in the header.
    void setupFirstPrinceInfo();

    void onClickedReadStoryButton(engine::Ref* sender, unsigned int event);
    void onClickedIntoQuestButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void onClickedLeftButton(engine::Ref* sender, unsigned int event);
    void onClickedRightButton(engine::Ref* sender, unsigned int event);

    const std::map<int, std::vector<long>>& getPages() const { return pageQuestGroupIds; }
    long getLastSeenTime() const { return dispNewTime; }

private:
    void pageChanged(int page);
    void setupPageDataMapList();
    void setupPageParts();
    // The settings key of an area group's last seen time.
    static std::string lastSeenKey(long areaGroupId);

    // The layout's members are kept in the name map (retained there).
    bool _clicked = false;
    long _areaId = 0;
    long _currentQuestGroupId = 0;
    std::map<int, std::vector<long>> pageQuestGroupIds;
    long areaGroupId = 0;
    long dispNewTime = 0;
    ImprovedPageView* _pageView = nullptr;       // not owned: a child of "scrollArea"
    std::vector<AreaStoryListParts*> _pageParts; // not owned: pages of _pageView
    PageController* _pageController = nullptr;   // not owned: a child of "_deckGuideRoot"
    bool isFirstOpen = false;
    Callback _onReadStory;
    Callback _onCancel;
    IntoQuestCallback _onIntoQuest;
};
