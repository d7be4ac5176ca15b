/*
 * Declares a list cell that keeps its own copy of an owned card next to its display state, its
 * gesture state and three optional callbacks. A holder makes the cell with createFromFile, sets
 * callbacks and count, then hands over the card with setDispData, as
 * PrinceTraningPopup::createIcon does. Callbacks receive the cell itself, so one handler can serve
 * many cells and read the card back through getTUserCard.
 */
#pragma once
// One owned prince in the lists of the training flow: its small face with a status line,
// the mark that tells why it can or cannot be picked, and a click told from a long press.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class EventListenerTouchOneByOne;
class TableView;
class Touch;
class Event;
} // namespace engine
class PrinceFaceMini;

class PrinceTrainingListItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTrainingListItem2";
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kMoveLimit = 10.f;

    // The values are explicit and have gaps, so a new type needs its own number and the existing
    // ones must keep theirs.
    enum DispType : int {
        DISP_TYPE_DECK = 0,
        DISP_TYPE_MATERIAL_ONLY = 6,
        DISP_TYPE_CANDIDATE = 7,
        DISP_TYPE_PROFILE = 9,
        DISP_TYPE_FAVORITE = 11,
        DISP_TYPE_SUPPORTER = 13,
    };
    using Callback = std::function<void(PrinceTrainingListItem*)>;

    // The result can be null, and callers have to test it before setting anything on it.
    static PrinceTrainingListItem* createFromFile();
    ~PrinceTrainingListItem() override;
    const char* getTypeName() const override { return "PrinceTrainingListItem"; }

    virtual engine::TableView* getTableView() const { return tableView; }
    virtual void setTableView(engine::TableView* view) { tableView = view; }
    // Returns a copy, so changing the result does not change the cell.
    virtual TUserCard getTUserCard() const { return card; }
    virtual int getDispCardCount() const { return dispCardCount; }
    virtual void setDispCardCount(int count) { dispCardCount = count; }
    virtual int getMatIndex() const { return matIndex; }
    virtual void setMatIndex(int index) { matIndex = index; }
    virtual bool getIsMatarialCard() const { return isMatarialCard; }
    virtual void setIsMatarialCard(bool on) { isMatarialCard = on; }
    virtual std::int64_t getCardId() const { return cardId; }
    // Sets the id alone and leaves the stored card as it is, so the two can name different cards.
    virtual void setCardId(std::int64_t id) { cardId = id; }
    virtual DispType getDispType() const { return dispType; }
    virtual int getSkillUpPossibilityType() const { return skillUpKind; }
    // May be an empty function, and calling an empty std::function throws, so test it first.
    virtual Callback getCallbackOnClick() const { return callbackOnClick; }
    virtual void setCallbackOnClick(Callback c) { callbackOnClick = std::move(c); }
    virtual Callback getCallbackOnDoubleClick() const { return callbackOnDoubleClick; }
    virtual void setCallbackOnDoubleClick(Callback c) { callbackOnDoubleClick = std::move(c); }
    virtual Callback getCallbackOnLongClick() const { return callbackOnLongClick; }
    virtual void setCallbackOnLongClick(Callback c) { callbackOnLongClick = std::move(c); }

    // `view` may be null (a stand-alone item shows fewer marks); not owned.
    void setDispData(const TUserCard& card, engine::TableView* view);
    // The argument count picks the overload: five arguments end in an item amount, seven carry a
    // sort type with its value and maximum.
    void setDispDataCard(long cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel, int itemAmount);
    void setDispDataCard(long cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                         CardListViewSortType sortType, int value, int maxValue);
    void setPrinceImg(long cardId, bool isMaxLimitBreak, bool isLove, int dearnessLevel);
    void setPrinceImgColor(const engine::Color3B& colour);
    void setUnVisibleSkillUpIcon();
    void setUnVisibleLimitBreakIcon();
    void setUnVisibleSelectIcon();
    void changeDispType(DispType type);
    void updateCardInfo();
    void onEnter() override;
    void onExit() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    PrinceFaceMini* face() const;
    void showPart(const char* member, bool visible, bool runTimeline);
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCancelled(engine::Touch* touch, engine::Event* event);
    void tick(float dt);
    void stopTicking();
    void removeListener();

    engine::TableView* tableView = nullptr; // not owned
    // Held by value, so the cell does not depend on the lifetime of the list the card came from.
    TUserCard card;
    int dispCardCount = 0;
    int matIndex = 0;
    bool isMatarialCard = false;
    std::int64_t cardId = 0;
    engine::Vec2 touchStart;
    bool moved = false;
    bool longPressed = false;
    // Seconds as a float, the same unit as kLongPressSeconds and the dt given to tick.
    float elapsed = 0.f;
    DispType dispType = DISP_TYPE_CANDIDATE;
    int skillUpKind = 2;
    Callback callbackOnClick, callbackOnDoubleClick, callbackOnLongClick;
    // Holds a counted reference, so the listener object outlives its removal from the dispatcher
    // until this pointer is reset. Its class is only forward-declared here, so code that uses the
    // listener needs the full header.
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
