/*
 * Stores the player's choice, then sends it; putBack reads the stored value as text.
 */
#include "Classes/pelmora/Config/ConfigOptionSetting.h"

#include <string>

engine::ValueMap ConfigOptionSetting::putBack() {
    return {{"orbReceivePush", engine::Value(std::to_string(orbReceivePush))}};
}

bool ConfigOptionSetting::request(int flag) {
    orbReceivePush = flag;
    return sendTo(API_ORB_OPTION, false, false);
}
