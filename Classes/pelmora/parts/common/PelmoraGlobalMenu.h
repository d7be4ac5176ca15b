#pragma once
// The row of five buttons at the bottom of most screens: home, princes, quests, gacha
// and shop. It marks the button of the current screen, shows the gacha, quest and shop
// ribbons, and plays the home screen's mode animations with the status bar.
#include <functional>
#include <string>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraGlobalMenu : public PartsBase {
public:
    using SceneCallback = std::function<bool(PelmoraSceneType)>;
    enum AnimationType {
        MEMORY_MODE_OPEN = 0,
        ALL_MODE_OPEN = 1,
        ALL_MODE_CLOSE = 2,
        CUT_IN_OPEN = 3,
        CUT_IN_CLOSE = 4,
    };
    enum ShopRibbonType { SHOP_RIBBON_NONE = 0, SHOP_RIBBON_SALE = 1, SHOP_RIBBON_PACK = 2 };
    static constexpr int kBadgeTag = 1001;
    static constexpr const char* kSettingsKey = "CN_FriendLayerToOtherFavoritePrinceLayer_Key";

    static PelmoraGlobalMenu* create();
    PelmoraGlobalMenu() = default;
    ~PelmoraGlobalMenu() override;
    const char* getTypeName() const override { return "PelmoraGlobalMenu"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    virtual void hideMenu(float delay, float duration);
    virtual void setCallbackFunction(SceneCallback callback);

    void pressedTop(engine::Ref* sender, unsigned int event);
    void pressedPrince(engine::Ref* sender, unsigned int event);
    void pressedQuest(engine::Ref* sender, unsigned int event);
    void pressedGacha(engine::Ref* sender, unsigned int event);
    void pressedShop(engine::Ref* sender, unsigned int event);
    void changeScene(PelmoraSceneType target);

    void setMenuEnable(const std::string& name, bool enable, bool grayOutWhenDisabled);
    void setAllMenuEnable(bool enable, bool grayOutWhenDisabled);
    void setGrayOut(const std::string& name, bool gray);
    engine::Rect getMenuRect(const std::string& name);
    void setBadge(int count, engine::Node* button);

    void setDispData();
    void setShopRibbon();
    void setGachaRibbon();
    void setGachaEventBadge();
    void setQuestRibbon();
    void setShopMonthCardBadge() {}
    bool hasRibbonDispSale();
    bool hasRibbonDispPack();
    int getShopRibbonType();

    void showButtonEffect();
    void showButtonEnableByScene();
    void runAnimation(AnimationType type);
    void setEffectAnimation(AnimationType type);
    static std::string convertEnumToString(AnimationType type);

private:
    SceneCallback m_callback;
    bool m_isShown = false;
    engine::Vec2 m_hiddenPosition;
    engine::Size m_menuSize;
};
