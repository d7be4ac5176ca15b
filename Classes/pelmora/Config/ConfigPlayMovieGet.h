#pragma once
// The one event movie a home action (or "event/play-movie/get") describes: file,
// status, skip permission and the link followed afterwards.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPlayMovieGet : public ConfigBase {
public:
    static const std::string& RequestTag; // "event/play-movie/get"

    static ConfigPlayMovieGet* getInstance();
    static void destroyInstance();

    ~ConfigPlayMovieGet() override;
    void setup(const engine::ValueMap& reply) override;

    virtual int getPlayMovieId() { return playMovieId; }
    virtual void setPlayMovieId(int id) { playMovieId = id; }
    virtual std::string getMovieFileName() { return movieFileName; }
    virtual void setMovieFileName(const std::string& name) { movieFileName = name; }
    virtual int getPlayMovieStatus() { return playMovieStatus; }
    virtual void setPlayMovieStatus(int status) { playMovieStatus = status; }
    virtual std::string getActionUrl() { return actionUrl; }
    virtual void setActionUrl(const std::string& url) { actionUrl = url; }
    virtual std::string getActionParam() { return actionParam; }
    virtual void setActionParam(const std::string& param) { actionParam = param; }
    virtual bool getCanSkipMovie() { return canSkipMovie; }
    virtual void setCanSkipMovie(bool can) { canSkipMovie = can; }

    // A missing key reads as 0, empty or false (so: still to be played, not skippable).
    void setupData(const engine::ValueMap& map);
    bool request();
    // Status 0: the movie is still to be played.
    bool isNeedPlay() const { return playMovieStatus == 0; }

private:
    ConfigPlayMovieGet() = default;
    void reset();

    int playMovieId = 0;
    std::string movieFileName;
    int playMovieStatus = -1; // -1: no movie
    std::string actionUrl;
    std::string actionParam;
    bool canSkipMovie = true;
};
