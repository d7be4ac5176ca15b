#pragma once
// The resource version lists: "download/assets" and "download/assets/first" ask
// the server from which resource version on to answer; the reply gives the version
// codes still to fetch and the version to store after a complete download.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigAssetsList : public ConfigBase {
public:
    ConfigAssetsList() = default;

    void setAllVersions(bool allVersions) { m_allVersions = allVersions; }
    engine::ValueVector getVersionCodeList() const { return m_versionCodeList; }
    // Takes the first entry off the list.
    void removeCurrent();
    std::string getResourceVersion() const { return m_resourceVersion; }

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

private:
    bool m_allVersions = false;
    engine::ValueVector m_versionCodeList;
    std::string m_resourceVersion;
};

// An asset-list document {"assetslist": [...]}, its entries kept as they come.
class ConfigAssetsJsonList : public ConfigBase {
public:
    ConfigAssetsJsonList() = default;
    engine::ValueVector getAssetsList() const { return m_assetsList; }
    bool fromJSON(const std::string& text) override;
    using ConfigBase::fromJSON;
    void setup(const engine::ValueMap& document) override;
    engine::ValueMap putBack() override { return {}; }

private:
    engine::ValueVector m_assetsList;
};
