// The stored asset list read at start, its lookups, and the list written back: what
// was read once must read back the same after it was written.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "fuzz/support/FuzzSupport.h"
#include "tests/support/TestAccess.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    fuzzsupport::writeFile(ConfigAllFileData::getJsonPath_CurrMinVer(), data, size);
    ConfigAllFileData::destroyInstance();
    ConfigAllFileData* list = ConfigAllFileData::getInstance();
    list->loadResListJson();
    for (const auto& [key, row] :
         ConfigAllFileData::selectAll(testsupport::TestAccess::storedListOf(*list))) {
        list->getMD5ValueWithFileName(std::get<0>(key));
        list->isInJsonList(std::get<0>(key));
    }
    // The rows read, written back as entries of their own.
    engine::ValueVector first;
    for (const auto& [key, row] :
         ConfigAllFileData::selectAll(testsupport::TestAccess::storedListOf(*list))) {
        engine::ValueMap entry;
        entry["file"] = engine::Value(row.file);
        entry["md5"] = engine::Value(row.md5);
        entry["path"] = engine::Value(std::string());
        first.push_back(engine::Value(std::move(entry)));
    }
    if (list->CreateJsonFileWithList(first)) {
        const ConfigAllFileData::StoredListTable before = testsupport::TestAccess::storedListOf(*list);
        list->loadResListJson();
        if (testsupport::TestAccess::storedListOf(*list) != before)
            std::abort(); // the written list reads back differently
    }
    ConfigAllFileData::destroyInstance();
    return 0;
}
