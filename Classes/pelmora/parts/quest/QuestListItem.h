#pragma once
// The cell of the quest and story lists: shows one row record by its display type.
// Every fill starts from a reset, so a reused cell keeps nothing of its former row that
// the new mode sets.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "engine/events/EventListenerTouch.h"

namespace engine {
class ScrollView;
} // namespace engine

class QuestListItem : public PartsBase {
public:
    using Callback = std::function<void(QuestListItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestListItem";
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kHoldMoveLimit = 6.0f;

    static QuestListItem* createNode();
    ~QuestListItem() override;
    const char* getTypeName() const override { return "QuestListItem"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual Callback getCallbackOnRelation() const { return onRelation; }
    virtual void setCallbackOnRelation(Callback f) { onRelation = std::move(f); }
    void setCallbackOnSelect(Callback f) { onSelect = std::move(f); }
    void setCallbackOnBadgeDetail(Callback f) { onBadgeDetail = std::move(f); }

    void setQuestGroup(const CellQuestStory& row) { record = row; }
    void setArrowDrawQuestId(std::int64_t id) { arrowDrawQuestId = id; }
    void onQuestInfoLoaded(engine::ScrollView* list);
    bool isActive();
    bool isGrayout() const;
    void setTutorialArrow();

    void onClickedSelectButton(engine::Ref* sender, unsigned int event);
    void onClickedRelationButton(engine::Ref* sender, unsigned int event);
    void onClickedBadgeDetailButton(engine::Ref* sender, unsigned int event);
    void updateTapHold(float dt);
    void updateRemainTime(float dt);
    void setClearRewardIcom();
    void setTreasureIcom();
    void setBadgeIcon();
    void setExchangeItemIcom();
    void setProgressIcon(int done, int count);
    void dispRestrictionInfo(std::int64_t forQuestId);

    int currentDispType = 0;
    std::int64_t questId = 0;
    std::int64_t relatedStoryId = 0;
    std::int64_t userCardId = 0;
    int displayedCost = 0;
    std::int64_t memoryPieceRef = 0;
    CellQuestStory record;
    Callback onSelect;
    Callback onRelation;
    Callback onBadgeDetail;
    engine::ScrollView* listView = nullptr; // the owner's list, not owned
    engine::Vec2 touchStart;
    bool touchMoved = false;
    bool holdFired = false;
    float holdTime = 0.0f;
    std::int64_t arrowDrawQuestId = -1;

private:
    void resetDisplay();
    void installInfoTouch();
    void dispQuestInfo();
    void dispStoryOnlyInfo();
    void dispRemainTime();
    void dispBonusEffects();
    void dispPlayLimit();
    void setChapterLabel();
    // Story modes
    void setBackIconImg(const std::string& frame, const std::string& icon);
    void setQuestRowIcon();
    void dispCardStoryInfo();
    void dispStoryInfo();
    void dispMainStoryInfo();
    void dispEventStoryInfo();
    void dispAreaStoryInfo();
    void dispOneDayPrinceStoryInfo();
    void dispFreeQuestStoryInfo();
    void dispMemoryStoryInfo();
    void dispSideStoryInfo();
    void dispCorrelativeStoryInfo();
    void dispPrinceDetailStoryInfo();
    void dispPrinceDetailSubQuestInfo();
    void eventStoryCommon();
    void showKeyText();
    engine::RefPtr<engine::EventListenerTouchOneByOne> infoTouch; // also held by the dispatcher
};
