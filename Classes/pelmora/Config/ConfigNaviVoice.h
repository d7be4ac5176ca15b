#pragma once
// The navigator-voice request: set before changing to a screen that greets the
// player with its navigator voice; that screen plays it and clears the flag.
// A request object by family only: it is never sent.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigNaviVoice : public ConfigBase {
public:
    static ConfigNaviVoice* getInstance();
    static void destroyInstance();

    void setIsPlayNaviVoice(bool play) { isPlayNaviVoice = play; }
    bool getIsPlayNaviVoice() const { return isPlayNaviVoice; }

    bool isPlayNaviVoice = false; // callers read and write it directly

private:
    ConfigNaviVoice() = default;
};
