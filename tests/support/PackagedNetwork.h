#pragma once
// Every line of the packaged network configuration leads to the fixture server, as in the host
// (a lost reply is sent again on the next line), while a PackagedNetwork lives.
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "engine/platform/FileUtils.h"

class PackagedNetwork {
public:
    explicit PackagedNetwork(const std::string& serverBaseUrl)
        : m_files(engine::FileUtils::getInstance()), m_root(m_files->getDefaultResourceRootPath()) {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        m_files->setDefaultResourceRootPath(std::string(src ? src : ".") + "/resources/");
        ConfigEnvironment::setLocalServerBaseUrl(serverBaseUrl);
    }
    ~PackagedNetwork() {
        ConfigEnvironment::setLocalServerBaseUrl("");
        m_files->setDefaultResourceRootPath(m_root);
    }
    PackagedNetwork(const PackagedNetwork&) = delete;
    PackagedNetwork& operator=(const PackagedNetwork&) = delete;

private:
    engine::FileUtils* m_files;
    std::string m_root;
};
