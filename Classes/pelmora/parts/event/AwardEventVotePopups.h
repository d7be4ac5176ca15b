#pragma once
// The popups of one award vote: the count to spend, the confirmation, a vote-count reward
// reached, the extra category items earned and the category choice. They decide nothing
// of the vote; their owner (the vote process, the award screens) gets their buttons.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigAwardTop.h"
#include "Classes/pelmora/data/RewardDtos.h"
#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class CommonPressButton;
class PrinceFace;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// What the vote popups share: read from a layout as the class (none otherwise, logged), and a
// close that removes the popup once its closing has ended.
class AwardEventVotePopupBase : public PelmoraPopupBase {
protected:
    template <class T> static T* readPopup(const char* layout);
    void initRemovingPopup();
};

// The vote popups whose named members sit in the name map (all but the confirmation, which
// holds its own).
class AwardEventVoteNamedPopupBase : public AwardEventVotePopupBase, protected PartsBaseObj {
public:
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // The name map stays the popup's own; its owners only read it.
    using PartsBaseObj::getBtnEnable;
    using PartsBaseObj::getNodeContentSizeWidth;
    using PartsBaseObj::getNodePositionX;
    using PartsBaseObj::getNodeVisible;
    using PartsBaseObj::getObject;
    using PartsBaseObj::getText;

protected:
    // The binding of a popup with a member table: the table's names, for this popup as target,
    // each of its kind, a later node taking the place of the one held; other names and targets
    // go to PelmoraPopupBase.
    bool assignOwnMember(engine::Ref* target, const char* name, engine::Node* node);
};

class AwardEventVoteCountingPopup : public AwardEventVoteNamedPopupBase,
                                    public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventVoteCountingPopup";
    using Callback = std::function<void(AwardEventVoteCountingPopup*)>;
    static AwardEventVoteCountingPopup* create() {
        return engine::createAutoreleased<AwardEventVoteCountingPopup>();
    }
    static AwardEventVoteCountingPopup* createPopup(VotingType votingType, VotingSubType votingSubType);
    const char* getTypeName() const override { return "AwardEventVoteCountingPopup"; }
    // Out of line: the RefPtr members hold classes declared only here.
    AwardEventVoteCountingPopup();
    ~AwardEventVoteCountingPopup() override;

    // The twelve members are the popup's own fields (the node bound last); the name map keeps
    // the first for the owners' reads.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    virtual Callback getCallbackOnOk() const { return callbackOnOk; }
    virtual void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    virtual Callback getCallbackOnCancel() const { return callbackOnCancel; }
    virtual void setCallbackOnCancel(Callback f) { callbackOnCancel = std::move(f); }

    void initialize(VotingType votingType, VotingSubType votingSubType);
    void initDispInfo();
    void updateDispInfo();
    int calcAfterVoteNum(int count) const { return ownedCount - count; }
    // Within 1 to the owned count, reckoned in 64 bits (the all button adds the owned count).
    void voteRose(int delta);
    void setCallBackButton();
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void onClickedAllVoteButton(engine::Ref* sender, unsigned int event);

    int getOwnedCount() const { return ownedCount; }
    int getVoteCount() const { return voteCount; }
    int getAfterVoteCount() const { return afterVoteCount; }
    // The small item image beside the owned count: the image's last ".png" becomes "_s.png".
    static std::string smallImagePath(const std::string& path);

private:
    engine::RefPtr<engine::Label> _categoryLabel;
    engine::RefPtr<engine::Sprite> _roseSprite;
    engine::RefPtr<engine::Sprite> _roseSpriteSmall;
    engine::RefPtr<engine::ControlButton> _allVoteButton;
    engine::RefPtr<engine::Label> _ownRoseNumLabel;
    engine::RefPtr<engine::Label> _voteRoseNumLabel;
    engine::RefPtr<engine::Label> _afterVoteNumLabel;
    engine::RefPtr<CommonPressButton> _addButton;
    engine::RefPtr<CommonPressButton> _downButton;
    engine::RefPtr<engine::Label> _allVoteLabel;
    engine::RefPtr<engine::Label> _warningLabel;
    engine::RefPtr<engine::Node> _backgroundImage;
    VotingType votingType{};
    VotingSubType votingSubType{};
    int ownedCount = 0;
    int voteCount = 0;
    int afterVoteCount = 0;
    Callback callbackOnOk;
    Callback callbackOnCancel;
};

