#pragma once
// The piece library: the board geometry and one entry per piece type, as the piece
// library file lists them ("peaceBoard", "peacelist"). The n-th non-empty "peacelist"
// object is piece type n.
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Ref.h"

class ConfigPeaceBoard;

// One picture of a piece.
class ConfigPeacePattern {
public:
    int type = 0;
    std::string url;
    // The sprite-frame name: the part of "url" after its last "/".
    std::string frameName() const;
};

// One piece type of the library.
class ConfigPeaceLib : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;

    int colorType = 0; // PeaceColorType
    int attr = 0;
    int kind = 0; // PieceKind
    std::vector<ConfigPeacePattern> patterns;
};

class ConfigPuzzle : public ConfigBase {
public:
    static constexpr const char* kLibraryFile = "pelmora/data/pelmoraPuzzle_pelmora.json";

    ConfigPuzzle();
    ~ConfigPuzzle() override;
    // An empty map leaves the library without board and entries.
    void setup(const engine::ValueMap& map) override;

    ConfigPeaceBoard* getBoard() const { return _board.get(); } // may be null
    const std::vector<engine::RefPtr<ConfigPeaceLib>>& getPeaceLibList() const { return _peaceLibList; }
    ConfigPeaceLib* getPeaceLib(int type) const; // null outside the list
    int getPeaceLibCount() const { return static_cast<int>(_peaceLibList.size()); }

private:
    engine::RefPtr<ConfigPeaceBoard> _board;
    std::vector<engine::RefPtr<ConfigPeaceLib>> _peaceLibList;
};
