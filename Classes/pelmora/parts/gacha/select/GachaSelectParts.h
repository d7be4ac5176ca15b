#pragma once
// The moving pieces of the choice gacha: the crystal buttons of the candidates, the big
// crystal that shows the chosen prince and the ring. Each only runs the timelines its
// layout holds; the screen orders them.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Touch;
class Event;
} // namespace engine

// One candidate: its picture in the crystal and a four-cornered touch area.
class GachaSelectButton : public PartsBase {
public:
    enum ButtonStatus : int { STATUS_IDLE = 0, STATUS_OPENING = 1, STATUS_OPEN = 2 };

    static GachaSelectButton* create();
    ~GachaSelectButton() override;
    const char* getTypeName() const override { return "GachaSelectButton"; }
    void onEnter() override;

    virtual std::int64_t getCardId() const { return _cardId; }
    virtual void setCardId(std::int64_t cardId) { _cardId = cardId; }
    virtual int getSeqNo() const { return _seqNo; }
    virtual void setSeqNo(int seqNo) { _seqNo = seqNo; }
    virtual int getButtonStatus() const { return _buttonStatus; }

    void setCallbackPrinceButton(std::function<void()> callback) {
        _callbackPrinceButton = std::move(callback);
    }
    void setupPrinceImage();
    void runStartAnimation();
    void runClickedAnimation();
    void runUnfocusedAnimation();
    // "normal", "gold" (rarity 4) or "rainbow" (5 to 7) for the button's card.
    std::string decideAnimationRarity() const;
    // The turn of a → b → c: positive counter-clockwise.
    static float calcCrossProduct(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);
    // Inside the quadrilateral top → left → bottom → right (edges included), either winding.
    static bool isInsideArea(const engine::Vec2& top, const engine::Vec2& left, const engine::Vec2& bottom,
                             const engine::Vec2& right, const engine::Vec2& point);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

private:
    void onTimelineDone(const char* name);
    void runRarityTimeline(const std::string& part);

    std::function<void()> _callbackPrinceButton;
    std::int64_t _cardId = 0;
    int _seqNo = 0;
    int _buttonStatus = STATUS_IDLE;
};

// The large crystal: the chosen prince's full picture and a rarity timeline.
class GachaSelectBigCrystal : public PartsBase {
public:
    enum CrystalEffectRarity : int { CRYSTAL_NORMAL = 0, CRYSTAL_GOLD = 1, CRYSTAL_RAINBOW = 2 };

    static GachaSelectBigCrystal* create();
    ~GachaSelectBigCrystal() override;
    const char* getTypeName() const override { return "GachaSelectBigCrystal"; }

    void setupPrinceImage(std::int64_t cardId);
    void runAnimation(int crystalRarity);
    void runStartAnimation();
    // The crystal kind of a card rarity: 2 above 4, 1 for 4, else 0.
    static int crystalRarityOf(int cardRarity);
};

// The ring effect: a waiting timeline and a ring timeline by kind.
class GachaSelectRingAnim : public CoreCCBNode {
public:
    enum SelectRingEffectRarity : int { RING_NORMAL = 0, RING_RAINBOW = 1 };

    static GachaSelectRingAnim* create();
    ~GachaSelectRingAnim() override;
    const char* getTypeName() const override { return "GachaSelectRingAnim"; }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;

    void runWaitAnimation();
    void runRingAnimation(int ringRarity);
    void callbackSE(engine::Node* caller);

private:
    void runTimeline(const char* name);
};
