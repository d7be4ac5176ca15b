#pragma once
// A registry of named tables, fed from the server's table JSON: table groups
// {"MFoo": {"meta": [...], "records": [...]}, ...}, root objects {"master": group, ...}
// read in streaming form, updates and deletions. What a valid table document is:
// docs/tables.md. Data that is not valid changes no table.
#include <map>
#include <string>

#include "Classes/zelklib/data/IGameDataRepository.h"

struct cJSON;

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
    // The same with the streamed load of the repository's own class (null: the text form of
    // the table is read through the parsed tree).
    void registRepository(const std::string& name, IGameDataRepository* repository, StageRows stage);
    // A table class registered with its own streamed load.
    template <class Table> void registRepository(const std::string& name, Table* table) {
        registRepository(name, static_cast<IGameDataRepository*>(table), gamedata::streamedLoadOf<Table>());
    }
    // Every registered table becomes empty.
    void clearTableData();
    // True when the group is an object whose registered tables are valid (logged
    // otherwise, with what names the data). A group is refused whole, before any table is
    // touched: applied member by member up to a broken table, a broken reply would leave the
    // tables half replaced (or emptied by the clear) with the rest as they were.
    bool checkGroup(const cJSON* group, const char* what) const;
    // A table group; false (and nothing done, not even the clear) when it is not valid.
    bool setTableData(cJSON* group, bool clear);
    // A root object {"<rootName>": group, ...} read one table at a time, in place, and
    // applied (after the clear) only when the whole text was read and valid: clearing
    // first and applying table by table would leave a broken or cut-off reply with every
    // table emptied or half of them from the new data.
    bool setTableData(const char* text, const char* rootName, bool clear);
    void resetEntityFromDataParentObject(cJSON* table);
    // An update group: tables of update mode 1 are replaced, the others updated by key.
    bool updateTableData(cJSON* group);
    // A deletion group: the rows name the keys to remove.
    bool updateTableDataDel(cJSON* group);
    // Only the update-mode table "MMasterOption" of a group.
    bool initOperationData(cJSON* group);

    // Streaming readers: the position after the closing brace (the tables applied), or
    // null on failure (nothing changed).
    const char* parseRootObject(const char* text, const char* rootName);
    const char* parseEntityGroup(const char* text);

    const std::map<std::string, IGameDataRepository*>& repositories() const { return _repositories; }
    IGameDataRepository* findRepository(const std::string& name) const;
    StageRows findStreamedLoad(const std::string& name) const;

protected:
    std::map<std::string, IGameDataRepository*> _repositories;
    std::map<std::string, StageRows> _streamedLoads; // by the names of _repositories
};
