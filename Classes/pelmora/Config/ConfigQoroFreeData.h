#pragma once
// The publisher's free-data switches and the split of the stable master data, as
// the server's free-data reply gives them. (Only the switches read elsewhere so far.)
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigQoroFreeData : public ConfigBase {
public:
    static ConfigQoroFreeData* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& map) override;

    bool isSplitMasterAll() const { return m_splitMasterAll; }
    int getSplitMasterAllNum() const { return m_splitMasterAllNum; }
    // Seconds the title's tap lock holds; 0 when the reply had none.
    int getFreeDateTimeInterval() const { return m_freeDateTimeInterval; }

    bool isFreeDataOnForServer() const { return m_freedataAll && m_freedataServer; }
    bool isFreeDataOnForCDN() const { return m_freedataAll && m_freedataCDN; }

private:
    bool m_freedataAll = false;
    bool m_freedataCDN = false;
    bool m_freedataServer = false;
    bool m_splitMasterAll = false;
    int m_splitMasterAllNum = 8;
    int m_freeDateTimeInterval = 0;
};
