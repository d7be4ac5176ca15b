/*
 * Binds a layout's nodes to members and fills them from one stored record, in one of many display
 * modes. setQuestGroup puts the row in place; the fill methods then read it, switch nodes on or
 * off and write texts and pictures. While filling, they also leave ids and a cost in public
 * fields. The callbacks take the cell itself as their argument, so a receiver can read from those
 * fields what the row stands for. All modes share one set of nodes, so a mode has to switch off
 * what it does not use as deliberately as it switches on the rest.
 */
#pragma once
// The cell of the quest and story lists: shows one row record by its display type.
// Every fill starts from a reset, so a reused cell keeps nothing of its former row that
// the new mode sets.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "engine/base/Ref.h"

namespace engine {
class ControlButton;
class Label;
class Scale9Sprite;
class ScrollView;
class Sprite;
} // namespace engine

class QuestListItem : public PartsBase {
public:
    using Callback = std::function<void(QuestListItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestListItem";
    static constexpr float kHoldSeconds = 0.5f;

    static QuestListItem* createNode();
    // Defined out of line, since the RefPtr members release engine types that are only forward
    // declared here.
    ~QuestListItem() override;
    const char* getTypeName() const override { return "QuestListItem"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual Callback getCallbackOnRelation() const { return onRelation; }
    // Taken by value and moved in, so the caller may pass a temporary or keep its own copy; an
    // empty function clears the callback.
    virtual void setCallbackOnRelation(Callback f) { onRelation = std::move(f); }
    void setCallbackOnSelect(Callback f) { onSelect = std::move(f); }
    void setCallbackOnBadgeDetail(Callback f) { onBadgeDetail = std::move(f); }

    // Stores the row and draws nothing: the nodes keep showing the former row until a fill runs.
    void setQuestGroup(const CellQuestStory& row) { record = row; }
    void setArrowDrawQuestId(std::int64_t id) { arrowDrawQuestId = id; }
    void onQuestInfoLoaded(engine::ScrollView* list);
    bool isActive();
    bool isGrayout() const;
    void setTutorialArrow();

    void onClickedSelectButton(engine::Ref* sender, unsigned int event);
    void updateTapHold(float dt);
    void updateRemainTime(float dt);
    void setClearRewardIcom();
    void setTreasureIcom();
    void setBadgeIcon();
    void setExchangeItemIcom();
    void setProgressIcon(int done, int count);
    void dispRestrictionInfo(std::int64_t forQuestId);

    int currentDispType = 0;
    // Written by the fills: dispStoryInfo sets 0, as its row has no quest, while dispStoryOnlyInfo
    // sets the first quest of the row's group.
    std::int64_t questId = 0;
    // Comes from record.storyId in the card and memory modes, but from the quest's
    // questBeforeStoryId in dispStoryOnlyInfo.
    std::int64_t relatedStoryId = 0;
    std::int64_t userCardId = 0;
    int displayedCost = 0;
    std::int64_t memoryPieceRef = 0;
    CellQuestStory record;
    Callback onSelect;
    Callback onRelation;
    Callback onBadgeDetail;

private:
    void onClickedRelationButton(engine::Ref* sender, unsigned int event);
    void onClickedBadgeDetailButton(engine::Ref* sender, unsigned int event);
    // Fills the layout field of that name with the node its kind check let through.
    void takeLayoutField(const char* name, engine::Node* node);
    // The layout's members, each kept while bound; one given as none or of another kind stays
    // empty (and is reported).
    engine::RefPtr<engine::Label> _txtQuestNameLabel;
    engine::RefPtr<engine::Sprite> _imgProgressIcon[4];
    engine::RefPtr<engine::Sprite> _imgFreeIcon[4];
    engine::RefPtr<engine::Node> _nodeFreeQuestItemframe;
    engine::RefPtr<engine::Sprite> _imgExchangeItem[4];
    engine::RefPtr<engine::ControlButton> _itemSelectButton;
    engine::RefPtr<engine::ControlButton> _itemInfoButton;
    engine::RefPtr<engine::Sprite> _imgBk;
    engine::RefPtr<engine::Node> _ccbNew; // a sub-layout with the timeline "idle"
    engine::RefPtr<PartsBase> _ccbAttribute;
    engine::RefPtr<engine::Node> _nodeLv;
    engine::RefPtr<engine::Node> _nodeStoryCount;
    engine::RefPtr<engine::Node> _nodeChapter;
    engine::RefPtr<engine::Sprite> _imgDropitem;
    engine::RefPtr<engine::Label> _txtEnemyLvLabel;
    engine::RefPtr<engine::Label> _txtHpLabel;
    engine::RefPtr<engine::Label> _txtLvValue;
    engine::RefPtr<engine::Label> _txtStoryCount;
    engine::RefPtr<engine::Sprite> _imgStoryCount;
    engine::RefPtr<engine::Label> _txtChapValue;
    // _nodeQuest, _nodeStory, _nodeMainStory and _nodeEventStory are the alternative bodies of the
    // cell. Nothing ties them together, so a new mode must set all four. The subtitle goes to a
    // different label for each story body: _txtCorrelationStory for _nodeStory, _txtStory for
    // _nodeMainStory and _txtEvent for _nodeEventStory.
    engine::RefPtr<engine::Node> _nodeQuest;
    engine::RefPtr<engine::Node> _nodeStory;
    engine::RefPtr<engine::Node> _nodeHeart;
    engine::RefPtr<engine::Label> _txtCorrelationStory;
    engine::RefPtr<engine::Label> _txtStory;
    engine::RefPtr<engine::Node> _nodeMainStory;
    engine::RefPtr<engine::Label> _txtEvent;
    engine::RefPtr<engine::Node> _nodeEventStory;
    engine::RefPtr<engine::Node> _nodeGrayout;
    engine::RefPtr<engine::Label> _txtRestriction;
    engine::RefPtr<engine::Scale9Sprite> _imgRestrictionContinueDisable;
    engine::RefPtr<engine::Scale9Sprite> _imgRestrictionNpc;
    engine::RefPtr<engine::Node> _nodeRestriction;
    engine::RefPtr<engine::Label> _txtHp;
    engine::RefPtr<engine::Label> _txtLv;
    engine::RefPtr<engine::Node> _nodeBadge;
    engine::RefPtr<engine::Sprite> _imgBadgeOn[3];
    engine::RefPtr<engine::Sprite> _imgBadgeOff[3];

public:
    engine::ScrollView* listView = nullptr; // the owner's list, not owned
    engine::Vec2 touchStart;
    bool touchMoved = false;
    bool holdFired = false;
    float holdTime = 0.0f;
    std::int64_t arrowDrawQuestId = -1;

private:
    void resetDisplay();
    void installInfoTouch();
    // Also the base of the side story mode and of the opened quest rows in the correlative and
    // prince detail modes, which call it and then correct single nodes. A change here reaches
    // those modes too.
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
};
