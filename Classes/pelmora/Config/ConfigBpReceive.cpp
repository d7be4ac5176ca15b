/*
 * Sends the level and type stored by setRequestParam, which putBack writes into the request body.
 */
#include "Classes/pelmora/Config/ConfigBpReceive.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"

ConfigBpReceive* ConfigBpReceive::create() {
    return engine::createAutoreleased<ConfigBpReceive>();
}

ConfigBpReceive::~ConfigBpReceive() = default;

std::string ConfigBpReceive::toApiTag() {
    return reqpath::ConfigBp::receiveReward;
}

bool ConfigBpReceive::sendRequest() {
    return sendTo(toApiTag(), false, false);
}

// Call this before sendRequest: putBack reads the two fields when the body is built, not when they
// are set.
void ConfigBpReceive::setRequestParam(int lv, int type) {
    level = lv;
    receiveType = type;
}

engine::ValueMap ConfigBpReceive::putBack() {
    return {{"lv", engine::Value(level)}, {"type", engine::Value(receiveType)}};
}
