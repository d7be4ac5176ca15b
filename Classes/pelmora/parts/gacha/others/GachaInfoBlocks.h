#pragma once
// One entry of what a gacha or the ring exchange offers, shown large in a list cell: a
// prince, a prince style or a memory piece. The blocks only display; each button hands the
// block to its callback. Their buttons sit inside a scrolling list: one touch listener
// drives both, and a tap after the finger moved more than 10 points is no tap.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Event;
class Sprite;
class TableView;
class Touch;
} // namespace engine
class TUserMemoryPiece;

class GachaInfoBlock : public PartsBase {
public:
    static constexpr float kTapSlopSquared = 100.0f;

    void onEnter() override;
    virtual engine::TableView* getTableView() const { return _tableView; }
    virtual void setTableView(engine::TableView* table) { _tableView = table; }

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    bool isTouchMoved() const { return _isTouchMoved; }
    // The card picture of `pictureId` in the sprite, clipped by the layout's "node_mask" at
    // "node_prince_img"; a picture that does not load leaves both as they are.
    void setCardImg(engine::Sprite* sprite, std::int64_t pictureId);

protected:
    struct Forwarded {
        const char* name;
        bool keepsListenerWhileDisabled; // its own listeners go only when it is enabled
        bool forwardedOnlyWhileEnabled;  // a touch reaches it only while it is enabled
    };
    // The buttons the listener drives, in order; the first carries the listener.
    virtual std::vector<Forwarded> forwardedButtons() const = 0;
    // A tap of a button control: released inside or outside it.
    static bool isTap(engine::Ref* sender, unsigned int event);

    engine::Vec2 _touchBeganPoint;
    bool _isTouchMoved = false;

private:
    // The block's buttons that take a forwarded touch now; `listeners`: those whose own
    // listeners go when the block enters.
    template <class F> void eachButton(F f, bool listeners = false);
    engine::TableView* _tableView = nullptr; // not owned
};

class GachaPrinceInfo : public GachaInfoBlock {
public:
    using Callback = std::function<void(GachaPrinceInfo*)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaPrinceInfo2";
    static constexpr const char* kRingLayout = "ccbi/parts/gacha/others/GachaRingPrinceInfo";

    static GachaPrinceInfo* create();
    ~GachaPrinceInfo() override;
    const char* getTypeName() const override { return "GachaPrinceInfo"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual const engine::ValueMap& getValueMap() const { return _valueMap; }
    virtual Callback getCallbackOnVoice() const { return _callbackOnVoice; }
    virtual void setCallbackOnVoice(Callback cb) { _callbackOnVoice = std::move(cb); }
    virtual Callback getCallbackOnPrologue() const { return _callbackOnPrologue; }
    virtual void setCallbackOnPrologue(Callback cb) { _callbackOnPrologue = std::move(cb); }
    virtual Callback getCallbackOnRelease() const { return _callbackOnRelease; }
    virtual void setCallbackOnRelease(Callback cb) { _callbackOnRelease = std::move(cb); }
    virtual Callback getCallbackOnSkillDetail() const { return _callbackOnSkillDetail; }
    virtual void setCallbackOnSkillDetail(Callback cb) { _callbackOnSkillDetail = std::move(cb); }
    virtual Callback getCallbackOnInfo() const { return _callbackOnInfo; }
    virtual void setCallbackOnInfo(Callback cb) { _callbackOnInfo = std::move(cb); }

    void setDispData(const engine::ValueMap& data, bool isRingExchange);
    void setEndDate(const std::string& date);
    void setVisibleEndDate(bool visible);
    std::string trimString(engine::Label* label, const std::string& text);

protected:
    std::vector<Forwarded> forwardedButtons() const override;

private:
    void showSkill(const engine::ValueMap& data, int division, const char* nameMember,
                   const char* detailMember);

    engine::ValueMap _valueMap;
    Callback _callbackOnVoice;
    Callback _callbackOnPrologue;
    Callback _callbackOnRelease;
    Callback _callbackOnSkillDetail;
    Callback _callbackOnInfo;
};

class GachaStyleInfo : public GachaInfoBlock {
public:
    using Callback = std::function<void(GachaStyleInfo*)>;
    static constexpr const char* kRingLayout = "ccbi/parts/gacha/others/GachaRingStyleInfo";

    static GachaStyleInfo* create();
    ~GachaStyleInfo() override;
    const char* getTypeName() const override { return "GachaStyleInfo"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual const engine::ValueMap& getValueMap() const { return _valueMap; }
    virtual Callback getCallbackOnVoice() const { return _callbackOnVoice; }
    virtual void setCallbackOnVoice(Callback cb) { _callbackOnVoice = std::move(cb); }
    virtual Callback getCallbackOnRelease() const { return _callbackOnRelease; }
    virtual void setCallbackOnRelease(Callback cb) { _callbackOnRelease = std::move(cb); }

    void setDispData(const engine::ValueMap& data, bool isRingExchange);
    void setEndDate(const std::string& date);
    void setVisibleEndDate(bool visible);

protected:
    std::vector<Forwarded> forwardedButtons() const override;

private:
    engine::ValueMap _valueMap;
    Callback _callbackOnVoice;
    Callback _callbackOnRelease;
};

class GachaMemoryInfo : public GachaInfoBlock {
public:
    using Callback = std::function<void(GachaMemoryInfo*)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaMemoryInfo";

    static GachaMemoryInfo* create();
    ~GachaMemoryInfo() override;
    const char* getTypeName() const override { return "GachaMemoryInfo"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // A memory piece as a gacha offers it, at its full limit break.
    void setDispData(const engine::ValueMap& data);
    // A memory piece the player owns.
    void setDispData(const TUserMemoryPiece& piece);
    void setDispData(std::int64_t userMemoryPieceId);
    // The back key presses "btn_close".
    void keyBackClicked();

    Callback callbackOnDetail;
    Callback callbackOnSkillDetail;

protected:
    std::vector<Forwarded> forwardedButtons() const override;

private:
    void showPicture(std::int64_t memoryPieceId, int rarity);

    std::int64_t _userMemoryPieceId = 0;
};