class AwardEventVoteConfirmPopup : public AwardEventVotePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventVoteConfirmPopup";
    using Callback = std::function<void()>;
    static AwardEventVoteConfirmPopup* create() {
        return engine::createAutoreleased<AwardEventVoteConfirmPopup>();
    }
    static AwardEventVoteConfirmPopup* createFromFile(VotingType votingType, VotingSubType votingSubType,
                                                      std::int64_t cardId, int voteCount);
    const char* getTypeName() const override { return "AwardEventVoteConfirmPopup"; }

    // Out of line: the RefPtr members hold Label and Sprite, declared only here.
    AwardEventVoteConfirmPopup();
    ~AwardEventVoteConfirmPopup() override;
    // The ten members of their kinds, each held while bound; other names and targets go to
    // the popup base.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Once the layout is read: each of the ten the layout left out is reported.
    void reportMissingMembers() const;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void initialize(VotingType votingType, VotingSubType votingSubType, std::int64_t cardId, int voteCount);
    void setDispInfo();
    void createConfirmLabel(const std::string& itemName, std::int64_t itemId);
    void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { callbackOnCancel = std::move(f); }
    // Only while opening or open: one confirmation sends at most one vote.
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    // Layout members, each retained while bound.
    engine::RefPtr<engine::Label> _categoryLabel;
    engine::RefPtr<engine::Label> _ownRoseNum;
    engine::RefPtr<engine::Label> _voteRoseNum;
    engine::RefPtr<engine::Label> _afterVoteNumLabel;
    engine::RefPtr<engine::Sprite> _roseSprite;
    engine::RefPtr<engine::Label> _princeNamaLabel;
    engine::RefPtr<engine::Label> _voteItemLabel;
    engine::RefPtr<engine::Label> _voteNumLabel;
    engine::RefPtr<engine::Label> _voteLabel;
    engine::RefPtr<engine::Label> _whiteRoseGetLabel;
    std::set<std::string> _offeredMembers; // a member the layout leaves out is reported once it is read
    VotingType votingType{};
    VotingSubType votingSubType{};
    std::int64_t cardId = 0;
    int voteCount = 0;
    Callback callbackOnOk;
    Callback callbackOnCancel;
};

class AwardEventRewardPopup : public AwardEventVotePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventRewardPopup";
    static constexpr const char* kShortLayout = "ccbi/parts/event/AwardEventRewardShortPopup";
    using Callback = std::function<void()>;
    static AwardEventRewardPopup* create() { return engine::createAutoreleased<AwardEventRewardPopup>(); }
    static AwardEventRewardPopup* createFromFile(bool hasNextReward);
    const char* getTypeName() const override { return "AwardEventRewardPopup"; }

    // Out of line: the RefPtr members hold classes declared only here.
    AwardEventRewardPopup();
    ~AwardEventRewardPopup() override;
    // Only the member table's names, for this popup as target, each of its kind (a node of
    // another kind stays unbound), a later node taking the place of the one held.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Once the layout is read: each required member the layout left out is reported.
    void reportMissingMembers() const;
    void setTitle(const std::string& text);
    void setSubtitle(const std::string& text);
    void setObtainedReward(const RewardCommonDto& reward);
    void setNextReward(const std::string& text, const RewardCommonDto& reward);
    void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;

    // Layout members, each retained while bound.
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _subTitleLabel;
    engine::RefPtr<engine::Sprite> _itemSprite;
    engine::RefPtr<PrinceFace> _princeFace;
    engine::RefPtr<engine::Label> _obtainedItemLabel;
    engine::RefPtr<engine::Node> _nextPointBaseNode;
    std::array<engine::RefPtr<engine::Label>, 3> _nextPointLabel;
    engine::RefPtr<engine::Label> _nextRewardLabel;
    Callback callbackOnOk;
    unsigned _offered = 0; // one bit per member the layout gave, right or wrong
};

