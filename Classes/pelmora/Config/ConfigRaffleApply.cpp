/*
 * Sends one of two raffle applications and writes the state that comes back to the status store.
 * Both share putBack and setup; only the path decides whether the body carries the message.
 */
#include "Classes/pelmora/Config/ConfigRaffleApply.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatus.h"
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatusDao.h"

bool ConfigRaffleApply::apply() {
    return sendTo(reqpath::ConfigRaffleApply::apply, false, false);
}

// The message has to be set before this call, since putBack reads it from the field.
bool ConfigRaffleApply::applyDoubleChance() {
    return sendTo(reqpath::ConfigRaffleApply::doubleChance, false, false);
}

engine::ValueMap ConfigRaffleApply::putBack() {
    // The plain application names nothing: the server knows which box part is open.
    if (m_apiPath != reqpath::ConfigRaffleApply::doubleChance) return {};
    return {{"message", engine::Value(message)}};
}

void ConfigRaffleApply::setup(const engine::ValueMap& reply) {
    const auto it = reply.find("result");
    // Without a "result" map nothing is stored, so a blank status cannot replace the player's row.
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) return;
    TUserRaffleBoxPartStatus status;
    status.setup(it->second.asValueMap());
    TUserRaffleBoxPartStatusDao::updateEntity(status);
}
