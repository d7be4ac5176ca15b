// A server reply routed through a request object: status roads, error roads and the
// request objects' own reading of the reply (master data, player data).
// Byte 0 picks the request object and the transfer outcome; the rest is the body.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMasterData.h"
#include "Classes/pelmora/Config/ConfigUserData.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpResponse.h"
#include "fuzz/support/FuzzSupport.h"

namespace {
struct Delegate : INetworkManager {
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string, engine::Ref*) override {}
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionMaintenance(const engine::ValueMap&) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    static bool registered = false;
    if (!registered) {
        registered = true;
        PelmoraGameDataRegistrar::getInstance()->registAll();
    }
    if (size < 1) return 0;
    const std::uint8_t mode = data[0];
    ConfigBase* request = nullptr;
    switch (mode % 3) {
    case 0:
        request = new ConfigBase();
        break;
    case 1: {
        auto* master = new ConfigMasterData();
        master->setIsUpdate((mode & 0x10) != 0);
        request = master;
        break;
    }
    default:
        request = new ConfigUserData();
        break;
    }
    request->init();
    Delegate delegate;
    request->setDelegate(&delegate);

    auto* response = new engine::HttpResponse(nullptr);
    const bool failedTransfer = (mode & 0x80) != 0;
    response->setSucceed(!failedTransfer);
    response->setResponseCode((mode & 0x40) ? 500 : 200);
    response->setResponseData(std::vector<char>(data + 1, data + size));
    request->sendCompletedHandler(nullptr, response);
    request->onConnectionEndCallback();
    response->release();
    request->setDelegate(nullptr);
    request->release();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
