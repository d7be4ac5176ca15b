#pragma once
// The large images of memory pieces: names, URLs, the catalogue of downloaded images
// with their versions (one JSON file per server environment), update checks and the
// deletion passes of the storage adjustment.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class MemopiResourceManager : public engine::Ref {
public:
    static MemopiResourceManager* getInstance();
    // Tests only: forget the instance.
    static void destroyInstance();

    void init() { loadCatalog(); }
    std::string getMemopiFolderPath() const;
    std::string getMemopiImageUrl(std::int64_t id) const;
    std::string getMemopiImagePath(std::int64_t id) const;
    std::string getMemopiCatalogFileName() const;
    void loadCatalog();
    bool saveCatalog();

    void update(std::int64_t id);
    void updateList(const std::vector<std::int64_t>& ids);
    bool updateCheck(std::int64_t id);
    std::int64_t dataClear(std::int64_t id, bool save);
    void clearCache();
    void clearCacheAll();

    std::vector<std::int64_t> setupForbiddenMemoryPieceIdList();
    std::int64_t deleteTemporaryMemoryPieceResource(std::int64_t targetBytes,
                                                    std::map<std::int64_t, std::string>& infos);
    std::int64_t deleteLevelMemoryPieceResource(std::vector<std::int64_t> forbiddenIds,
                                                std::int64_t targetBytes,
                                                std::map<std::int64_t, std::string>& infos, int level,
                                                bool atLeast);

    const engine::ValueMap& getCatalog() const { return catalog; }

private:
    MemopiResourceManager() = default;

    static std::string relativeName(std::int64_t id);
    bool raiseVersion(std::int64_t id);
    template <class Take> std::int64_t deletionPass(std::int64_t targetBytes, Take take);

    engine::ValueMap catalog;
};
