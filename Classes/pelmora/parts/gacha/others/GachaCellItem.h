#pragma once
// One row of what a gacha gave: a prince, a style, a memory piece, an item, gold, gacha
// points, free coins or a ring exchange summary. It only displays; its buttons call back.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

// What one ring exchange gave, for the result list.
struct RingExchangeMultiDto {
    std::int64_t objectId = 0;
    unsigned int objectType = 1; // a game object type: 1 card, 2 item, 15 style, 26 clothes group
    int countPerResult = 0;
    int resultCount = 0;
};

class GachaCellItem : public PartsBase {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellItem";

    static GachaCellItem* create();
    ~GachaCellItem() override;
    const char* getTypeName() const override { return "GachaCellItem"; }
    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual Callback getCallbackOnVoice() const { return _callbackOnVoice; }
    virtual void setCallbackOnVoice(Callback cb) { _callbackOnVoice = std::move(cb); }
    virtual Callback getCallbackOnInfo() const { return _callbackOnInfo; }
    virtual void setCallbackOnInfo(Callback cb) { _callbackOnInfo = std::move(cb); }
    virtual Callback getCallbackOnSkillDetail() const { return _callbackOnSkillDetail; }
    virtual void setCallbackOnSkillDetail(Callback cb) { _callbackOnSkillDetail = std::move(cb); }
    virtual Callback getCallbackOnClickedIcon() const { return _callbackOnClickedIcon; }
    virtual void setCallbackOnClickedIcon(Callback cb) { _callbackOnClickedIcon = std::move(cb); }

    void setDispDataCard(const engine::ValueMap& data);
    void setDispDataStyle(const engine::ValueMap& data);
    void setDispDataMemory(const engine::ValueMap& data, bool drawn);
    void setDispDataItem(const engine::ValueMap& data);
    void setDispDataGold(const engine::ValueMap& data);
    void setDispDataGachaPoint(const engine::ValueMap& data);
    void setDispDataFreeCoin(const engine::ValueMap& data);
    void setDispDataRingMultiple(const RingExchangeMultiDto& dto);

private:
    void showItemLike();
    void setFixedItem(const engine::ValueMap& data, const char* name, const char* format, const char* image);
    void showVoiceActor(std::int64_t cardId, bool showNode);

    engine::ValueMap _valueMap;
    Callback _callbackOnVoice;
    Callback _callbackOnInfo;
    Callback _callbackOnSkillDetail;
    Callback _callbackOnClickedIcon;
};
