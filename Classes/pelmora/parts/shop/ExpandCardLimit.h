#pragma once
// The card-limit expansion a screen hosts under "ExpandCardLimit": the card-limit-over
// notice, the amount chooser, its confirmation and the purchase ("sales/shop/multi/plus/
// cardmax"), or, once the limit is at its maximum, a warehouse instead. The flow's state is
// the popup that is open on the host, found by its node name.
#include <functional>
#include <string>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"

class ConfigShopPlusCardMax;
namespace engine {
class Event;
class Node;
} // namespace engine

class ExpandCardLimit : public PelmoraCoreLayerModule, private INetworkManager {
public:
    static constexpr const char* kModuleName = "ExpandCardLimit";
    static constexpr int kPopupZOrder = 2147483646;

    // The host's module, created, initialised and stored when there is none yet (with the
    // warehouse module it needs).
    static ExpandCardLimit* installOn(PelmoraCoreLayer* layer);
    // The host's module, or null.
    static ExpandCardLimit* findOn(PelmoraCoreLayer* layer);

    ExpandCardLimit() = default;
    ~ExpandCardLimit() override;
    bool init(PelmoraCoreLayer* layer) override;

    void showCardLimitOverPopup();
    void showExpandCardLimitPopup();
    // True when the back key acted on one of the flow's popups.
    bool keyBackClicked(engine::Event* event);

    void openNotEnoughCoinPopup();
    void openCanNotExpandedCardLimitPopup();
    void openConfirmExpandCardLimitPopup(int coins, int cardLimitAfter);
    void openCardLimitFullAndExpandWarehousePopup();
    void openExpandWarehousePopup();
    void openExpandedCardLimitPopup();

    using ModuleCallback = std::function<void(ExpandCardLimit*)>;
    using Callback = std::function<void()>;
    using SceneCallback = std::function<void(PelmoraSceneType)>;
    virtual ModuleCallback getCallbackConnectionEnd() const { return callbackConnectionEnd; }
    virtual void setCallbackConnectionEnd(ModuleCallback f) { callbackConnectionEnd.swap(f); }
    virtual Callback getCallbackCanceled() const { return callbackCanceled; }
    virtual void setCallbackCanceled(Callback f) { callbackCanceled.swap(f); }
    virtual Callback getCallbackCardLimitExpanded() const { return callbackCardLimitExpanded; }
    virtual void setCallbackCardLimitExpanded(Callback f) { callbackCardLimitExpanded.swap(f); }
    virtual SceneCallback getCallbackChangeScene() const { return callbackChangeScene; }
    virtual void setCallbackChangeScene(SceneCallback f) { callbackChangeScene.swap(f); }

    int _callerType = 0; // 1 for the present box

private:
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionUpdateApplication() override {}
    void eventConnectionReview() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref* request, bool flag) override;

    void changeScene(PelmoraSceneType type);
    void addPopup(engine::Node* popup, const char* name);
    engine::Node* popupOnHost(const char* name) const;

    engine::RefPtr<ConfigShopPlusCardMax> request;
    ModuleCallback callbackConnectionEnd;
    Callback callbackCanceled;
    Callback callbackCardLimitExpanded;
    SceneCallback callbackChangeScene;
};
