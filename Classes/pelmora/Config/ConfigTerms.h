#pragma once
// The terms of service: the current version and text from the operator's terms service
// (two complete addresses, settings of the deployment), and the version agreed to.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigTerms : public ConfigBase {
public:
    static ConfigTerms* getInstance();

    // The addresses in use: those set here, else the environment entry's.
    static std::string API_TERMS_VERSION();
    static std::string API_TERMS_CONTENT();
    static void setAddresses(const std::string& versionUrl, const std::string& contentUrl);

    ~ConfigTerms() override;
    // Read only from an HTTP 200 answer.
    void setup(const engine::ValueMap& reply) override;

    bool sendToTermVersion();
    bool sendToTermContent();
    std::string getContent() const { return content; }
    // The start-up never stops for a fresh agreement.
    static bool checkTemrs() { return true; }
    // Stores the version under "terms_dravo", only once a text has been received.
    void saveAgreeTerms();

private:
    friend struct testsupport::TestAccess;
    ConfigTerms() = default;
    int version = 0;
    std::string content;
    bool isContentLoaded = false;

    static void destroyInstance();
};
