#pragma once
#include "Classes/zelklib/data/DataManagerBase.h"

// The registry of the player's tables (names beginning with T).
class UserDataManager : public DataManagerBase {
public:
    static UserDataManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
};
