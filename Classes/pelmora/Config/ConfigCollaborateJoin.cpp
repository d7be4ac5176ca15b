/*
 * Sends the stored serial and reduces the reply to joinResult. The serial must be set before
 * sending, because putBack reads it.
 */
#include "Classes/pelmora/Config/ConfigCollaborateJoin.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/base/Log.h"

using R = PartsBaseReader;

engine::ValueMap ConfigCollaborateJoin::putBack() {
    return {{"serialCode", engine::Value(sendCollaborateSerial.serialCode)},
            {"campaignCd", engine::Value(sendCollaborateSerial.campaignCd)}};
}

void ConfigCollaborateJoin::setup(const engine::ValueMap& reply) {
    const auto it = reply.find("result");
    if (it == reply.end()) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    // Without a verdict the code counts as refused, never as accepted.
    if (result.find("serialCodeResultStatus") == result.end()) {
        engine::log(engine::LogLevel::Warn, "collaborate/common/join: result without serialCodeResultStatus");
        // 1 is neither 0 (accepted) nor one of the refusals 2 and 3, so it lands among the other
        // refusals.
        joinResult = 1;
        return;
    }
    joinResult = R::getDataInt(result, "serialCodeResultStatus");
}
