#pragma once
// Connects every table that arrives in table groups to its table object, under
// its record class name, once at launch before any data is loaded.
class PelmoraGameDataRegistrar {
public:
    static PelmoraGameDataRegistrar* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    virtual ~PelmoraGameDataRegistrar() {}
    // A second call changes nothing: a registry keeps the first repository of a name.
    void registAll();
};
