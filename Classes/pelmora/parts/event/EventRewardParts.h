#pragma once
// The rows and popup that show event rewards: a reward row of the reward lists, the heading
// above a ranking band, one reward icon of the ranking top, and the popup of a reward reached.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopup.h"

struct EventRewardItemDto {
    std::string rewardText;
    GameObjectType objectType = GameObjectType::Item;
    std::int64_t objectId = 0;
    int count = 0;
    bool isGot = false;
};

class EventRewardItem : public PartsBase {
public:
    using Callback = std::function<void(EventRewardItem*)>;
    static EventRewardItem* create() { return engine::createAutoreleased<EventRewardItem>(); }
    const char* getTypeName() const override { return "EventRewardItem"; }
    static EventRewardItem* createFromFile();
    void setDispData(const engine::ValueMap& map, const std::string& rewardText, bool isGot);
    void setDispData(const EventRewardItemDto& dto);

    virtual Callback getCallbackOnHeart() const { return _onHeart; }
    virtual void setCallbackOnHeart(Callback cb) { _onHeart = std::move(cb); }
    virtual Callback getCallbackOnScore() const { return _onScore; }
    virtual void setCallbackOnScore(Callback cb) { _onScore = std::move(cb); }
    virtual engine::ValueMap getValueMap() const { return _valueMap; }
    virtual void setValueMap(const engine::ValueMap& map) { _valueMap = map; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void onEnter() override { PartsBase::onEnter(); }

private:
    void resetTexts(const std::string& rewardText, bool isGot);
    void showPrince(std::int64_t cardId);

    engine::ValueMap _valueMap;
    Callback _onHeart;
    Callback _onScore;
};

class EventRewardTitle : public PartsBase {
public:
    static EventRewardTitle* create() { return engine::createAutoreleased<EventRewardTitle>(); }
    const char* getTypeName() const override { return "EventRewardTitle"; }
    void setDispData(const std::string& title) { setText("txt_title", title); }
    engine::Size getSize() { return getNodeContentSize("txt_title"); }
};

class EventTopRewardItem : public PartsBase {
public:
    static EventTopRewardItem* create() { return engine::createAutoreleased<EventTopRewardItem>(); }
    const char* getTypeName() const override { return "EventTopRewardItem"; }
    void setDispData(const engine::ValueMap& map);
};

// A point reward reached; the long layout adds the next reward. One-shot through its base.
class EventRewardPopup : public ScoreModePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventRewardPopup";
    static constexpr const char* kShortLayout = "ccbi/parts/event/EventShortRewardPopup";
    static EventRewardPopup* create() { return engine::createAutoreleased<EventRewardPopup>(); }
    const char* getTypeName() const override { return "EventRewardPopup"; }
    // Named "pelmora-popup-EventRewardPopup"; null (logged) when the layout does not load.
    static EventRewardPopup* createFromFile(bool withNextReward);

    using ScoreModePopup::setDispData;
    void setDispData(const engine::ValueMap& map);
    void setDispDataNextReward(const engine::ValueMap& nextMap);
    void setSubTitle(const std::string& text);
};

// The next personal and guild rewards on the community event top; without a guild, the way
// into one.
class EventNextRewardPopup : public ScoreModePopup {
public:
    static EventNextRewardPopup* create() { return engine::createAutoreleased<EventNextRewardPopup>(); }
    const char* getTypeName() const override { return "EventNextRewardPopup"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void setDispData() override;

    std::function<void()> callbackOnCommunityButton;
};

// The head row of the reward lists: the next reward and the points still needed.
class EventRewardNextItem : public PartsBase {
public:
    static EventRewardNextItem* create() { return engine::createAutoreleased<EventRewardNextItem>(); }
    const char* getTypeName() const override { return "EventRewardNextItem"; }
    void onEnter() override { PartsBase::onEnter(); }
    void dispData(bool guild);
};
