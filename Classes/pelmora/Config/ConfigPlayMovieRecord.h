#pragma once
// Tells the server which event movie the movie screen is about to play.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPlayMovieRecord : public ConfigBase {
public:
    static const std::string& RequestTag; // "event/play-movie/record"

    ~ConfigPlayMovieRecord() override;
    engine::ValueMap putBack() override;
    bool request(int playMovieId);

    int playMovieId = 0;
};
