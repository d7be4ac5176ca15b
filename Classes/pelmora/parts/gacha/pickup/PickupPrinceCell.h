#pragma once
// One candidate prince of the pickup pickers: picture, attribute, stars, names, voice actor,
// leader and battle skill, with its chosen and greyed-out marks. Info and voice call back.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class TableView;
class TableViewCell;
} // namespace engine

class PickupPrinceCell : public PartsBase {
public:
    using Callback = std::function<void(std::int64_t)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/PickupCustom/PickupPrinceCell";

    static constexpr int kCellTag = 100;

    static PickupPrinceCell* create();
    // A row of a candidate list: the table's reusable cell, or a new one holding a candidate
    // at x (tag kCellTag) whose buttons call back.
    static engine::TableViewCell* rowOf(engine::TableView* table, float x, Callback info, Callback voice);
    // The candidate of such a row; null for another cell.
    static PickupPrinceCell* inRow(engine::TableViewCell* cell);
    ~PickupPrinceCell() override;
    const char* getTypeName() const override { return "PickupPrinceCell"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual Callback getCallbackOnInfo() const { return _callbackOnInfo; }
    virtual void setCallbackOnInfo(Callback cb) { _callbackOnInfo = std::move(cb); }
    virtual Callback getCallbackOnVoice() const { return _callbackOnVoice; }
    virtual void setCallbackOnVoice(Callback cb) { _callbackOnVoice = std::move(cb); }

    void setDispData(const std::int64_t& cardId, const bool& grayOut, const bool& selected);
    std::int64_t getCardId() const { return _cardId; }

private:
    std::int64_t _cardId = 0;
    Callback _callbackOnInfo;
    Callback _callbackOnVoice;
};