class AwardEventGetSubItemPopup : public AwardEventVoteNamedPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventGetSubItemPopup";
    using Callback = std::function<void()>;
    static AwardEventGetSubItemPopup* create() {
        return engine::createAutoreleased<AwardEventGetSubItemPopup>();
    }
    static AwardEventGetSubItemPopup* createPopup();
    const char* getTypeName() const override { return "AwardEventGetSubItemPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Nothing for an item not in the item table or a count below 1.
    void setDispData(std::int64_t itemId, int count);
    virtual Callback getCallbackOnClickedRightButton() const { return callbackOnClickedRightButton; }
    virtual void setCallbackOnClickedRightButton(Callback f) { callbackOnClickedRightButton = std::move(f); }
    virtual Callback getCallbackOnClickedLeftButton() const { return callbackOnClickedLeftButton; }
    virtual void setCallbackOnClickedLeftButton(Callback f) { callbackOnClickedLeftButton = std::move(f); }
    void onClickedLeftButton(engine::Ref* sender, unsigned int event);
    void onClickedRightButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked();

private:
    Callback callbackOnClickedRightButton;
    Callback callbackOnClickedLeftButton;
};

class AwardEventCategorySelectPopup : public AwardEventVoteNamedPopupBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventCategorySelectPopup";
    using Callback = std::function<void(VotingSubType, AwardEventCategorySelectPopup*)>;
    static AwardEventCategorySelectPopup* create() {
        return engine::createAutoreleased<AwardEventCategorySelectPopup>();
    }
    static AwardEventCategorySelectPopup* createPopup();
    ~AwardEventCategorySelectPopup() override;
    const char* getTypeName() const override { return "AwardEventCategorySelectPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    virtual Callback getCallbackOnCategoryButton() const { return callbackOnCategoryButton; }
    virtual void setCallbackOnCategoryButton(Callback f) { callbackOnCategoryButton = std::move(f); }

    void initialize();
    void setScroll();
    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked();

private:
    friend struct testsupport::TestAccess;

    // The category of a button name; 0 for "btn_dummy" and names not in the list.
    static int categoryOfButton(const std::string& name);

    SpriteBuilderScrollBar* scrollBar = nullptr; // a child of the window, or none
    // Removed with the popup: else the touch watcher would call into the freed popup.
    engine::EventListener* touchWatcher = nullptr;
    engine::Vec2 touchBeganLocation;
    bool isTouchMoved = false;
    Callback callbackOnCategoryButton;
};

// The end rewards granted once the results are out: the first entry's item and the names
// of the princes that earned it, one a line.
class AwardEventEndRewardPopup : public AwardEventVoteNamedPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventEndRewardPopup";
    using Callback = std::function<void()>;
    static AwardEventEndRewardPopup* create() {
        return engine::createAutoreleased<AwardEventEndRewardPopup>();
    }
    static AwardEventEndRewardPopup* createPopup();
    const char* getTypeName() const override { return "AwardEventEndRewardPopup"; }
    // Out of line: the RefPtr members hold classes declared only here.
    AwardEventEndRewardPopup();
    ~AwardEventEndRewardPopup() override;

    // "_itemSprite" and "_princeNamesLabel" are the popup's own fields (the node bound last).
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Nothing for an empty list.
    void setDispData(const std::vector<ConfigAwardTop::EndRewardInfo>& list);
    void setClickedOkButton(Callback f) { callbackOnOk = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked() { onClickedOkButton(nullptr, 0); }

private:
    engine::RefPtr<engine::Sprite> _itemSprite;
    engine::RefPtr<engine::Label> _princeNamesLabel;
    Callback callbackOnOk;
};
