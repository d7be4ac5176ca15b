#pragma once
// One in-memory table as the loaders see it.
struct cJSON;

class IGameDataRepository {
public:
    virtual ~IGameDataRepository() = default;
    // Applies one table object {"meta": [...], "records": [[...], ...]}:
    // (false, false) the rows become exactly those of the table (null: none);
    // (true, false) insert or overwrite by key; (_, true) remove the keys named.
    virtual void resetEntities(const cJSON* table, bool update, bool del) = 0;
};
