#pragma once
// After a paying request's error popup is closed (a refusal the server lets the player close),
// what it spent is read again from the server: the stones and the stamina
// ("load/data/user/account"), and with items the player's item counts
// ("load/data/removeItemInfo"). The paying request itself is
// never sent again. A screen keeps one and names the paying paths it shows the spending of;
// the listener is bound to the screen and goes with it.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigItemView.h"
#include "Classes/pelmora/Config/ConfigUserData.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"

class PelmoraCoreLayer;

class PaidBalanceReload : public INetworkManager {
public:
    PaidBalanceReload() = default;
    ~PaidBalanceReload();
    PaidBalanceReload(const PaidBalanceReload&) = delete;
    PaidBalanceReload& operator=(const PaidBalanceReload&) = delete;

    // Listens on `screen` (not owned) for the closing of a paying error popup of one of `paths`;
    // `withItems` reads the item counts too. `reloaded` runs on the main thread once the reads
    // have answered, after the screen's status display has been read again.
    void listen(PelmoraCoreLayer* screen, std::vector<std::string> paths, bool withItems,
                std::function<void()> reloaded = nullptr);
    // Sends the reads now (a second call while they are on their way sends nothing more).
    void reload();

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}

private:
    void answered();

    PelmoraCoreLayer* _screen = nullptr; // not owned; the listener goes with it
    std::vector<std::string> _paths;
    bool _withItems = false;
    std::function<void()> _reloaded;
    engine::RefPtr<ConfigUserData> _account;
    engine::RefPtr<ConfigItemView> _items;
    int _waiting = 0;
};
