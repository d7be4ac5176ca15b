#pragma once
// What a screen embeds to offer the prince warehouse: it opens the box list and the popups
// that follow from it on the host screen, one at a time, sends the two box requests and
// tells the host what the player chose. The boxes themselves are the warehouse table's rows.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/TUserCardWarehouse.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/zelklib/network/INetworkManager.h"

namespace engine {
class Event;
class Node;
} // namespace engine

class PrinceWarehouseModule : public PelmoraCoreLayerModule, private INetworkManager {
public:
    static constexpr const char* kModuleName = "PrinceWarehouseModule";

    // The host's module under kModuleName, created and initialised when there is none yet.
    static PrinceWarehouseModule* installOn(PelmoraCoreLayer* layer);
    // The host's module, or null when it has none (or another class under the name).
    static PrinceWarehouseModule* findOn(PelmoraCoreLayer* layer);

    PrinceWarehouseModule() = default;
    ~PrinceWarehouseModule() override;
    bool init(PelmoraCoreLayer* layer) override { return PelmoraCoreLayerModule::init(layer); }

private:
    // The request face, reached through networkDelegate().
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& reply) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool flag) override;

public:
    // The box list in a mode of PrinceWarehouseItem::DispType; currentIndex is the box the
    // host shows, -1 for the card box.
    void openWarehousePopup(PrinceWarehouseItem::DispType dispType, int currentIndex);
    // The name editor for the box at that position; OK sends the typed name.
    void openNameEditPopup(int boxIndex);
    // The module's message popups, each on the host under its node name.
    void openNameEmptyPopup();
    void openNoEmptySpacePopup(int currentIndex);
    void openNotEnoughCoinPopup(std::function<void()> onDecline);
    // The purchase confirmation; either callback may be empty.
    void openExpandPopup(std::function<void()> onCancel, std::function<void()> onNotEnoughCoinDecline);
    void openExpandResultPopup1st();
    void openExpandResultPopup2nd();
    void openExpandResultPresentGetPopup1st();
    void openExpandResultPresentGetPopup2nd();
    // Buys one more box; renames a box (an unchanged name is sent too).
    void requestExpand();
    void requestRename(int houseId, const std::string& name);
    // The box at a 0-based position among the boxes by house id; the null row outside them.
    TUserCardWarehouse getTUserCardWarehouseByIndex(int boxIndex) const;
    // True when the back key acted on one of the module's popups; the host stops there.
    bool keyBackClicked(engine::Event* event);

    using Callback = std::function<void()>;
    using IndexCallback = std::function<void(int)>;
    using CheckCallback = std::function<bool(int)>;
    virtual Callback getCallbackWarehouseExpanded() const { return _callbackWarehouseExpanded; }
    virtual void setCallbackWarehouseExpanded(Callback f) { _callbackWarehouseExpanded = std::move(f); }
    virtual Callback getCallbackWarehouseRenamed() const { return _callbackWarehouseRenamed; }
    virtual void setCallbackWarehouseRenamed(Callback f) { _callbackWarehouseRenamed = std::move(f); }
    virtual CheckCallback getCallbackRequestCheckCapacity() const { return _callbackRequestCheckCapacity; }
    virtual void setCallbackRequestCheckCapacity(CheckCallback f) {
        _callbackRequestCheckCapacity = std::move(f);
    }
    virtual IndexCallback getCallbackWarehouseReplace() const { return _callbackWarehouseReplace; }
    virtual void setCallbackWarehouseReplace(IndexCallback f) { _callbackWarehouseReplace = std::move(f); }
    virtual Callback getCallbackWarehouseTakeOut() const { return _callbackWarehouseTakeOut; }
    virtual void setCallbackWarehouseTakeOut(Callback f) { _callbackWarehouseTakeOut = std::move(f); }
    virtual IndexCallback getCallbackWarehouseGetPresent() const { return _callbackWarehouseGetPresent; }
    virtual void setCallbackWarehouseGetPresent(IndexCallback f) {
        _callbackWarehouseGetPresent = std::move(f);
    }
    virtual Callback getCallbackWarehouseReload() const { return _callbackWarehouseReload; }
    virtual void setCallbackWarehouseReload(Callback f) { _callbackWarehouseReload = std::move(f); }
    virtual IndexCallback getCallbackWarehouseScrollPage() const { return _callbackWarehouseScrollPage; }
    virtual void setCallbackWarehouseScrollPage(IndexCallback f) {
        _callbackWarehouseScrollPage = std::move(f);
    }

    // The request face: replies of the box requests are the module's, the rest the host's.
    INetworkManager* networkDelegate() { return this; }

    int _dispType = 0; // the box list's last mode; a host may set it before a purchase

private:
    engine::Node* popupOnHost(const char* name) const;
    struct PopupButton {
        std::string label;
        const char* cue;
        std::function<void()> atOnce;     // before the popup starts closing
        std::function<void()> afterClose; // once it has closed and left the host
        bool closes = true;
    };
    void openMessagePopup(const char* name, const std::string& title, const std::string& message,
                          std::vector<PopupButton> buttons);

    Callback _callbackWarehouseExpanded;
    Callback _callbackWarehouseRenamed;
    CheckCallback _callbackRequestCheckCapacity;
    IndexCallback _callbackWarehouseReplace;
    Callback _callbackWarehouseTakeOut;
    IndexCallback _callbackWarehouseGetPresent;
    Callback _callbackWarehouseReload;
    IndexCallback _callbackWarehouseScrollPage;

    // Replies, one member per request path.
    void warehouseRenameReply();
    void warehouseExpandReply();
};
