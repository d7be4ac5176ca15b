#include "Classes/pelmora/Config/ConfigPlayMovieRecord.h"

ConfigPlayMovieRecord::~ConfigPlayMovieRecord() = default;

engine::ValueMap ConfigPlayMovieRecord::putBack() {
    return {{"playMovieId", engine::Value(playMovieId)}};
}

bool ConfigPlayMovieRecord::request(int id) {
    playMovieId = id;
    return sendTo(RequestTag, false, false);
}
