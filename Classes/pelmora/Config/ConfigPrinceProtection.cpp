/*
 * Sends one card's protection state and undoes the local row when the send does not take effect. A
 * request stores the id, the new state and the state before it, then takes a reference on itself.
 * The transport's events arrive at the private handlers. A failing outcome first goes through
 * restore, then to the owner if there is one, and letGo comes last.
 */
#include "Classes/pelmora/Config/ConfigPrinceProtection.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "engine/base/Log.h"

const std::string& ConfigPrinceProtection::RequestTag = reqpath::ConfigPrinceProtection::RequestTag;

// The qualified call matters: this class overrides setDelegate to fill _owner, so an unqualified
// call would make the object its own owner and each event would call itself without end.
ConfigPrinceProtection::ConfigPrinceProtection() {
    // The transport reports to the object itself; it passes each event on to an owner.
    ConfigBase::setDelegate(this);
}

ConfigPrinceProtection* ConfigPrinceProtection::create() {
    auto* request = new ConfigPrinceProtection();
    request->autorelease();
    return request;
}

// With no row for the id, the new state also serves as the previous one.
bool ConfigPrinceProtection::request(std::int64_t id, int state) {
    // Callers write the row after the send: it still holds the state before the tap.
    return request(id, state,
                   TUserCardDao::isById(id) ? static_cast<int>(TUserCardDao::selectById(id).protectionExists)
                                            : state);
}

bool ConfigPrinceProtection::request(std::int64_t id, int state, int previous) {
    userCardId = id;
    protectionState = state;
    previousState = previous;
    // The flag allows one extra reference at a time, so a second request while one is out does not
    // retain again.
    if (!_held) {
        retain();
        _held = true;
    }
    if (sendTo(RequestTag, false, false)) return true;
    // A send that did not start gives the reference back here, and the row is left as it is.
    letGo();
    return false;
}

engine::ValueMap ConfigPrinceProtection::putBack() {
    return {{"userCardId", engine::Value(std::to_string(userCardId))},
            {"protectionState", engine::Value(protectionState)}};
}

void ConfigPrinceProtection::letGo() {
    if (!_held) return;
    _held = false;
    release(); // the transport holds its own reference while it reports
}

// Example: the row held 0 and 1 was sent. On failure a row still at 1 goes back to 0; a row
// already at 0 differs from the 1 sent and is left alone.
void ConfigPrinceProtection::restore() {
    if (!TUserCardDao::isById(userCardId)) return;
    TUserCard card = TUserCardDao::selectById(userCardId);
    // A later tap has written its own state: that one is the player's.
    if (card.protectionExists != protectionState) return;
    engine::log(engine::LogLevel::Warn, "ConfigPrinceProtection: lock of %lld not taken; back to %d",
                static_cast<long long>(userCardId), previousState);
    card.protectionExists = static_cast<CardProtectionExists>(previousState);
    TUserCardDao::updateEntity(card);
}

void ConfigPrinceProtection::eventConnectionStart(std::string apiPath) {
    if (_owner) _owner->eventConnectionStart(apiPath);
}

void ConfigPrinceProtection::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // The row is put back before the owner is told, so an owner that reads it in its handler sees
    // the restored state.
    if (getResultCode() != 0) restore();
    if (_owner) _owner->eventConnectionEnd(apiPath, request);
    letGo();
}

void ConfigPrinceProtection::eventConnectionError(std::string apiPath, engine::Ref* request) {
    restore();
    if (_owner) _owner->eventConnectionError(apiPath, request);
    letGo();
}

void ConfigPrinceProtection::eventConnectionReview() {
    restore();
    if (_owner) _owner->eventConnectionReview();
    letGo();
}

void ConfigPrinceProtection::eventConnectionUpdateApplication() {
    restore();
    if (_owner) _owner->eventConnectionUpdateApplication();
    letGo();
}

void ConfigPrinceProtection::eventConnectionUpdateResource() {
    restore();
    if (_owner) _owner->eventConnectionUpdateResource();
    letGo();
}

void ConfigPrinceProtection::eventConnectionUpdateMaster(bool flag) {
    restore();
    if (_owner) _owner->eventConnectionUpdateMaster(flag);
    letGo();
}

void ConfigPrinceProtection::eventConnectionMaintenance(const engine::ValueMap& map) {
    restore();
    if (_owner) _owner->eventConnectionMaintenance(map);
    letGo();
}

// A retry notice does not settle the send, so neither the row nor the held reference is touched.
void ConfigPrinceProtection::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (_owner) _owner->eventConnectionRetryNotify(request, retry);
}
