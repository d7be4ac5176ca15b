#pragma once
// What the home reply tells the other screens (the values read so far).
class ConfigMypage {
public:
    static ConfigMypage* getInstance();
    static void destroyInstance();

    // From the home reply's "containBeginnerGacha"; the gacha top updates it.
    bool getIsBeginnerGachaExist() const { return m_isBeginnerGachaExist; }
    void setIsBeginnerGachaExist(bool exist) { m_isBeginnerGachaExist = exist; }

private:
    ConfigMypage() = default;
    bool m_isBeginnerGachaExist = false;
};
