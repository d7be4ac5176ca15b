/*
 * Declares two popups of the same build, each tied to its own layout file and driven by its owner.
 * The owner creates one with createFromFile, sets the callbacks and passes the quest row and owned
 * count to setDispData. Private node fields are filled while the layout is read, and
 * TrainingKeyForm reaches them as a friend, so one template serves both classes.
 */
#pragma once
// The two popups of a training key quest, whose keys are bought or exchanged: the buy
// popup when too few keys are owned, the open popup when enough are. Both show the key,
// the owned count, the cost and time of a use and today's free-time slots.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

class MKeyquestOpenItem;
// What both popups bind and show (TrainingKeyPopups.cpp).
struct TrainingKeyForm;

// Where a training key quest's keys come from.
enum PurchaseDestType : int {
    // TrainingKeyBuyPopup casts MKeyquest's purchaseDestType straight to this enum, so the numbers
    // have to match the stored data and must not be reordered.
    PURCHASE_DEST_NONE = 0,
    PURCHASE_DEST_LIMITED_SHOP = 1,
    PURCHASE_DEST_EXCHANGE = 2,
};

// Offers to open the quest with keys already owned. It has an open and a cancel action and reports
// both through callbacks.
class TrainingQuestOpenPopup : public PelmoraPopupBase {
public:
    // Names the layout whose root must be this class; createFromFile yields null otherwise.
    static constexpr const char* kLayout = "ccbi/parts/main/TrainingQuestOpenPopup";
    static TrainingQuestOpenPopup* create();
    static TrainingQuestOpenPopup* createFromFile();
    ~TrainingQuestOpenPopup() override;
    const char* getTypeName() const override { return "TrainingQuestOpenPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Call it after the layout is bound. ownedCount is only displayed, so the caller decides
    // beforehand whether this popup or the buy popup fits.
    void setDispData(const MKeyquestOpenItem& item, int ownedCount);
    // A later call replaces the earlier action, and an empty function makes the button do nothing.
    void setCallbackOnOpen(std::function<void()> f) { _onOpen = std::move(f); }
    void setCallbackOnCancel(std::function<void()> f) { _onCancel = std::move(f); }
    void onClickedOpenButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    // bind and fill are templates over both popups and use these private fields by name, so
    // renaming one here means renaming it in TrainingKeyBuyPopup and in the template too.
    friend struct TrainingKeyForm;
    // Each node member keeps a reference while bound.
    engine::RefPtr<engine::Sprite> _itemImageSprite;
    // Gets a new texture in the free-time form alone, and only when the quest row names a usable
    // image.
    engine::RefPtr<engine::Sprite> _infoImageSprite;
    engine::RefPtr<engine::Node> _timePlanCenterNode;
    // Used for one to three slots. The length is tied to kColumnSlots in the .cpp.
    engine::RefPtr<engine::Label> _timePlanCenterLabel[3];
    engine::RefPtr<engine::Node> _timePlanLeftNode;
    // Holds the slots with even index (0, 2, 4) when there are more than three; the right column
    // holds 1, 3, 5.
    engine::RefPtr<engine::Label> _timePlanLeftLabel[3];
    engine::RefPtr<engine::Node> _timePlanRightNode;
    engine::RefPtr<engine::Label> _timePlanRightLabel[3];
    engine::RefPtr<engine::Label> use_item_label;
    engine::RefPtr<engine::Label> add_time_label;
    engine::RefPtr<engine::Label> _itemAmountLabel;
    engine::RefPtr<engine::Label> keyquest_name_label;
    engine::RefPtr<engine::Label> use_daily_item_label;
    engine::RefPtr<engine::Label> daily_add_time_label;
    // Shown in the daily form, while time_txt_node and time_plan_node are shown in the free-time
    // form; fill switches all three together.
    engine::RefPtr<engine::Node> daily_txt_node;
    engine::RefPtr<engine::Node> time_txt_node;
    engine::RefPtr<engine::Node> time_plan_node;
    // Moved up in the daily form to suit the frame height set there.
    engine::RefPtr<engine::Node> img_btn_node;
    // Visible for a daily quest, hidden for a quest that merely has no free-time slots today.
    engine::RefPtr<engine::Label> txt_training_extend;
    std::function<void()> _onOpen;
    std::function<void()> _onCancel;
};

// Offers to buy or exchange for keys. On top of the shared form it has a message pair and three
// buttons, arranged by the quest's purchase type.
class TrainingKeyBuyPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/TrainingKeyBuyPopup";
    static TrainingKeyBuyPopup* create();
    static TrainingKeyBuyPopup* createFromFile();
    ~TrainingKeyBuyPopup() override;
    const char* getTypeName() const override { return "TrainingKeyBuyPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const MKeyquestOpenItem& item, int ownedCount);
    // setDispData already calls this with the type from the quest row; a later call with another
    // type overrides that choice.
    void setButtonParam(PurchaseDestType type);
    void setCallbackOnBuy(std::function<void()> f) { _onBuy = std::move(f); }
    void setCallbackOnExchange(std::function<void()> f) { _onExchange = std::move(f); }
    void setCallbackOnCancel(std::function<void()> f) { _onCancel = std::move(f); }
    void onClickedBuyButton(engine::Ref* sender, unsigned int event);
    void onClickedExchangeButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    friend struct TrainingKeyForm;
    // Each node member keeps a reference while bound.
    engine::RefPtr<engine::Sprite> _itemImageSprite;
    engine::RefPtr<engine::Sprite> _infoImageSprite;
    engine::RefPtr<engine::Node> _timePlanCenterNode;
    engine::RefPtr<engine::Label> _timePlanCenterLabel[3];
    engine::RefPtr<engine::Node> _timePlanLeftNode;
    engine::RefPtr<engine::Label> _timePlanLeftLabel[3];
    engine::RefPtr<engine::Node> _timePlanRightNode;
    engine::RefPtr<engine::Label> _timePlanRightLabel[3];
    engine::RefPtr<engine::Label> use_item_label;
    engine::RefPtr<engine::Label> add_time_label;
    engine::RefPtr<engine::Label> _itemAmountLabel;
    // Says why the quest cannot be opened yet. With PURCHASE_DEST_NONE it also moves to x 0, as no
    // second message goes with it.
    engine::RefPtr<engine::Label> _notHaveKeyLabel;
    // Visible for shop and exchange, hidden for any other type.
    engine::RefPtr<engine::Label> _lastMessageLabel;
    engine::RefPtr<engine::Label> keyquest_name_label;
    engine::RefPtr<engine::Label> use_daily_item_label;
    engine::RefPtr<engine::Label> daily_add_time_label;
    engine::RefPtr<engine::Node> _cancelButtonNode;
    // This node and _exchangeButtonNode are switched by scale, not by visibility, so look at the
    // scale when one seems to be missing.
    engine::RefPtr<engine::Node> _buyButtonNode;
    engine::RefPtr<engine::Node> _exchangeButtonNode;
    engine::RefPtr<engine::Node> daily_txt_node;
    engine::RefPtr<engine::Node> time_txt_node;
    engine::RefPtr<engine::Node> time_plan_node;
    engine::RefPtr<engine::Node> img_btn_node;
    engine::RefPtr<engine::Label> txt_training_extend;
    std::function<void()> _onBuy;
    std::function<void()> _onExchange;
    std::function<void()> _onCancel;
};
