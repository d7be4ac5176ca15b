/*
 * Sends the held request's two ids, so setSendIncentiveRequest has to run before the send; until
 * then both are 0.
 */
#include "Classes/pelmora/Config/ConfigIncentiveRecieve.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"

const std::string& ConfigIncentiveRecieve::API_PATH = reqpath::ConfigIncentiveRecieve::recieve;

ConfigIncentiveRecieve::~ConfigIncentiveRecieve() = default;

engine::ValueMap ConfigIncentiveRecieve::putBack() {
    return {{"incentiveId", engine::Value(request.incentiveId)},
            {"incentiveSeq", engine::Value(request.incentiveSeq)}};
}
