/*
 * Supplies the table rows, node loaders and scene readers that tests of memory-piece grids and
 * panels build on. SetUp registers the loaders and empties the tables, so a test can write rows
 * with the static helpers and load a layout afterwards. Rows are linked only by ids: an owned
 * piece points to its master row, and a prince's card reaches its pieces through a shared
 * relationship group. What a part shows is read back by finding a member's line in the text dump
 * of the scene and picking fields from it.
 */
#pragma once
// Memory-piece grids and panels read from layout fixtures, with a few pieces, a
// prince, a deck and the account in the tables; parts are read through the scene dump.
#include <cstdint>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class MemopiThumbnailFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // A layout names its custom node classes, and each is created by the loader registered
        // under that name, so these must be registered before a test loads a layout that uses
        // them.
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("MemopiThumbnailViewItem",
                                    BaseNodeLoader<MemopiThumbnailViewItem>::loader());
        library->registerNodeLoader("MemopiFaceMini", BaseNodeLoader<MemopiFaceMini>::loader());
        library->registerNodeLoader("MemopiSelectParts", BaseNodeLoader<MemopiSelectParts>::loader());
        library->registerNodeLoader("SwipeLeft", BaseNodeLoader<SwipeLeft>::loader());
        library->registerNodeLoader("SwipeRight", BaseNodeLoader<SwipeRight>::loader());
        library->registerNodeLoader("SpriteBuilderScrollBar", SpriteBuilderScrollBarLoader::loader());
        clearTables();
        // This shared instance is dropped before and after each test, together with the tables, so
        // nothing it holds passes from one test to another.
        EventEffectController::destroyInstance();
    }
    void TearDown() override {
        clearTables();
        EventEffectController::destroyInstance();
        PartsFixture::TearDown();
    }
    // Tests may also call this midway to see a panel rebuilt from nothing. A helper that writes to
    // a further table needs that table added here, or its rows will reach later tests.
    static void clearTables() {
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceRelationshipCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountByAttributeSupportDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The defaults describe an ordinary piece that can go into a deck; assign type 2 makes a
    // material, and group 0 leaves it without a prince. The break limit is fixed at 4.
    static void master(std::int64_t id, int rare, int cost = 5, int bookNo = 0, int deckAssignType = 1,
                       int relationshipCardGroupId = 0) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        m.rare = static_cast<MemoryPieceRarityType>(rare);
        m.cost = cost;
        m.bookNo = bookNo;
        m.deckAssignType = deckAssignType;
        m.maxLimitBreakCount = 4;
        m.relationshipCardGroupId = relationshipCardGroupId;
        MMemoryPieceDao::updateEntity(m);
    }
    // Two user ids may share one memoryPieceId, which gives two copies of a piece. The level cap
    // is fixed at 40, so level 40 makes a piece at its cap and the default 10 one well below it.
    static void owned(std::int64_t userId, std::int64_t memoryPieceId, int level = 10) {
        TUserMemoryPiece p;
        p.userMemoryPieceId = userId;
        p.memoryPieceId = memoryPieceId;
        p.memoryPieceLevel = level;
        p.maxMemoryPieceLevel = 40;
        p.attackPoint = 123;
        p.memoryPieceCount = 1;
        TUserMemoryPieceDao::updateEntity(p);
    }
    // A prince card whose pieces of relationship group `group` are its own.
    static void prince(std::int64_t userCardId, std::int64_t cardId, int group, int cost = 3) {
        MCard c;
        c.cardId = cardId;
        c.cost = cost;
        MCardDao::updateEntity(c);
        TUserCard u;
        u.userCardId = userCardId;
        u.cardId = cardId;
        TUserCardDao::updateEntity(u);
        // This row joins the two sides: pieces whose master row carries the same group number
        // belong to this card. For example, prince(500, 900, 7) makes card 900 the owner of every
        // piece created with group 7.
        MMemoryPieceRelationshipCard r;
        r.relationshipCardGroupId = group;
        r.seqNo = 1;
        r.mainCardId = cardId;
        MMemoryPieceRelationshipCardDao::updateEntity(r);
    }
    static void account(int attackCostLimit) {
        TAccount a;
        a.accountId = 0;
        a.attackCostLimit = attackCostLimit;
        TAccountDao::updateEntity(a);
    }

    // The dump line of the first node named `member` under root ("" when none).
    static std::string line(const engine::Node* root, const std::string& member) {
        const std::string dump = engine::dumpSceneText(root);
        // The spaces around the name keep "image" from matching a node called "image_node".
        const std::size_t at = dump.find(" name=" + member + " ");
        if (at == std::string::npos) return {};
        // On the first line rfind finds no break and returns npos, and adding 1 wraps that to 0,
        // the start of the dump. On the last line the length below becomes huge and substr cuts it
        // at the end.
        const std::size_t begin = dump.rfind('\n', at) + 1;
        return dump.substr(begin, dump.find('\n', at) - begin);
    }
    // Tells only the node's own flag, so a visible node under a hidden parent still counts as
    // shown. A member that is not in the dump gives false, the same as a hidden one.
    static bool shown(const engine::Node* root, const std::string& member) {
        const std::string l = line(root, member);
        return !l.empty() && l.find(" visible=false") == std::string::npos;
    }
    static std::string field(const engine::Node* root, const std::string& member, const std::string& key) {
        const std::string l = line(root, member);
        const std::size_t at = l.find(" " + key + "=");
        if (at == std::string::npos) return {};
        // The 2 covers the space before the key and the equals sign after it. The value runs from
        // there to the next space or the end of the line.
        const std::size_t from = at + key.size() + 2;
        const std::size_t end = l.find(' ', from);
        std::string v = l.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // Text values are quoted in the dump: "01825" is seven characters there and comes back as
        // the five inside. A missing node or key gives an empty string.
        if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
        return v;
    }
};
