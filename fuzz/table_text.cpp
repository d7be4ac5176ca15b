// The streaming table reader: a root object {"master": {table, ...}} read in place.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    static bool registered = false;
    if (!registered) {
        registered = true;
        PelmoraGameDataRegistrar::getInstance()->registAll();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    MasterDataManager::getInstance()->setTableData(text.c_str(), "master", false);
    UserDataManager::getInstance()->setTableData(text.c_str(), "user", false);
    return 0;
}
