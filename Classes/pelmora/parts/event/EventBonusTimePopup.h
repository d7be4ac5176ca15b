/*
 * Declares popups that report presses through callbacks and leave the decision to their owner. The
 * owner obtains one from createPopup, sets the callbacks, calls setDispData and shows it. The
 * two-hour popups hand themselves to the callback, so the owner can read the selected hours from
 * them; the list popup also passes the hour tapped. Each popup answers once and its latch is never
 * reset, so a new question needs a new popup.
 */
#pragma once
// The bonus-hour popups of an event: the two hours now chosen, the choice of one hour, and
// the confirmation of both windows, with the rows of the hour list.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/TableView.h"

// A forward declaration is enough here, since the header only holds and returns a pointer.
class SpriteBuilderScrollBar;

// What the setting and the confirmation popups share: the two hours shown, their members
// and the latch that lets one button of the popup act, once.
class EventBonusTimePopupBase : public PelmoraPopupBase, public PartsBaseObj {
public:
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // These carry start hours only, as given to setDispData. The setters change the stored number
    // and leave the labels as they are.
    virtual int getSelectedFirst() const { return selectedFirst; }
    virtual void setSelectedFirst(int hour) { selectedFirst = hour; }
    virtual int getSelectedSecond() const { return selectedSecond; }
    virtual void setSelectedSecond(int hour) { selectedSecond = hour; }
    bool isLatched() const { return _latched; }

protected:
    // The first event that reaches any button latches the popup for good; only a release
    // inside or outside the button runs its callback. The layouts bind the releases alone.
    template <class Popup> void act(unsigned int event, const std::function<void(Popup*)>& callback) {
        // Popup is deduced from the callback's parameter type, so each handler must pass a
        // callback typed for its own class; the static_cast below depends on that. The latch is
        // set before the callback runs, so a press arriving from within it is ignored too.
        if (_latched) return;
        _latched = true;
        if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
        if (callback) callback(static_cast<Popup*>(this));
    }

    // Zero until setDispData or a setter runs, which cannot be told apart from a chosen hour of
    // 0:00.
    int selectedFirst = 0;
    int selectedSecond = 0;

private:
    // Shared by all buttons of the popup: after a press on one, the others are dead as well.
    bool _latched = false;
};

// Shows the two hours and offers four answers, each with its own callback. The handlers only latch
// and call back; closing or opening the next popup is left to the callback.
class EventBonusTimePopup : public EventBonusTimePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventBonusTimePopup";
    using Callback = std::function<void(EventBonusTimePopup*)>;
    // Makes the bare object, autoreleased and without a layout. Use createPopup for one that can
    // be shown.
    static EventBonusTimePopup* create() { return engine::createAutoreleased<EventBonusTimePopup>(); }
    // Null when the layout does not load as this class, so check the result before setting
    // callbacks. The same holds for the other createPopup functions here.
    static EventBonusTimePopup* createPopup();
    const char* getTypeName() const override { return "EventBonusTimePopup"; }

    virtual Callback getCallbackOnFirst() const { return _onFirst; }
    virtual void setCallbackOnFirst(Callback f) { _onFirst = std::move(f); }
    virtual Callback getCallbackOnSecond() const { return _onSecond; }
    virtual void setCallbackOnSecond(Callback f) { _onSecond = std::move(f); }
    virtual Callback getCallbackOnNoChange() const { return _onNoChange; }
    virtual void setCallbackOnNoChange(Callback f) { _onNoChange = std::move(f); }
    virtual Callback getCallbackOnChange() const { return _onChange; }
    virtual void setCallbackOnChange(Callback f) { _onChange = std::move(f); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Needs the labels bound from the layout. The event serves only to pick the texts by its type
    // and is not kept.
    void setDispData(int first, int second, const MPlanEvent& event);
    void onClickedFirstButton(engine::Ref* sender, unsigned int event) { act(event, _onFirst); }
    void onClickedSecondButton(engine::Ref* sender, unsigned int event) { act(event, _onSecond); }
    void onClickedNoChangeButton(engine::Ref* sender, unsigned int event) { act(event, _onNoChange); }
    void onClickedChangeButton(engine::Ref* sender, unsigned int event) { act(event, _onChange); }

private:
    Callback _onFirst;
    Callback _onSecond;
    Callback _onNoChange;
    Callback _onChange;
};

