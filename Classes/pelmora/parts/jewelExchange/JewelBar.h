#pragma once
// The jewel strip of the jewel exchange: five slots, one per jewel of the event with the
// player's stock of it, the rest hidden, and the layout's timeline for that number of jewels.
// A tap on a jewel's icon goes to the screen (which opens the jewel's detail).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class JewelBarItem : public PartsBase {
public:
    using Callback = std::function<void(JewelBarItem*)>;
    static JewelBarItem* create() { return engine::createAutoreleased<JewelBarItem>(); }
    const char* getTypeName() const override { return "JewelBarItem"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedJewelIcon(engine::Ref* sender, unsigned int event);
    virtual Callback getCallbackOnJewelIcon() const { return callbackOnJewelIcon; }
    virtual void setCallbackOnJewelIcon(Callback f) { callbackOnJewelIcon = std::move(f); }

    // The count shown is the player's own stock of the item, not the record's.
    void setup(const JewelInfo& jewel);
    std::int64_t getItemId() const { return itemId; }

private:
    std::int64_t itemId = 0;
    std::string description;
    int seq = 0;
    int num = 0;
    Callback callbackOnJewelIcon;
};

class JewelBar : public PartsBase {
public:
    static constexpr int kSlotCount = 5;
    static JewelBar* create() { return engine::createAutoreleased<JewelBar>(); }
    const char* getTypeName() const override { return "JewelBar"; }

    // Jewels past the fifth have no slot.
    void setup(const std::vector<JewelInfo>& jewels);
    void setCallbackOnClickedJewelIcon(const JewelBarItem::Callback& callback);

private:
    JewelBarItem* slot(std::size_t number);
};
