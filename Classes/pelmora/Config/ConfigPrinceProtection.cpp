#include "Classes/pelmora/Config/ConfigPrinceProtection.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"

const std::string& ConfigPrinceProtection::RequestTag = reqpath::ConfigPrinceProtection::RequestTag;

ConfigPrinceProtection::ConfigPrinceProtection() {
    // The transport reports to the object itself; it passes each event on to an owner.
    ConfigBase::setDelegate(this);
}

ConfigPrinceProtection* ConfigPrinceProtection::create() {
    auto* request = new ConfigPrinceProtection();
    request->autorelease();
    return request;
}

bool ConfigPrinceProtection::request(std::int64_t id, int state) {
    userCardId = id;
    protectionState = state;
    if (!_held) {
        retain();
        _held = true;
    }
    if (sendTo(RequestTag, false, false)) return true;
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

void ConfigPrinceProtection::eventConnectionStart(std::string apiPath) {
    if (_owner) _owner->eventConnectionStart(apiPath);
}

void ConfigPrinceProtection::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (_owner) _owner->eventConnectionEnd(apiPath, request);
    letGo();
}

void ConfigPrinceProtection::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (_owner) _owner->eventConnectionError(apiPath, request);
    letGo();
}

void ConfigPrinceProtection::eventConnectionReview() {
    if (_owner) _owner->eventConnectionReview();
    letGo();
}

void ConfigPrinceProtection::eventConnectionUpdateApplication() {
    if (_owner) _owner->eventConnectionUpdateApplication();
    letGo();
}

void ConfigPrinceProtection::eventConnectionUpdateResource() {
    if (_owner) _owner->eventConnectionUpdateResource();
    letGo();
}

void ConfigPrinceProtection::eventConnectionUpdateMaster(bool flag) {
    if (_owner) _owner->eventConnectionUpdateMaster(flag);
    letGo();
}

void ConfigPrinceProtection::eventConnectionMaintenance(engine::ValueMap map) {
    if (_owner) _owner->eventConnectionMaintenance(std::move(map));
    letGo();
}

void ConfigPrinceProtection::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (_owner) _owner->eventConnectionRetryNotify(request, retry);
}
