#pragma once
// A registry of named tables, fed from the server's table JSON: table groups
// {"MFoo": {"meta": [...], "records": [...]}, ...}, root objects {"master": group, ...}
// read in streaming form, updates and deletions.
#include <map>
#include <string>

struct cJSON;
class IGameDataRepository;

class DataManagerBase {
public:
    DataManagerBase();
    DataManagerBase(const DataManagerBase&) = delete;
    DataManagerBase& operator=(const DataManagerBase&) = delete;
    virtual ~DataManagerBase();

    // A table object that is going away leaves every registry (the registries do not
    // own their tables).
    static void forgetRepository(const IGameDataRepository* repository);

    // A name that is already registered keeps its first repository.
    void registRepository(const std::string& name, IGameDataRepository* repository);
    // Every registered table becomes empty.
    void clearTableData();
    // A table group; false (and nothing done) for null.
    bool setTableData(cJSON* group, bool clear);
    // A root object {"<rootName>": group, ...} read one table at a time, in place.
    // True when the root object was read up to its closing brace.
    bool setTableData(const char* text, const char* rootName, bool clear);
    void resetEntityFromDataParentObject(cJSON* table);
    // An update group: tables of update mode 1 are replaced, the others updated by key.
    void updateTableData(cJSON* group);
    // A deletion group: the rows name the keys to remove.
    void updateTableDataDel(cJSON* group);
    // Only the update-mode table "MMasterOption" of a group.
    void initOperationData(cJSON* group);

    // Streaming readers: the position after the closing brace, or null on failure.
    const char* parseRootObject(const char* text, const char* rootName);
    const char* parseEntityGroup(const char* text);

    const std::map<std::string, IGameDataRepository*>& repositories() const { return _repositories; }
    IGameDataRepository* findRepository(const std::string& name) const;

protected:
    std::map<std::string, IGameDataRepository*> _repositories;
};
