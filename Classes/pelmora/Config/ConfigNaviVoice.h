#pragma once
// The navigator-voice request: set before changing to a screen that greets the
// player with its navigator voice; that screen plays it and clears the flag.
class ConfigNaviVoice {
public:
    static ConfigNaviVoice* getInstance();
    static void destroyInstance();

    void setIsPlayNaviVoice(bool play) { m_isPlayNaviVoice = play; }
    bool getIsPlayNaviVoice() const { return m_isPlayNaviVoice; }

private:
    ConfigNaviVoice() = default;
    bool m_isPlayNaviVoice = false;
};
