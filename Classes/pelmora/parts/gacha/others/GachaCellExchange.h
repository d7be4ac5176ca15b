#pragma once
// The ring-exchange cell: the price of one entry in rings; its button leads through the
// shortage notice, or the amount chooser and a confirmation, to the screen's callback.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class RingExchangePopup;

class GachaCellExchange : public PartsBase {
public:
    // {"objectExchangeId", "count"} of a confirmed exchange and the cell.
    using ExchangeCallback = std::function<void(engine::ValueMap&, GachaCellExchange*)>;
    using BeforeCheck = std::function<bool()>;

    static GachaCellExchange* create();
    ~GachaCellExchange() override;
    const char* getTypeName() const override { return "GachaCellExchange"; }
    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual ExchangeCallback getCbGacha() const { return _cbGacha; }
    virtual void setCbGacha(ExchangeCallback cb) { _cbGacha = std::move(cb); }
    virtual BeforeCheck getCbBeforeCheck() const { return _cbBeforeCheck; }
    virtual void setCbBeforeCheck(BeforeCheck cb) { _cbBeforeCheck = std::move(cb); }

    void setDispData(const engine::ValueMap& entry, bool enabled);
    int ownedCount() const;

private:
    void openChooser(int required, int owned);
    void confirm(RingExchangePopup* chooser, int required);

    engine::ValueMap _valueMap;
    ExchangeCallback _cbGacha;
    BeforeCheck _cbBeforeCheck;
};
