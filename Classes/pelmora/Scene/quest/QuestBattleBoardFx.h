#pragma once
// How the board shows what happens on it: the white flash, the shake, the dim, the odds and
// guard backdrops and the ready state; the ring, recovery and rainbow piece looks, the drops
// that fly into their counters, the break particle pools and the battle's preloaded
// resources. The battle derives from it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class RenderEffectNode;
namespace engine {
class ParticleSystem;
} // namespace engine

class QuestBattleBoardFx : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleBoardFx& boardFx() override { return *this; }
    const QuestBattleBoardFx& boardFx() const override { return *this; }
    RenderEffectNode* renderEffectNode() const override { return _renderEffectNode; }
    engine::Node* hideoutPieceCountNode() const { return _hideoutPieceCountNode.get(); }
    // The board's displacement node: it takes the place of the puzzle backdrop.
    void setupRenderEffectNode();
    // A cell the render effect leaves out (a skill mark over it).
    // The board dim's scale, 1 when it is 0 or there is no dim: skill marks are placed by it.
    float markScale() const;
    // scale: the dim's scale (markScale) as the caller read it.
    void addRenderMask(const engine::Vec2& cell, float scale);
    using Done = std::function<void()>;
    // The board frame's picture and scale: the mask of the fast erase and the displacement node.
    static constexpr const char* kBoardFrameImage = "images/ui/quest_00018.png";
    static constexpr float kBoardFrameScale = 2.46f;
    int getItemCounter() const { return _itemCount; }
    void setItemCounter(int count) { _itemCount = count; }
    // The counter with the items of the drops still on their way.
    int getItemCountWithDrops() const;
    std::size_t getItemDropCount() const { return _itemDropList.size(); }
    std::vector<engine::ParticleSystem*>& editParticlePool(int kind) { return _particlePool[kind]; }
    // The clipped board-effect node (the piece container) that setupRenderEffectNode wraps with the
    // board backdrop.
    void setBoardEffectClipNode(engine::Node* node);

    void flashWhiteLayer();
    void quakePuzzleBoard();
    void showPuzzleBoardDim(bool show, float seconds);
    void setBoardBgEffect(int n) { _boardBgEffectId = n; }
    int getBoardBgEffect() const { return _boardBgEffectId; }
    void applyBoardBgEffect(int n);
    void setBoardBgGuardEffect(QuestBattleSkillGuard::ChangeGuardState state) { _changeGuardState = state; }
    int getBoardBgGuardEffect() const { return _changeGuardState; }
    void applyBoardBgGuardEffect(QuestBattleSkillGuard::ChangeGuardState state);
    void decChangeGuardCount(int skillType, int guardType, int count);
    void hideReadyEffect();
    void hideEffectAction(engine::Node* node);
    void removePeaceViewSkillStatusEffect(const std::vector<int>& ids);
    // The places every shake starts from; taken when the view is built.
    void saveBoardBasePositions();
    // The clipped board-effect node in the piece layer and the plain effect node beside it.
    void createBoardEffectNodes();
    // Rings, recovery and rainbow pieces.
    bool checkRingReachBottom(PeaceView* piece);
    PeaceView* checkRingReachBottomWithRow();
    bool isRingReachedBottom() const { return _ringReachedBottom; }
    // The ring piece leaves the board for its attack: its node, no longer the board's (null
    // without a ring piece).
    engine::Node* takeRingPeaceNode() {
        engine::Node* ring = _ringPeaceNode;
        _ringPeaceNode = nullptr;
        return ring;
    }
    void setRingReachedBottom(bool reached) { _ringReachedBottom = reached; }
    void moveRingPeaceToTopLeft(const engine::Vec2& cell);
    void appearRecoveryPeace(const engine::Vec2& cell);
    void appearRecoveryPeaceWithPeaceView(PeaceView* piece);
    void showRainbowPeaceEffect(const std::vector<PeaceView*>& pieces, bool all);
    // Drops flying into their counters.
    engine::FiniteTimeAction* createAbsorbAction(const engine::Vec2& target, float delay, Done startCall,
                                                 Done endCall, float seconds = 0, float scale = 0);
    engine::Node* createLWFNode(const engine::Vec2& position, int value);
    void removeLWFNode(engine::Node* node);
    // An item box on the ground for count items; the part, or null without its layout.
    PartsBase* createItemDrop(int imgType, const engine::Vec2& position, int count, int objectType,
                              std::int64_t objectId, int amount);
    // Every box flies into the item-box icon; done runs once all have landed (at once
    // without boxes).
    void absorbItemDrops(float delay, Done done);
    void absrbItemDropsForget(float delay);
    void absrbItemDropsDel();
    engine::FiniteTimeAction* createIconJumpAction();
    void setNumItemBox(int count);
    void setNumHideoutPiece(int count, int max, bool jump);
    // Break particle pools and the battle's resources.
    engine::ParticleSystem* generateParticleAt(int kind);
    void setupParticleBuffer();
    void destroyParticleBuffer();
    // The battle's resources, loaded before it starts (preloadItems) and dropped after it.
    void preloadBattleItems();
    void unloadBattleItems();

protected:
    virtual ~QuestBattleBoardFx();
    engine::RefPtr<engine::Node> _hideoutPieceCountNode; // layout member

    // --- what the boardfx of the battle ---
    // The board frame, the piece layer and the board's dim (layout members; any may be missing).
    virtual engine::Node* puzzleBack() const = 0;
    virtual void removeEffectAction(engine::Node* node) = 0;

    engine::RefPtr<engine::Sprite> _boardBgGuardEffectNode;
    engine::Node* _readyEffect1 = nullptr;
    engine::Node* _readyEffect2 = nullptr;
    struct ItemDrop {
        int count = 0;
        PartsBase* box = nullptr;
        engine::Node* shadow = nullptr;
    };
    std::vector<ItemDrop> _itemDropList;
    int _absorbingItemCount = 0;
    std::vector<engine::ParticleSystem*> _particlePool[2];
    bool _ringReachedBottom = false;
    int _boardBgEffectId = 0;
    int _changeGuardState = 0;
    void resetBoardToBasePositions();
    engine::Vec2 getItemBoxTarget() const;
    void landItemDrop(int count, PartsBase* box, Done whenAllLanded);
    engine::RefPtr<engine::Node> _boardBgEffectNode;
    engine::RefPtr<engine::Node> _effectRoot;
    engine::RefPtr<engine::Node> _boardEffectClipNode; // the piece container once it is clipped
    RenderEffectNode* _renderEffectNode = nullptr;     // a child of the backdrop's parent; not owned
    engine::Node* _ringPeaceNode = nullptr;
    int _itemCount = 0;
    // The item box and hideout piece counters (layout members).
    engine::RefPtr<engine::Label> _numItemBox;
    engine::RefPtr<engine::Sprite> _itemBoxIcon;
    engine::RefPtr<engine::Sprite> _hideoutPieceIcon, _hideoutPieceCountMax;
    engine::RefPtr<engine::Label> _hideoutPieceCountLabel;
    // The places every shake starts from.
    engine::Vec2 _homeEffectNodePos, _homePeaceBoardPos, _homeBoardDimPos;
};
