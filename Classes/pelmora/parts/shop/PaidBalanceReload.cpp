/*
 * Reads the account, and on request the item counts, again once an error popup of a watched paying
 * path has closed on the bound screen. listen binds the event, reload sends one or two requests
 * and counts them in _waiting, and a reply and a failure alike lower that count through answered.
 * At zero the screen's status display is refreshed first, then the owner's callback runs.
 */
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigItemView.h"
#include "Classes/pelmora/Config/ConfigUserData.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {
constexpr const char* kAccountPath = "load/data/user/account";

template <class T> engine::RefPtr<T> made() {
    T* request = new T();
    engine::RefPtr<T> held(request);
    // The RefPtr took its own reference, so giving back the one from new leaves it the sole owner.
    request->release();
    request->init();
    return held;
}
} // namespace

PaidBalanceReload::~PaidBalanceReload() {
    // Either pointer is null when its read was never sent.
    replytable::unhook(this, {_account.get(), _items.get()});
}

void PaidBalanceReload::listen(PelmoraCoreLayer* screen, std::vector<std::string> paths, bool withItems,
                               std::function<void()> reloaded) {
    if (screen && screen == _screen) return; // entered again: the listener is there
    _screen = screen;
    _paths = std::move(paths);
    _withItems = withItems;
    _reloaded = std::move(reloaded);
    if (!screen) return;
    auto* listener = engine::EventListenerCustom::create(
        PayingRequests::kErrorClosedEvent, [this](engine::EventCustom* e) {
            auto* closed = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
            if (!closed || closed->layer != _screen) return;
            if (std::find(_paths.begin(), _paths.end(), closed->apiPath) == _paths.end()) return;
            engine::log(engine::LogLevel::Info, "%s: its error popup closed; reading the balances again",
                        closed->apiPath.c_str());
            reload();
        });
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}

void PaidBalanceReload::reload() {
    if (_waiting > 0) return;
    if (!_account) {
        _account = made<ConfigUserData>();
        // Only the rows of the reply change; the other tables stay.
        _account->_isClearTable = false;
        _account->setDelegate(this);
    }
    // Both reads are counted before either is sent, so an answer arriving during the first sendTo
    // would leave 1 and not finish early.
    _waiting = 1;
    if (_withItems) {
        if (!_items) {
            _items = made<ConfigItemView>();
            _items->setDelegate(this);
        }
        ++_waiting;
        _items->sendTo(ConfigItemView::API_PATH, false, false);
    }
    _account->sendTo(kAccountPath, false, false);
}

void PaidBalanceReload::eventConnectionEnd(std::string, engine::Ref*) {
    answered();
}

void PaidBalanceReload::eventConnectionError(std::string apiPath, engine::Ref*) {
    // The balances stay as last known; the next screen that reads them corrects them.
    engine::log(engine::LogLevel::Warn, "PaidBalanceReload: %s was not answered", apiPath.c_str());
    answered();
}

void PaidBalanceReload::answered() {
    // With items, the first answer takes 2 to 1 and returns, and the second goes on. The count is
    // 0 by then, so the callback may call reload again.
    if (_waiting == 0 || --_waiting > 0) return;
    if (_screen) _screen->reloadSetDispData();
    if (_reloaded) _reloaded();
}
