#pragma once
// One text row of the studio's frame and background lists: the name (coloured when chosen,
// faint when locked or dimmed), the lock mark and the time the row is still offered.
#include <cstdint>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class FavoritePrinceStudioItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/favorite/FavoritePrinceStudioItem";

    static FavoritePrinceStudioItem* create();
    static FavoritePrinceStudioItem* createFromFile();
    const char* getTypeName() const override { return "FavoritePrinceStudioItem"; }

    void setDispData(const std::string& name, std::int64_t index, bool locked, bool chosen,
                     std::int64_t remainSeconds, bool dimmed);
    std::int64_t getIndex() const { return _index; }

private:
    std::int64_t _index = 0;
};
