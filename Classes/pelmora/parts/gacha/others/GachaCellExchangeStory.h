#pragma once
// One entry of the gacha exchange lists: the offer, its price in an exchange item, the
// exchanges left, the end date, and for a closed entry what opens it. Its button hands the
// cell to the screen.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class GachaCellExchangeStory : public PartsBase {
public:
    using ExchangeCallback = std::function<void(GachaCellExchangeStory*)>;
    static constexpr const char* kStoryLayout = "ccbi/parts/gacha/others/GachaCellExchangeStory";
    static constexpr const char* kItemLayout = "ccbi/parts/gacha/others/GachaCellExchangeItem";

    static GachaCellExchangeStory* create();
    ~GachaCellExchangeStory() override;
    const char* getTypeName() const override { return "GachaCellExchangeStory"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual ExchangeCallback getCallbackOnExchange() const { return _callbackOnExchange; }
    virtual void setCallbackOnExchange(ExchangeCallback cb) { _callbackOnExchange = std::move(cb); }

    // `open`: the entry can be exchanged now.
    void setDispData(const engine::ValueMap& entry, bool open);

private:
    void showEndDate(const engine::ValueMap& entry);

    ExchangeCallback _callbackOnExchange;
};
