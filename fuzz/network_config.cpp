// The network configuration (the server and CDN line list) as the download gives it.
#include <cstdint>
#include <string>

#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "fuzz/support/FuzzSupport.h"
#include "tests/support/TestAccess.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    ConfigAllFileData::destroyInstance();
    ConfigAllFileData* config = ConfigAllFileData::getInstance();
    testsupport::TestAccess::readNetworkConfigOf(*config,
                                                 std::string(reinterpret_cast<const char*>(data), size));
    for (int line = 0; line <= 4; ++line) {
        config->getSer(line);
        config->getCDN(line);
    }
    config->getSer();
    config->getAppName();
    testsupport::TestAccess::applyAssetDownloadUrlOf(*config);
    config->changeNextLine();
    config->getCDN();
    ConfigAllFileData::destroyInstance();
    return 0;
}
