/*
 * Declares the cell and the state that links its three stages: filling it, opening a popup and
 * confirming the draw. setDispData fills the entry maps, prices and points; openDraw turns them
 * into a draw kind; touchUpRightBtn reads that kind to pick the entry to send. Filling has to come
 * before the first tap, because the later stages work from these stored values alone.
 */
#pragma once
// The banner cell of the friend-point gacha: draws paid with friend points, a free draw or
// a ticket; it opens its confirmations and hands a confirmed draw to its screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/gacha/GachaCellNode.h"

class GachaPopupBase;
class MBanner;

class GachaFriendNormal : public GachaCellNode {
public:
    // The right button's handler switches on these values, so a new kind also needs a case there
    // or confirming it does nothing.
    enum DrawKind : unsigned int {
        kDrawSingle = 0,
        kDrawMulti = 1,
        kDrawShort = 3,
        kDrawFree = 4,
        kDrawTicket = 5
    };
    using DrawCallback = std::function<void(engine::ValueMap&, GachaFriendNormal*)>;
    using BannerCallback = std::function<void(GachaFriendNormal*, const MBanner&)>;
    using NodeInfoCallback = std::function<void(int)>;
    using CardLimitCallback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/friend/GachaFriendNormal";

    static GachaFriendNormal* create();
    ~GachaFriendNormal() override;
    const char* getTypeName() const override { return "GachaFriendNormal"; }

    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void restartAnimation() override;
    virtual void touchUpRightBtn(GachaPopupBase* popup);
    virtual std::int64_t getGachaId() const { return _gachaId; }
    virtual void setGachaId(std::int64_t id) { _gachaId = id; }
    virtual DrawCallback getCbGacha() const { return _cbGacha; }
    virtual void setCbGacha(DrawCallback cb) { _cbGacha = std::move(cb); }
    virtual BannerCallback getCallbackOnBanner() const { return _callbackOnBanner; }
    virtual void setCallbackOnBanner(BannerCallback cb) { _callbackOnBanner = std::move(cb); }
    virtual int getHeaderInfoId() const { return _headerInfoId; }
    virtual void setHeaderInfoId(int id) { _headerInfoId = id; }
    virtual NodeInfoCallback getNodeInfoCallback() const { return _nodeInfoCallback; }
    virtual void setNodeInfoCallback(NodeInfoCallback cb) { _nodeInfoCallback = std::move(cb); }
    virtual CardLimitCallback getUserCardLimitOverCallBack() const { return _cardLimitCallback; }
    virtual void setUserCardLimitOverCallBack(CardLimitCallback cb) { _cardLimitCallback = std::move(cb); }

    void setDispData(const engine::ValueVector& entries);
    void setEnableBtn(bool enable);
    void setBannerTimer();
    void changeBannerImg();
    // Returns a mutable reference into the cell, so writes alter the stored entry, and a later
    // fill can make a different map the active one.
    engine::ValueMap& getActiveGachaData();

private:
    void openDraw(bool multi);
    void handOver(const engine::ValueMap& entry, int animMode);

    // Describes the popup opened last and is not reset when it closes.
    unsigned int _drawKind = 0;
    bool _isRotating = false;
    // In all four maps, having no entry is itself meaningful: it decides which buttons show and
    // which draw a tap opens.
    engine::ValueMap _ticketData;
    engine::ValueMap _singleData;
    engine::ValueMap _freeData;
    engine::ValueMap _multiData;
    std::vector<std::string> _bannerImages;
    // Must stay below the size of _bannerImages, which it indexes without a range check.
    int _bannerIndex = 0;
    // Count and total price are computed only when neither a free nor a ticket entry is present; a
    // count of 0 makes openDraw show the shortage notice.
    int _multiCount = 0;
    int _multiPrice = 0;
    // A snapshot taken when the cell is filled. Price checks and popup texts use it, so after
    // points are spent the cell must be filled again to show the new balance.
    int _ownFriendPoint = 0;
    std::int64_t _gachaId = 0;
    DrawCallback _cbGacha;
    BannerCallback _callbackOnBanner;
    int _headerInfoId = 0;
    NodeInfoCallback _nodeInfoCallback;
    CardLimitCallback _cardLimitCallback;
    bool _isDrawHandedOver = false; // the open popup's draw went to the screen
};
