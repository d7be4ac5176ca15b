#pragma once
// The piece library: the board geometry and one entry per piece type, as the piece
// library file lists them ("peaceBoard", "peacelist"). The n-th non-empty "peacelist"
// object is piece type n.
#include <string>
#include <utility>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/base/Ref.h"
#include "engine/renderer/Texture2D.h"

class ConfigPeaceBoard;

// One picture of a piece, with the texture and sprite frame kept once they are found.
// Never sent: the base gives it the record's setup and putBack.
class ConfigPeacePattern : public ConfigBase {
public:
    ConfigPeacePattern() = default;
    ConfigPeacePattern(int type, std::string url) : type(type), url(std::move(url)) {}

    int type = 0;
    std::string url;
    // Filled by the library on first use; held so a cache purge cannot leave them dangling.
    engine::RefPtr<engine::Texture2D> texture;
    engine::RefPtr<engine::SpriteFrame> spriteFrame;

    // Empties the caches, so the next look-up loads the new path.
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;
    // The sprite-frame name: the part of "url" after its last "/".
    std::string frameName() const;
};

// One piece type of the library.
class ConfigPeaceLib : public ConfigBase {
public:
    ConfigPeaceLib();
    ~ConfigPeaceLib() override;
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    // Null (or "") outside the list or for an empty entry; the picture is looked up once per pattern.
    engine::Texture2D* queryImage(int index) const;
    engine::SpriteFrame* queryImageBySpriteFrame(int index) const;
    std::string queryImagePath(int index) const;

    int colorType = 0; // PeaceColorType
    int attr = 0;
    int kind = 0; // PieceKind
    // One reference on each pattern; an entry is never null once setup built it.
    std::vector<engine::RefPtr<ConfigPeacePattern>> patterns;
};

class ConfigPuzzle : public ConfigBase {
public:
    static constexpr const char* kLibraryFile = "pelmora/data/pelmoraPuzzle_pelmora.json";

    ConfigPuzzle();
    ~ConfigPuzzle() override;
    // An empty map keeps the earlier setting; a map without "peaceBoard" keeps the board.
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;
    const std::string& getName() const { return _name; } // never filled by setup

    ConfigPeaceBoard* getBoard() const { return _board.get(); } // may be null
    const std::vector<engine::RefPtr<ConfigPeaceLib>>& getPeaceLibList() const { return _peaceLibList; }
    ConfigPeaceLib* getPeaceLib(int type) const; // null outside the list
    int getPeaceLibCount() const { return static_cast<int>(_peaceLibList.size()); }

private:
    std::string _name;
    engine::RefPtr<ConfigPeaceBoard> _board;
    std::vector<engine::RefPtr<ConfigPeaceLib>> _peaceLibList;
};
