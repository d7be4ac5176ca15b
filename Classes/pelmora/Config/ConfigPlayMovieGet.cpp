/*
 * Keeps one shared record of an event movie, filled from a server reply through setup() or
 * directly from a map through setupData(). A reply with a non-zero result code leaves the record
 * as it was, and a successful one without a result puts it back to the no-movie state.
 */
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

const std::string& ConfigPlayMovieGet::RequestTag = reqpath::ConfigPlayMovieGet::RequestTag;

namespace {
ConfigPlayMovieGet* s_instance = nullptr;
}

ConfigPlayMovieGet* ConfigPlayMovieGet::getInstance() {
    if (!s_instance) s_instance = new ConfigPlayMovieGet();
    return s_instance;
}

void ConfigPlayMovieGet::destroyInstance() {
    // The pointer is cleared after the release, so the next getInstance() builds a new object
    // instead of handing out the released one.
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigPlayMovieGet::~ConfigPlayMovieGet() = default;

void ConfigPlayMovieGet::reset() {
    playMovieId = 0;
    movieFileName.clear();
    // isNeedPlay() is true only for status 0, so -1 keeps an empty record from asking for
    // playback.
    playMovieStatus = -1;
    actionUrl.clear();
    actionParam.clear();
    canSkipMovie = true;
}

void ConfigPlayMovieGet::setupData(const engine::ValueMap& map) {
    playMovieId = PartsBaseReader::getDataInt(map, "playMovieId");
    movieFileName = PartsBaseReader::getDataStr(map, "movieFileName");
    playMovieStatus = PartsBaseReader::getDataInt(map, "playMovieStatus");
    actionUrl = PartsBaseReader::getDataStr(map, "actionUrl");
    actionParam = PartsBaseReader::getDataStr(map, "actionParam");
    canSkipMovie = PartsBaseReader::getDataBool(map, "enableSkipFlg");
}

void ConfigPlayMovieGet::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    auto result = reply.find("result");
    if (result == reply.end()) {
        reset();
        return;
    }
    setupData(result->second.getType() == engine::Value::Type::MAP ? result->second.asValueMap()
                                                                   : engine::ValueMap{});
}

bool ConfigPlayMovieGet::request() {
    return sendTo(RequestTag, false, false);
}
