/*
 * Takes a record through one of the setDispData methods and lays it out by node name, with
 * pageTypes saying which page each tab slot holds and tabCallbacks what pressing it does. It is
 * also the delegate of the scroll view that a long memory text gets.
 */
#pragma once
// The status block of the memory-piece detail screen: for a piece, up to three tab pages
// (status, memory text, related princes); for a material, a fixed profile without tabs.
// Filled once in its life.
#include <array>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/ScrollView.h"

class MMemoryPiece;
class TUserMemoryPiece;
namespace testsupport {
struct TestAccess;
}

class MemopiDetailStatus : public PartsBase, public engine::ScrollViewDelegate {
public:
    // The values index the title table in the source file, so a new or moved page needs its title
    // at the same index.
    enum PageType { PAGE_STATUS = 0, PAGE_MEMORY = 1, PAGE_RELATION = 2 };
    static constexpr int kTabCount = 3;
    // Looked up among the children of "node_memory_area", so no other child there may use it.
    static constexpr int kScrollBarTag = 1;

    static MemopiDetailStatus* create();
    const char* getTypeName() const override { return "MemopiDetailStatus"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void setDispDataByUserMemoryPiece(long userMemoryPieceId);
    void setDispDataByUserMemoryPiece(const TUserMemoryPiece& piece);
    void setDispDataByMemoryPiece(long memoryPieceId);

    // Call after pageTypes is filled; activePieceTab comes after it.
    void createPieceTabPage();
    void activePieceTab(int slot);
    void setMemoryPieceName(const MMemoryPiece& piece);
    void setMemoryPieceName(const TUserMemoryPiece& piece);
    void setMemoryPieceRarity(const MMemoryPiece& piece);
    void setMemoryPieceRarity(const TUserMemoryPiece& piece);
    void setPieceStatus(const TUserMemoryPiece& piece);
    void setPieceSkill(const TUserMemoryPiece& piece);
    void setPieceStatusPage(const TUserMemoryPiece& piece);
    void setPieceMemory(const MMemoryPiece& piece);
    void setPieceMemoryPage(const MMemoryPiece& piece);
    void setPieceRelation(const MMemoryPiece& piece);
    void setPieceRelationPage(const MMemoryPiece& piece);
    void setMaterialProfile(const MMemoryPiece& piece);
    void setMaterial(const MMemoryPiece& piece);

    // May be left empty: the skill button then does nothing.
    std::function<void(MemopiDetailStatus*)> callbackOnSkillDetail; // set by the screen

private:
    friend struct testsupport::TestAccess;

    void setPiece(const TUserMemoryPiece& piece);
    void setPiece(const MMemoryPiece& piece);

    // One entry per shown tab, from left to right. Fills append and do not clear, and it must not
    // grow past kTabCount.
    std::vector<PageType> pageTypes;
    std::array<std::function<void()>, kTabCount> tabCallbacks;
};
