#pragma once
// What the jewel-priced exchanges (the jewel exchange and the puzzle mission's medal exchange)
// do alike: the exchange state asked anew when a lost exchange reply's popup closes, the single
// and set result popups with the party animation after a set, and the memory-piece chain
// (limit breaks, then the items granted over the limit) that ends in the shop's refresh.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MemopiGrantItemPopup;
class MemopiLimitBreakPopup;
class PaidBalanceReload;

class JewelExchangeLayerBase : public PelmoraCoreLayer, protected PartsBaseObj {
public:
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr const char* kMemopiLimitBreak = "pelmora-popup-MemopiLimitBreak";
    static constexpr const char* kMemopiGrantItem = "pelmora-popup-MemopiGrantItem";

    // What one shop is: its scene (the party animation's return), the gacha mode of its
    // party, its result popups' node names and the pitch of its sounds.
    struct Shop {
        int sceneType;
        int partyGachaMode;
        const char* resultName;
        const char* setResultName;
        float sePitch;
    };

    // Readers of the named members; the mixin's setters stay the screen's own.
    using PartsBaseObj::getNodeVisible;
    using PartsBaseObj::getObject;

    explicit JewelExchangeLayerBase(Shop shop);
    ~JewelExchangeLayerBase() override;

    void openExchangeResultPopup(bool memopiFollowUp);
    void openExchangeSetResultPopup(bool memopiFollowUp);
    void displayMemopiLimitBreakPopup(const MemopiInfo& info, std::size_t index);
    void displayMemopiGrantItemPopup(const MemopiInfo& info);
    // The popups of the chain, named and filled with their done callback set; null when the
    // layout yields none (or, for the limit break, index names no result).
    MemopiLimitBreakPopup* createMemopiLimitBreakPopup(const MemopiInfo& info, std::size_t index,
                                                       std::function<void(MemopiLimitBreakPopup*)> callback);
    MemopiGrantItemPopup* createMemopiGrantItemPopup(const MemopiInfo& info,
                                                     std::function<void(MemopiGrantItemPopup*)> callback);

    // The parts mixin is not public: the base reaches it here.
    PartsBaseObj* leaveParts() override { return this; }

protected:
    // The lists and the bar after an exchange, and at the end of the memory-piece chain.
    virtual void refreshAfterExchange() = 0;
    // A result popup closed or could not open: the shop may take actions again.
    virtual void exchangeSettled() {}

    void playShopSE(const char* cue) const;
    void addPopup(engine::Node* popup, const char* name);
    // Asks for the exchange state of that event, its reply to this screen.
    void requestTop(std::int64_t eventId);
    // When the error popup of a lost exchange reply closes: the exchange may have been
    // charged, so the player's items (the jewels of the bar) are read again, then askAgain
    // brings the server's state.
    void listenLostExchangeReply(std::function<void()> askAgain);
    // The party animation of a set's princes, when it brought any.
    void openPartyAnimIfAny();

private:
    Shop _shop;
    std::unique_ptr<PaidBalanceReload> _paidReload;
};