// Asks to confirm both windows, with back or OK. It shares the latch and the selected hours with
// the setting popup, so the hours can be carried over when going back.
class EventChangeBonusTimePopup : public EventBonusTimePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventChangeBonusTimePopup";
    using Callback = std::function<void(EventChangeBonusTimePopup*)>;
    static EventChangeBonusTimePopup* create() {
        return engine::createAutoreleased<EventChangeBonusTimePopup>();
    }
    static EventChangeBonusTimePopup* createPopup();
    const char* getTypeName() const override { return "EventChangeBonusTimePopup"; }

    virtual Callback getCallbackOnBack() const { return _onBack; }
    virtual void setCallbackOnBack(Callback f) { _onBack = std::move(f); }
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // The end hour is not wrapped at 24: 23 with a period of 2 reads 23:00~25:00.
    void setDispData(int first, int second, int period, const MPlanEvent& event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event) { act(event, _onBack); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event) { act(event, _onOk); }

private:
    Callback _onBack;
    Callback _onOk;
};

// One hour of the choice list.
class EventSelectBonusTimeItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventSelectBonusTimeItem";
    using Callback = std::function<void()>;
    static EventSelectBonusTimeItem* create() {
        return engine::createAutoreleased<EventSelectBonusTimeItem>();
    }
    // Reads the row's layout; null, with a log line, when it does not load as this class.
    static EventSelectBonusTimeItem* createFromFile();
    const char* getTypeName() const override { return "EventSelectBonusTimeItem"; }

    virtual const std::string& getDispText() const { return dispText; }
    // Changes the stored text alone. The label and selectValue follow only through setDispData,
    // which sets all three together.
    virtual void setDispText(const std::string& text) { dispText = text; }
    virtual int getSelectValue() const { return selectValue; }
    virtual void setSelectValue(int value) { selectValue = value; }
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // Expects a bare hour such as "9"; the ":00" is added for display.
    void setDispData(const std::string& hourText);

private:
    std::string dispText;
    int selectValue = 0;
    // Replaced whenever the table reuses the row for another hour.
    Callback _onClick;
};

// The choice of one window's hour among the offered ones.
class EventSelectBonusTimePopup : public PelmoraPopupBase,
                                  public PartsBaseObj,
                                  public engine::TableViewDataSource,
                                  public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventSelectBonusTimePopup";
    // Marks the row inside its table cell. tableCellAtIndex both sets and searches for it, so no
    // other child of the cell may use the same tag.
    static constexpr int kRowTag = 101;
    using ClickCallback = std::function<void(EventSelectBonusTimePopup*, int)>;
    using Callback = std::function<void(EventSelectBonusTimePopup*)>;
    static EventSelectBonusTimePopup* create() {
        return engine::createAutoreleased<EventSelectBonusTimePopup>();
    }
    static EventSelectBonusTimePopup* createPopup();
    ~EventSelectBonusTimePopup() override;
    const char* getTypeName() const override { return "EventSelectBonusTimePopup"; }

    // Receives the popup and the tapped hour as a number, before the popup closes.
    virtual ClickCallback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(ClickCallback f) { _onClick = std::move(f); }
    virtual Callback getCallbackOnNoChange() const { return _onNoChange; }
    virtual void setCallbackOnNoChange(Callback f) { _onNoChange = std::move(f); }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // Empty because the row's own button reports the choice; acting here too would give one tap
    // two routes.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Leaves out the hours inside the other window and the hour just before it.
    void setDispData(const std::string& title, const std::vector<std::string>& hourTexts, int otherHour,
                     int period);
    void onClickedNoChange(engine::Ref* sender, unsigned int event);

    // The hours left after filtering, in the order they were passed. Positions match the table's
    // row indexes.
    const std::vector<std::string>& getOfferedHours() const { return _hours; }
    // Null until setDispData has built the table, and still null if the layout has no
    // "node_scroll". The popup keeps its own reference; callers borrow the pointer.
    engine::TableView* getTableView() const { return _tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    void buildTable();
    // True for the first caller only; a caller that gets false must do nothing.
    bool answer();

    // Kept as text and parsed again by each row. It must not change after the table is built
    // without a reload, as the row count is taken from it.
    std::vector<std::string> _hours;
    engine::TableView* _tableView = nullptr;      // child of "node_scroll"
    // Not retained, unlike the table: it lives as long as the holder keeps it as a child.
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_scroll", or null
    bool _answered = false;
    ClickCallback _onClick;
    Callback _onNoChange;
};
