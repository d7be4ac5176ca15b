#include "Classes/pelmora/Config/ConfigTerms.h"

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kAgreedVersionKey = "terms_dravo";
ConfigTerms* s_instance = nullptr;
std::string s_versionUrl;
std::string s_contentUrl;
} // namespace

ConfigTerms* ConfigTerms::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigTerms();
        s_instance->init();
    }
    return s_instance;
}

void ConfigTerms::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

std::string ConfigTerms::API_TERMS_VERSION() {
    return s_versionUrl.empty() ? ConfigEnvironment::getInstance()->getTermsVersionUrl() : s_versionUrl;
}

std::string ConfigTerms::API_TERMS_CONTENT() {
    return s_contentUrl.empty() ? ConfigEnvironment::getInstance()->getTermsContentUrl() : s_contentUrl;
}

void ConfigTerms::setAddresses(const std::string& versionUrl, const std::string& contentUrl) {
    s_versionUrl = versionUrl;
    s_contentUrl = contentUrl;
}

ConfigTerms::~ConfigTerms() = default;

bool ConfigTerms::sendToTermVersion() {
    const std::string url = API_TERMS_VERSION();
    if (url.empty()) engine::log(engine::LogLevel::Error, "ConfigTerms: no terms version address is set");
    return sendTo(url, false, true);
}

bool ConfigTerms::sendToTermContent() {
    const std::string url = API_TERMS_CONTENT();
    if (url.empty()) engine::log(engine::LogLevel::Error, "ConfigTerms: no terms content address is set");
    return sendTo(url, false, true);
}

void ConfigTerms::setup(const engine::ValueMap& reply) {
    if (getResponseCode() != 200) return;
    if (reply.count("version")) version = PartsBaseReader::getDataInt(reply, "version");
    if (reply.count("content")) {
        content = PartsBaseReader::getDataStr(reply, "content");
        isContentLoaded = true;
    }
}

void ConfigTerms::saveAgreeTerms() {
    if (!isContentLoaded) return;
    PelmoraOptionManager::getInstance()->saveIntByKey(kAgreedVersionKey, version, true);
}
