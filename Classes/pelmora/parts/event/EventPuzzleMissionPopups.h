/*
 * Declares popups that are loaded with createFromFile, filled with setDispData and answered
 * through callbacks which the opener sets. Two of them share a base that binds the nodes, draws
 * the reward and handles the OK button, and differ in layout, decoration sign and texts. The third
 * stands apart with its own two nodes and adds a cancel answer. Filling comes after loading, since
 * the data is written straight into nodes bound from the layout.
 */
#pragma once
// The jigsaw event's announcements: a new still with its reward, a further still added, and a
// completed still's reward. They decide nothing; their buttons run the opener's callbacks.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"

// The new-still and puzzle-complete popups: one reward shown with its picture, name and count
// on a panel that grows for a tall picture.
class EventPuzzleMissionRewardDispPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void()>;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Replaces the earlier callback. The popup does not close itself on OK, so closing is left to
    // what the callback does.
    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    // Run by showReward for some reward types. It adds to the present positions, so it is not
    // meant to be repeated on the same popup.
    void modifyLayout();

protected:
    // +1: the head decoration moves up and the bottom down; -1 the other way.
    explicit EventPuzzleMissionRewardDispPopup(float decorationSign) : _decorationSign(decorationSign) {}
    // Fills the picture, name and count; title and message come separately from setLabels.
    void showReward(int type, std::int64_t id, int count);
    void setLabels(const char* title, const char* message);

private:
    // The nodes are held by RefPtr and stay null when the layout has no such name, which is why
    // the base class tests them before use.
    engine::RefPtr<engine::Scale9Sprite> _imgBack;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _messageLabel;
    engine::RefPtr<engine::Label> _rewardItemLabel;
    engine::RefPtr<engine::Sprite> _itemSprite;
    engine::RefPtr<engine::Sprite> _imgLabStyle;
    engine::RefPtr<engine::Node> _nodeHead;
    engine::RefPtr<engine::Node> _nodeBottom;
    // Fixed by the subclass constructor; a factor of +1 or -1 on the head and bottom shifts in
    // modifyLayout.
    float _decorationSign;
    Callback _onOk;
};

class EventPuzzleMissionNewStillPopup : public EventPuzzleMissionRewardDispPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionNewStillPopup";
    // Sign +1: head and bottom move apart, following the edges of the taller panel.
    EventPuzzleMissionNewStillPopup() : EventPuzzleMissionRewardDispPopup(1.f) {}
    static EventPuzzleMissionNewStillPopup* create() {
        return engine::createAutoreleased<EventPuzzleMissionNewStillPopup>();
    }
    static EventPuzzleMissionNewStillPopup* createFromFile();
    const char* getTypeName() const override { return "EventPuzzleMissionNewStillPopup"; }
    // Draws the reward and lets flag choose between two pairs of title and message.
    void setDispData(int type, std::int64_t id, int count, bool flag);
    // Public way to the protected showReward; it leaves the title and message as they are.
    void setItemDisp(int type, std::int64_t id, int count) { showReward(type, id, count); }
};

class EventPuzzleMissionRewardPopup : public EventPuzzleMissionRewardDispPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionRewardPopup";
    // Sign -1: head and bottom move towards each other, although the panel grows just the same.
    EventPuzzleMissionRewardPopup() : EventPuzzleMissionRewardDispPopup(-1.f) {}
    static EventPuzzleMissionRewardPopup* create() {
        return engine::createAutoreleased<EventPuzzleMissionRewardPopup>();
    }
    static EventPuzzleMissionRewardPopup* createFromFile();
    const char* getTypeName() const override { return "EventPuzzleMissionRewardPopup"; }
    // allStillClear changes only the texts; the reward is drawn the same way for both values.
    void setDispData(bool allStillClear, int type, std::int64_t id, int count);
};

// Asks for an answer, OK or cancel, while showing one reward. It does not use the shared reward
// base, so it has no panel adjustment, style mark or texts set from code.
class EventPuzzleMissionChangeNewStillPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionChangeNewStillPopup";
    using Callback = std::function<void()>;
    static EventPuzzleMissionChangeNewStillPopup* create() {
        return engine::createAutoreleased<EventPuzzleMissionChangeNewStillPopup>();
    }
    static EventPuzzleMissionChangeNewStillPopup* createFromFile();
    const char* getTypeName() const override { return "EventPuzzleMissionChangeNewStillPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setDispData(int type, std::int64_t id, int count);
    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    // Run in every state; the owner keeps a second answer harmless.
    void onClickedOkButton(engine::Ref*, unsigned int) {
        // There is no isOpen test as in the reward popups, so a tap during closing also runs the
        // callback.
        if (_onOk) _onOk();
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (_onCancel) _onCancel();
    }

private:
    engine::RefPtr<engine::Sprite> _itemImg;
    engine::RefPtr<engine::Label> _itemName;
    Callback _onOk;
    Callback _onCancel;
};
