#pragma once
// Items a layout of the shop top can place in a scrolled list: a menu button with its sale
// and beginner marks, and a banner. A drag over the button scrolls the list instead of
// clicking: the click runs only when the touch stayed within a few points of where it began.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/math/Geometry.h"

class MBanner;
namespace engine {
class Event;
class Touch;
} // namespace engine

struct ShopTopButtonItemInfo {
    std::string iconImagePath;
    std::string saleIconImagePath;
    std::string title;
    std::string beginnerIconLayout;
    std::string remainTimeText;
    bool hideSaleIcon = false;
    bool isBeginner = false;
};

class ShopTopListItem : public PartsBase {
public:
    // A touch that moves further than this on either axis is a drag.
    static constexpr float kDragSlop = 6.0f;
    using Callback = std::function<void()>;

    ~ShopTopListItem() override;
    void onEnter() override;
    void onExit() override;
    void setCallbackOnClick(Callback callback) { _onClick = std::move(callback); }

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    bool isMoved() const { return _moved; }

protected:
    explicit ShopTopListItem(const char* buttonMember) : _buttonMember(buttonMember) {}
    // The button's selector: the click unless the touch was a drag.
    void clicked();
    // The texture of the member when the cache can load the image; the member hidden when empty.
    void showImage(const char* member, const std::string& path);

private:
    void removeListener();

    const char* _buttonMember;
    Callback _onClick;
    bool _moved = false;
    engine::Vec2 _touchStart;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};

class ShopTopMenuButtonItem : public ShopTopListItem {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopTopMenuButtonItem";
    static ShopTopMenuButtonItem* create();
    static ShopTopMenuButtonItem* createNode();
    ShopTopMenuButtonItem() : ShopTopListItem("_menuBtn") {}
    const char* getTypeName() const override { return "ShopTopMenuButtonItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void dispButtonItem(const ShopTopButtonItemInfo& info);

private:
    void onClickedMenuBtn(engine::Ref*, unsigned int) { clicked(); }
};

class ShopTopBannerItem : public ShopTopListItem {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopTopBannerItem";
    static ShopTopBannerItem* create();
    static ShopTopBannerItem* createNode();
    ShopTopBannerItem() : ShopTopListItem("_bannerBtn") {}
    const char* getTypeName() const override { return "ShopTopBannerItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void dispButtonItem(const MBanner& banner);

private:
    void onClickedBannerBtn(engine::Ref*, unsigned int) { clicked(); }
};
