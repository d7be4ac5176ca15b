/*
 * Names one movie to the server; request() stores the id before sending, because putBack() takes
 * it from that member and not from an argument.
 */
#include "Classes/pelmora/Config/ConfigPlayMovieRecord.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"

const std::string& ConfigPlayMovieRecord::RequestTag = reqpath::ConfigPlayMovieRecord::RequestTag;

ConfigPlayMovieRecord::~ConfigPlayMovieRecord() = default;

engine::ValueMap ConfigPlayMovieRecord::putBack() {
    return {{"playMovieId", engine::Value(playMovieId)}};
}

bool ConfigPlayMovieRecord::request(int id) {
    playMovieId = id;
    return sendTo(RequestTag, false, false);
}
