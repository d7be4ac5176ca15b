/*
 * Stores the whole log in requestBody before sending, since putBack hands out that member as the
 * body.
 */
#include "Classes/pelmora/Config/ConfigCardResource.h"

void ConfigCardResource::sendToLogSaveApi(const engine::ValueMap& log) {
    auto it = log.find("logList");
    if (it == log.end() || it->second.getType() != engine::Value::Type::VECTOR ||
        it->second.asValueVector().empty())
        return;
    requestBody = log;
    sendTo("resource/log/save", false, false);
}
