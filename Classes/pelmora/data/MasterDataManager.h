#pragma once
#include "Classes/zelklib/data/DataManagerBase.h"

// The registry of the master tables (names beginning with M).
class MasterDataManager : public DataManagerBase {
public:
    static MasterDataManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
};
