// The table reader of parsed documents: full loads, updates, deletions and the
// update-mode table, of every group of the document.
#include <cjson/cJSON.h>

#include <cstdint>
#include <cstring>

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
    cJSON* doc = cJSON_ParseWithLength(reinterpret_cast<const char*>(data), size);
    if (!doc) return 0;
    MasterDataManager* master = MasterDataManager::getInstance();
    for (cJSON* m = doc->child; m; m = m->next) {
        if (!m->string) continue;
        if (std::strcmp(m->string, "master") == 0) {
            master->initOperationData(m);
            master->setTableData(m, false);
            master->updateTableData(m);
        } else if (std::strcmp(m->string, "delMaster") == 0) {
            master->updateTableDataDel(m);
        } else if (std::strcmp(m->string, "user") == 0) {
            UserDataManager::getInstance()->setTableData(m, false);
        }
    }
    cJSON_Delete(doc);
    return 0;
}
