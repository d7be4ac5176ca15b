#pragma once
// One offer of the puzzle-mission medal exchange: what it gives in one of four looks (prince
// or style, memory piece, item/clothes/set, fairy), the medal price, the limit and the daily
// reset, whether it can be exchanged now, and the buttons of its information popups, its
// voice sample and the exchange. The popups go to the top layer; the exchange, the medal icon
// and the memory-piece detail are the exchange screen's, reported through callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class PelmoraCoreLayer;

class EventPuzzleMissionExchangeCell : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionExchangeCell";
    static constexpr int kPopupZOrder = 2147483646;
    enum DispType { DISP_PRINCE = 0, DISP_MEMOPI = 1, DISP_ITEM = 2, DISP_FAIRY = 3 };
    using Callback = std::function<void(EventPuzzleMissionExchangeCell*)>;

    static EventPuzzleMissionExchangeCell* create() {
        return engine::createAutoreleased<EventPuzzleMissionExchangeCell>();
    }
    ~EventPuzzleMissionExchangeCell() override = default;
    const char* getTypeName() const override { return "EventPuzzleMissionExchangeCell"; }

    // Set by the exchange screen; runs with a memory-piece id.
    std::function<void(std::int64_t)> callbackOnMemopiDetail;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    virtual PelmoraCoreLayer* getTopLayer() const { return topLayer; }
    virtual void setTopLayer(PelmoraCoreLayer* layer) { topLayer = layer; }
    virtual int getDispType() const { return dispType; }
    virtual Callback getCallbackExchange() const { return callbackExchange; }
    virtual void setCallbackExchange(Callback f) { callbackExchange = std::move(f); }
    virtual const JewelExchangePrize& getPrizeData() const { return prize; }

    void setupCell(const JewelExchangePrize& prize);
    void setupCallbackMedalIcon(Callback callback);
    static bool isExchangeEnabled(const JewelExchangePrize& prize);
    void onClickedExchangeButton(engine::Ref* sender, unsigned int event);

    void setupPrinceCell(std::int64_t id, int objectType);
    void setupMemopiCell(std::int64_t id, int objectType, bool enabled);
    void setupItemCell(std::int64_t id, int objectType, int amount);
    void setupSetCell(const std::string& name, const std::string& imagePath, const std::string& text);
    void setupFairyCell(std::int64_t id);
    void setupExchangeNode(const JewelExchangePrize& prize);
    void showMemopiSkillPopup(std::int64_t id);

    void onClickedMemopiInfoButton(engine::Ref* sender, unsigned int event);
    void onClickedSetInfoButton(engine::Ref* sender, unsigned int event);
    void onClickedVoiceButton(engine::Ref* sender, unsigned int event);

private:
    void onClickedPrinceInfoButton(engine::Ref* sender, unsigned int event);
    void onClickedFairyInfoButton(engine::Ref* sender, unsigned int event);
    // The look's member suffix and the reset time's.
    static const char* suffixOf(int dispType);
    static const char* resetSuffixOf(int dispType);
    void showGroup(const char* group, bool setInfo, bool frame);
    void addPopup(engine::Node* popup, const char* name);

    Callback callbackMedalIcon;
    // Per look suffix: "normal" and "dailyReset" positions of its count node.
    std::map<std::string, std::map<std::string, engine::Vec2>> countPositions;
    PelmoraCoreLayer* topLayer = nullptr; // not owned
    int dispType = DISP_PRINCE;
    Callback callbackExchange;
    JewelExchangePrize prize;
};
