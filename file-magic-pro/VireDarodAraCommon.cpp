#include "file-magic-pro/VireDarodAraCommon.h"

#include <memory>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"

namespace {

struct State {
    std::string cachePath;
    std::string assetsServerUrl;
    std::map<std::string, VireDarodAraCommon::DecryptFunction> decrypt;
    int listState = VireDarodAraCommon::kListIdle;
    std::string listText;
    // Only the latest list download may set the shared state.
    unsigned listGeneration = 0;
};

State& state() {
    static State s;
    return s;
}

VireDarodAraCommon* s_instance = nullptr;

} // namespace

VireDarodAraCommon* VireDarodAraCommon::getInstance() {
    if (!s_instance) s_instance = new VireDarodAraCommon();
    return s_instance;
}

void VireDarodAraCommon::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
    state() = State();
}

void VireDarodAraCommon::initialize() {}

void VireDarodAraCommon::setCachePath(const char* path) {
    state().cachePath = path ? path : "";
}
const std::string& VireDarodAraCommon::getCachePath() {
    return state().cachePath;
}
void VireDarodAraCommon::setAssetsServerUrl(const std::string& url) {
    state().assetsServerUrl = url;
}
const std::string& VireDarodAraCommon::getAssetsServerUrl() {
    return state().assetsServerUrl;
}

void VireDarodAraCommon::registerDecryptFunction(std::string attribute, DecryptFunction function) {
    if (function)
        state().decrypt[std::move(attribute)] = function;
    else
        state().decrypt.erase(attribute);
}

VireDarodAraCommon::DecryptFunction VireDarodAraCommon::getDecryptFunction(const std::string& attribute) {
    auto it = state().decrypt.find(attribute);
    return it == state().decrypt.end() ? nullptr : it->second;
}

void VireDarodAraCommon::unbind(const std::string& path) {
    (void)path;
}

void VireDarodAraCommon::downloadAssetsListJson_ForFullURL(const std::string& url,
                                                           std::function<void()> done) {
    State& s = state();
    s.listText.clear();
    s.listState = kListRunning;
    const unsigned generation = ++s.listGeneration;

    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setResponseCallback(
        [generation, done = std::move(done)](engine::HttpClient*, engine::HttpResponse* response) {
            State& st = state();
            if (generation != st.listGeneration) return; // replaced by a later download
            const bool ok = response && response->isSucceed() && response->getResponseCode() == 200;
            if (ok) {
                const std::vector<char>* body = response->getResponseData();
                st.listText.assign(body->begin(), body->end());
                st.listState = kListDone;
            } else {
                st.listState = kListFailed;
            }
            if (done) done();
        });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

int VireDarodAraCommon::getAssetsListJsonState() {
    return state().listState;
}
const std::string& VireDarodAraCommon::getAssetsListJsonString() {
    return state().listText;
}
