// The ring that reaches the bottom, recovery and rainbow piece looks, the drops that fly
// into their counters, the break particle pools and the battle's preloaded resources.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestFeverDeco.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/OrbitCamera.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/VectorAnimationNode.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {
// The ring picture is taken from the loaded sprite sheet when its frame is there, and from the
// single file otherwise.
constexpr const char* kRingPanelFrame = "q101_ringpanel.png";
constexpr const char* kRingPanelFile = "pelmora/images/quest/q101_ringpanel.png";
constexpr const char* kRecoveryFlip = "pelmora/images/quest/recoveryFlipBase.png";
constexpr const char* kRainbowPart = "ccbi/parts/quest/pieceEffect/Rainbow";
constexpr const char* kGoldDrop = "lwf/q30_golddrop.lwf";
constexpr int kFlyingPieceZOrder = 100;
// This is the number for each of the two kinds, so a full setup holds 72 systems.
constexpr int kParticlePoolSize = 36;
// Indexed by the particle kind, 0 or 1, as _particlePool is.
constexpr const char* kParticleFiles[2] = {"pelmora/images/quest/particle_break.plist",
                                           "pelmora/images/quest/particle_break2.plist"};

constexpr const char* kSpriteSheets[] = {
    "pelmora/images/quest/quest_number.plist",           "pelmora/images/quest/q008_puzzle.plist",
    "pelmora/images/quest/pelmora_puzzle_peace.plist",   "pelmora/images/quest/q021_fever_deco.plist",
    "pelmora/images/quest/pelmora_rainbow_peace.plist",  "pelmora/images/quest/questclear_effect_01.plist",
    "pelmora/images/quest/questclear_effect_02.plist",   "pelmora/images/quest/55_aef_dageki_L.plist",
    "pelmora/images/quest/50_aef_zangeki_L.plist",       "pelmora/images/quest/q098_bompanel.plist",
    "pelmora/images/quest/q098_bompanel_enhanced.plist", "pelmora/images/quest/hiteffect.plist",
};
constexpr const char* kChainRatingTexture = "pelmora/images/quest/q023_chainHyoukaNo.png";
// These are dropped by key in unloadBattleItems, in addition to the frames of the sheets.
constexpr const char* kUnloadedTextures[] = {
    kChainRatingTexture,
    "pelmora/images/quest/q098_bompanel.png",
    "pelmora/images/quest/q098_bompanel_enhanced.png",
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& preloadedParts() {
    static const std::vector<std::string> parts = {
        "ccbi/parts/quest/juelEffects/BigJuelEffects",
        "ccbi/parts/quest/juelEffects/BigJuel_inori",
        "ccbi/parts/quest/pieceChange/PieceChange01",
        "ccbi/parts/quest/pieceChange/PieceChange02",
        "ccbi/parts/quest/kaihukuEffects/KaihukuGageEffects",
        "ccbi/parts/anim/questEffect/qef_00001",
        "ccbi/parts/quest/bombEffects/bombEffectsTap",
        "ccbi/parts/quest/bombEffects/bombEffectsInitiation",
        "ccbi/parts/quest/pieceEffect/Rainbow",
        "ccbi/parts/quest/skilActivation/TapStart",
        "ccbi/parts/quest/skilActivation/TapAvailable",
        "ccbi/parts/quest/attackNumberEffect/AttackNumber",
        "ccbi/parts/quest/attackNumberEffect/AttackNumberEffectExcellent",
        "ccbi/parts/quest/attackNumberEffect/AttackNumberEffectGreat",
        "ccbi/parts/quest/attackNumberEffect/AttackNumberEffectNice",
        "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_01",
        "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_02",
        "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_04",
        "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_03",
        "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_05",
        "ccbi/parts/quest/chainResult/ChainResultFantastic",
        "ccbi/parts/quest/chainResult/ChainResultExcellent",
        "ccbi/parts/quest/chainResult/ChainResultGreat",
        "ccbi/parts/quest/chainResult/ChainResultNice",
    };
    return parts;
}

// A node's position is given in its parent's space, so it is the parent that converts it. Without
// a parent the position is taken as it is, and a null node gives the origin.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    if (!node) return engine::Vec2::ZERO;
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

float visibleHeight() {
    return engine::Director::getInstance()->getVisibleSize().height;
}

void playSe(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// A half turn about the vertical axis, five times.
engine::FiniteTimeAction* halfTurns() {
    // Five turns of 0.1 seconds make half a second, which moveRingPeaceToTopLeft counts on twice:
    // once before the flight and once during its first half.
    return engine::Repeat::create(engine::OrbitCamera::create(0.1f, 1, 0, 0, 180, 0, 0), 5);
}
} // namespace

// --- the ring at the bottom ---

bool QuestBattleBoardFx::checkRingReachBottom(PeaceView* piece) {
    if (!piece || !board().getPieceBoard() || piece->kind != PIECE_KIND_RING) return false;
    // Odd columns end one row earlier than even ones. On a board of 9 rows a ring is at the bottom
    // in row 8 of an even column and in row 7 of an odd one.
    if (board().getPieceBoard()->row != piece->row + (piece->column & 1) + 1) return false;
    _ringReachedBottom = true;
    return true;
}

// Returns the first ring found in the two lowest rows and raises the flag. While the flag is up it
// returns null without looking, so setRingReachedBottom(false) must come before the next ring can
// be found.
PeaceView* QuestBattleBoardFx::checkRingReachBottomWithRow() {
    if (_ringReachedBottom || !board().getPieceBoard()) return nullptr;
    // Runs at the end of every refill; most boards hold no ring to look for cell by cell.
    const std::vector<PeaceView*> pieces = board().getPeaceViewList();
    if (std::none_of(pieces.begin(), pieces.end(),
                     [](const PeaceView* p) { return p && p->kind == PIECE_KIND_RING; }))
        return nullptr;
    // With 9 rows this looks through row 7 and then row 8, each from left to right. Two rows are
    // needed because the columns do not all end in the same row.
    for (int y : {board().getPieceBoard()->row - 2, board().getPieceBoard()->row - 1}) {
        for (int x = 0; x < board().getPieceBoard()->column; ++x) {
            if (!board().getPieceBoard()->isCell(x, y)) continue;
            PeaceView* piece = board().getPeaceFromCell(x, y);
            if (piece && piece->kind == PIECE_KIND_RING) {
                _ringReachedBottom = true;
                return piece;
            }
        }
    }
    return nullptr;
}

// The flying ring is a sprite of its own on the screen layer. The piece it came from is hidden and
// turned into a random new one at once, so the board already holds its next content during the
// flight; the piece is shown again when the ring arrives.
void QuestBattleBoardFx::moveRingPeaceToTopLeft(const engine::Vec2& cell) {
    PeaceView* piece = board().getPeaceFromMatrix(cell);
    if (!piece) return;
    engine::Sprite* ring = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kRingPanelFrame)
                               ? engine::Sprite::createWithSpriteFrameName(kRingPanelFrame)
                               : engine::Sprite::create(kRingPanelFile);
    if (!ring) return;
    // The target keeps its distance from the top left corner in proportion to the board: at scale
    // 1 and a visible height of 1136 it is (120, 1046).
    const engine::Vec2 target(board().getBoardScale() * 120, visibleHeight() - board().getBoardScale() * 90);
    const engine::Vec2 start = worldPositionOf(piece);
    piece->setVisible(false);
    board().changePeace(piece, board().getRandomPeaceLib(board().getRecoveryPeaceNum()), false);
    ring->setScale(1);
    ring->setPosition(start);
    ring->setVisible(true);
    screenLayer()->addChild(ring, kFlyingPieceZOrder);
    // Only the latest ring is the one the ring attack takes: a second ring landing in one turn would
    // otherwise leave the first sprite at the top left for the rest of the battle.
    if (_ringPeaceNode && _ringPeaceNode != ring) _ringPeaceNode->removeFromParent();
    // Kept for takeRingPeaceNode, which hands the sprite over and clears this pointer. The screen
    // layer owns it, not this member.
    _ringPeaceNode = ring;
    engine::ccBezierConfig path;
    // The curve sets off upwards and comes in almost level: the second control point lies one unit
    // beside the target, on the side the ring comes from.
    path.controlPoint_1 = start + engine::Vec2(0, 10);
    path.controlPoint_2 = target + engine::Vec2(start.x < target.x ? -1.0f : 1.0f, 0);
    path.endPosition = target;
    // The callback runs 1.5 seconds later, after 0.5 of turning and 1.0 of flight. This reference
    // keeps the piece alive until then, even if the board drops it.
    engine::RefPtr<PeaceView> keep(piece);
    ring->runAction(engine::Sequence::create(
        halfTurns(),
        engine::Spawn::create(engine::EaseQuadraticActionInOut::create(engine::BezierTo::create(1.0f, path)),
                              halfTurns(), nullptr),
        engine::CallFunc::create([this, keep] {
            PeaceView* p = keep.get();
            p->setVisible(true);
            // The kind is read on arrival, not at take-off, so the look fits whatever the piece is
            // by then. Pieces of no special kind get the look of their skill status, which needs
            // the config.
            switch (p->kind) {
            case PIECE_KIND_BOMB:
                p->applyBombEffect();
                break;
            case PIECE_KIND_RECOVERY:
                p->applyTwinkleEffect();
                break;
            case PIECE_KIND_RAINBOW:
                p->applyRainbowEffect(true);
                break;
            case PIECE_KIND_HIDEOUT:
                p->applyHideoutPiece();
                break;
            default:
                if (getConfig())
                    p->applySkillStatusEffect(getConfig()->configPeaceSkillStatus.getSkillStatus(p->getID()));
                break;
            }
        }),
        nullptr));
    playSe("13028");
}

// --- recovery and rainbow pieces ---

void QuestBattleBoardFx::appearRecoveryPeace(const engine::Vec2& cell) {
    appearRecoveryPeaceWithPeaceView(board().getPeaceFromMatrix(cell));
}

// Without the flip picture or a parent to put it in, the piece changes at once and without a
// sound. Otherwise the piece changes while hidden behind the turning picture. The result is the
// same board either way, only the show differs.
void QuestBattleBoardFx::appearRecoveryPeaceWithPeaceView(PeaceView* piece) {
    if (!piece) return;
    ConfigPeaceLib* lib = board().getPeaceLibWithKind(PIECE_KIND_RECOVERY);
    engine::Sprite* flip = engine::Sprite::create(kRecoveryFlip);
    if (!flip || !piece->getParent()) {
        board().changePeace(piece, lib, false);
        return;
    }
    playSe("13018");
    // Selection and switch mode are cleared while the piece is still the old one, so neither look
    // is carried over to the recovery piece.
    piece->setSelected(false);
    piece->setSwitchRecoveryMode(false);
    piece->setVisible(false);
    board().changePeace(piece, lib, false);
    if (lib) piece->setupSelHilightImagePath(lib);
    // The piece's own position, in the parent's space the flip joins: its world position read in
    // that space (which sits inside the board) would draw the flip away from the piece.
    flip->setPosition(piece->getPosition());
    piece->getParent()->addChild(flip, kFlyingPieceZOrder);
    flip->setVisible(true);
    // The flip takes 0.3 seconds, three turns of 0.1. The reference keeps the piece alive for the
    // callback, which shows it just before the flip removes itself.
    engine::RefPtr<PeaceView> keep(piece);
    flip->runAction(engine::Sequence::create(
        engine::Repeat::create(engine::OrbitCamera::create(0.1f, 1, 0, 270, 90, 0, 0), 3),
        engine::CallFunc::create([keep] { keep->setVisible(true); }), engine::RemoveSelf::create(), nullptr));
}

void QuestBattleBoardFx::showRainbowPeaceEffect(const std::vector<PeaceView*>& pieces, bool all) {
    // One large effect stands for the whole board here: it is placed on the piece at cell (3, 5)
    // and the list is not read. If that cell has no piece, nothing is shown.
    if (all) {
        PeaceView* centre = board().getPeaceFromCell(3, 5);
        if (!centre) return;
        if (PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), kRainbowPart, "AllBrake", nullptr)) {
            part->setPosition(worldPositionOf(centre));
            part->setLocalZOrder(QuestBattleBoard::kEffectZOrder);
        }
        return;
    }
    engine::Node* layer = _effectRoot.get();
    if (!layer || !layer->getParent()) return; // the plain node is shown only inside the board's frame
    const engine::Vec2 origin = worldPositionOf(layer);
    for (PeaceView* piece : pieces) {
        if (!piece) continue;
        if (PartsBase* part = DispUtils::PartsLoadUI(layer, kRainbowPart, "Brake", nullptr)) {
            // The part is a child of the effect node, so the node's world position is taken off: a
            // piece at (300, 400) and a node at (100, 50) give (200, 350).
            part->setPosition(worldPositionOf(piece) - origin);
            part->setScale(1.2f);
            part->setLocalZOrder(QuestBattleBoard::kEffectZOrder);
        }
    }
}

// --- drops flying into their counters ---

engine::FiniteTimeAction* QuestBattleBoardFx::createAbsorbAction(const engine::Vec2& target, float delay,
                                                                 Done startCall, Done endCall, float seconds,
                                                                 float scale) {
    // Zero or negative values choose the defaults, which is why the header's default arguments are
    // 0. With a delay of 0.5 and no seconds given, endCall runs after 0.9 seconds.
    const float t = seconds > 0 ? seconds : 0.4f;
    const float s = scale > 0 ? scale : 0.1f;
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(std::max(0.f, delay)));
    // A call that was not given adds no step, so an empty function is never invoked.
    if (startCall) steps.push_back(engine::CallFunc::create(std::move(startCall)));
    // Both run over the same time, but the quintic ease starts more slowly than the cubic one: the
    // node is clearly on its way before it shrinks. The target is in the space of the node's
    // parent.
    steps.push_back(
        engine::Spawn::create(engine::EaseCubicActionIn::create(engine::MoveTo::create(t, target)),
                              engine::EaseQuinticActionIn::create(engine::ScaleTo::create(t, s)), nullptr));
    if (endCall) steps.push_back(engine::CallFunc::create(std::move(endCall)));
    return engine::Sequence::create(steps);
}

// The gold appears 70 to the left of and 40 above the given position, waits 0.4 seconds, flies to
// the top left corner in another 0.4 and is then removed by its own action.
engine::Node* QuestBattleBoardFx::createLWFNode(const engine::Vec2& position, int value) {
    engine::VectorAnimationNode* gold = engine::VectorAnimationNode::create(kGoldDrop);
    if (!gold) return nullptr;
    gold->setPosition(position + engine::Vec2(-70, 40));
    gold->setScale(0.6f);
    screenLayer()->addChild(gold);
    engine::Node* node = gold;
    gold->runAction(createAbsorbAction(engine::Vec2(0, visibleHeight()), 0.4f, nullptr, [this, node, value] {
        (void)value; // travels with the removal and changes nothing
        removeLWFNode(node);
    }));
    playSe("13026");
    return gold;
}

void QuestBattleBoardFx::removeLWFNode(engine::Node* node) {
    // Only a vector animation node is removed; null and other nodes are left alone.
    if (node && engine::VectorAnimationNode::isVectorAnimationNode(node)) node->removeFromParent();
}

// Without an icon in the layout, the drops fly to the top left corner of the visible area.
// Otherwise half the icon's size is added to its world position: an icon of 40 by 40 at (500, 900)
// gives (520, 920).
engine::Vec2 QuestBattleBoardFx::getItemBoxTarget() const {
    if (!_itemBoxIcon || !_itemBoxIcon->getParent()) return engine::Vec2(0, visibleHeight());
    const engine::Size size = _itemBoxIcon->getContentSize();
    return _itemBoxIcon->getParent()->convertToWorldSpace(_itemBoxIcon->getPosition()) +
           engine::Vec2(size.width / 2, size.height / 2);
}

// Called once for each drop. absorbItemDrops must have set _absorbingItemCount to the number of
// drops beforehand: with three drops it goes 3, 2, 1, 0, and only the last landing goes past the
// check below.
void QuestBattleBoardFx::landItemDrop(int count, PartsBase* box, Done whenAllLanded) {
    saturate::addTo(_itemCount, count); // a resumed count may already sit at the int's top
    setNumItemBox(_itemCount);
    DispUtils::PartsRemove(box);
    if (--_absorbingItemCount > 0) return;
    _absorbingItemCount = 0;
    // An icon that is already moving is left to finish, so jumps do not pile up.
    if (_itemBoxIcon && _itemBoxIcon->getNumberOfRunningActions() == 0)
        _itemBoxIcon->runAction(createIconJumpAction());
    // The list is emptied before the callback, so drops the callback creates are not wiped out.
    _itemDropList.clear();
    if (whenAllLanded) whenAllLanded();
}

namespace {
constexpr const char* kItemDropLayouts[] = {
    "ccbi/parts/quest/itemDrop/ItemDrop", "ccbi/parts/quest/itemDrop/ItemDrop2",
    "ccbi/parts/quest/itemDrop/ItemDrop3", "ccbi/parts/quest/itemDrop/ItemDrop4"};
constexpr const char* kItemDropShadow = "images/questEffect/shadow_small.png";
constexpr int kItemDropZOrder = 3;

// The jewel and the amount over the box, for the item kinds that carry one.
void showItemDropInfo(PartsBase* box, int objectType, std::int64_t objectId, int amount) {
    // The info starts hidden and is shown only at the very end, so each early return below leaves
    // the box without it.
    box->setNodeVisible("_itemInfo", false);
    if (objectType != static_cast<int>(GameObjectType::Item)) return;
    const MItem& item = MItemCustomDao::selectValidById(objectId);
    if (item.itemType != 6 && item.itemType != 15) return;
    // Parts of the layout are looked up by name and may be absent; each one that is missing is
    // skipped.
    if (auto* icon = dynamic_cast<engine::Sprite*>(box->getObject("_imgIcon")))
        icon->setTexture(
            PelmoraResourceUtil::getJewelImagePath(item, PelmoraResourceUtil::JEWEL_IMAGE_SMALL));
    auto* number = dynamic_cast<engine::Label*>(box->getObject("_txtNum"));
    if (number) number->setString(PartsBaseReader::longToStringWithComma(amount, amount < 0));
    TextLabelUtil::centering(box, {"_txtSign", "_txtNum"});
    engine::Node* area = box->getObject("_areaText");
    engine::Node* balloon = box->getObject("_imgBalloon");
    // The balloon is only ever widened: text 150 wide in an area of 100 stretches it by 1.5, while
    // shorter text leaves it alone. The sign counts as part of the text, and an area of width 0 is
    // ruled out because it is the divisor.
    if (number && area && balloon && area->getContentSize().width > 0) {
        float width = number->getContentSize().width;
        if (engine::Node* sign = box->getObject("_txtSign")) width += sign->getContentSize().width;
        const float room = area->getContentSize().width;
        if (width > room) balloon->setScaleX(balloon->getScaleX() * width / room);
    }
    box->setNodeVisible("_itemInfo", true);
}
} // namespace

PartsBase* QuestBattleBoardFx::createItemDrop(int imgType, const engine::Vec2& position, int count,
                                              int objectType, std::int64_t objectId, int amount) {
    // Types 0 to 3 have a layout of their own; any other value uses the first.
    const bool known = imgType >= 0 && imgType < static_cast<int>(std::size(kItemDropLayouts));
    PartsBase* box = DispUtils::PartsCreate(kItemDropLayouts[known ? imgType : 0]);
    if (!box) return nullptr;
    engine::Node* layer = monsterParent();
    engine::Sprite* shadow = engine::Sprite::create(kItemDropShadow);
    // The shadow is optional. It joins the layer before the box at the same z-order, so the box is
    // drawn over it, and it grows and fades in within 0.1 seconds.
    if (shadow) {
        shadow->setPosition(position + engine::Vec2(-10, -12));
        shadow->setScale(0.2f);
        shadow->setOpacity(0);
        layer->addChild(shadow, kItemDropZOrder);
        shadow->runAction(engine::Spawn::create(engine::FadeIn::create(0.1f),
                                                engine::ScaleTo::create(0.1f, 1.6f), nullptr));
    }
    showItemDropInfo(box, objectType, objectId, amount);
    box->setPosition(position);
    box->runAnimationsForSequenceNamed("Default Timeline", 0);
    layer->addChild(box, kItemDropZOrder);
    playSe("13002");
    // The list holds plain pointers: the box and the shadow belong to the layer. The count goes on
    // the counter only when the drop is absorbed.
    _itemDropList.push_back({count, box, shadow});
    return box;
}

void QuestBattleBoardFx::absorbItemDrops(float delay, Done done) {
    const engine::Vec2 target = getItemBoxTarget();
    // A copy is walked because landItemDrop empties the member list on the last landing, which for
    // a drop without a box can happen inside this loop.
    const std::vector<ItemDrop> drops = _itemDropList;
    // Set to the full number before anything lands; counting up in the loop would let an early
    // landing pass for the last one.
    _absorbingItemCount = static_cast<int>(drops.size());
    if (drops.empty()) {
        if (done) done();
        return;
    }
    for (const ItemDrop& drop : drops) {
        if (drop.box) {
            PartsBase* box = drop.box;
            const int count = drop.count;
            // Each box carries its own count and a copy of done, but landItemDrop calls done only
            // for the last one to land. The info is hidden as the flight starts, so it does not
            // shrink along with the box.
            box->runAction(createAbsorbAction(
                target, delay, [box] { box->setNodeVisible("_itemInfo", false); },
                [this, count, box, done] { landItemDrop(count, box, done); }));
        } else {
            // There is nothing to fly, so the drop lands at once without waiting for the delay; it
            // must still land, or the number of open drops would never reach 0.
            landItemDrop(drop.count, nullptr, done);
        }
        // The shadow fades where it lies, 0.3 seconds against the box's flight of 0.4, and then
        // removes itself.
        if (drop.shadow) {
            drop.shadow->runAction(
                engine::Sequence::create(engine::DelayTime::create(delay),
                                         engine::Spawn::create(engine::ScaleTo::create(0.3f, 0.01f),
                                                               engine::FadeOut::create(0.3f), nullptr),
                                         engine::RemoveSelf::create(), nullptr));
        }
    }
}

void QuestBattleBoardFx::absrbItemDropsForget(float delay) {
    absorbItemDrops(delay, nullptr);
}

// Puts all drops on the counter at once, with no flight, icon jump or callback: 5 on the counter
// and drops of 2 and 3 end at 10.
void QuestBattleBoardFx::absrbItemDropsDel() {
    if (_itemDropList.empty()) return;
    for (const ItemDrop& drop : _itemDropList) {
        saturate::addTo(_itemCount, drop.count);
        setNumItemBox(_itemCount);
        DispUtils::PartsRemove(drop.box);
    }
    _itemDropList.clear();
}

engine::FiniteTimeAction* QuestBattleBoardFx::createIconJumpAction() {
    // Two hops, 7 high and then 3.5, in 0.3 seconds altogether. Their displacement is zero, so the
    // icon ends where it began.
    return engine::Sequence::create(engine::JumpBy::create(0.2f, engine::Vec2::ZERO, 7, 1),
                                    engine::JumpBy::create(0.1f, engine::Vec2::ZERO, 3.5f, 1), nullptr);
}

// Changes only the label; _itemCount is set by the callers. Without the label in the layout
// nothing happens.
void QuestBattleBoardFx::setNumItemBox(int count) {
    if (!_numItemBox) return;
    // Sixteen characters hold any 32-bit number, sign and end included.
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    _numItemBox->setString(text);
}

void QuestBattleBoardFx::setNumHideoutPiece(int count, int max, bool jump) {
    if (_hideoutPieceCountLabel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", count);
        _hideoutPieceCountLabel->setString(text);
        // The number and the picture for the maximum take turns: 9 of 10 shows the number, 10 of
        // 10 or more shows the picture. The text is updated in both cases.
        _hideoutPieceCountLabel->setVisible(count < max);
    }
    if (_hideoutPieceCountMax) _hideoutPieceCountMax->setVisible(count >= max);
    if (jump && _hideoutPieceIcon) _hideoutPieceIcon->runAction(createIconJumpAction());
}

// --- break particle pools ---

engine::ParticleSystem* QuestBattleBoardFx::generateParticleAt(int kind) {
    if (kind < 0 || kind > 1) return nullptr;
    engine::ParticleSystem* system = engine::ParticleSystem::create(kParticleFiles[kind]);
    if (!system) return nullptr;
    system->retain();
    // The system has to outlive its first burst to be used again, so it must not remove itself
    // when finished. It is stopped so that it emits nothing while it waits in the pool.
    system->setAutoRemoveOnFinish(false);
    system->stopSystem();
    return system;
}

void QuestBattleBoardFx::setupParticleBuffer() {
    for (int kind = 0; kind < 2; ++kind) {
        // A second call adds another 36 of each kind instead of replacing the first ones. Systems
        // that cannot be created are left out, so a pool may be smaller but holds no null from
        // here.
        _particlePool[kind].reserve(_particlePool[kind].size() + kParticlePoolSize);
        for (int i = 0; i < kParticlePoolSize; ++i) {
            if (engine::ParticleSystem* system = generateParticleAt(kind))
                _particlePool[kind].push_back(system);
        }
    }
}

void QuestBattleBoardFx::destroyParticleBuffer() {
    for (std::vector<engine::ParticleSystem*>& pool : _particlePool) {
        // Balances the retain in generateParticleAt. Only systems in the pool at this moment are
        // released, so one taken out through editParticlePool remains the taker's to release.
        for (engine::ParticleSystem* system : pool)
            if (system) system->release();
        pool.clear();
    }
}

// --- resources of the battle ---

void QuestBattleBoardFx::preloadBattleItems() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSpriteSheets)
        frames->addSpriteFramesWithFile(sheet);
    // The chain rating picture is loaded directly as a texture, as it is not among the sheets
    // above.
    engine::TextureCache::getInstance()->addImage(kChainRatingTexture);
    const auto accounts = TAccountDao::selectAll();
    // The sheets and the texture are loaded for everyone. If the first account has register status
    // 0, the fever decoration, the parts and the particle pools are skipped; with no account at
    // all, the full load goes on.
    if (accounts.first != accounts.second && accounts.first->second.registerStatus == 0) return;
    // The decoration is entered and added to the screen only to run through its setup once, and is
    // taken off again straight away.
    if (QuestFeverDeco* deco = QuestFeverDeco::create()) {
        deco->entry();
        screenLayer()->addChild(deco);
        deco->removeFromParent();
    }
    for (const std::string& path : preloadedParts()) {
        if (PartsBase* part = DispUtils::PartsCreate(path.c_str())) {
            // The part is made only for what its creation loads. The reference holds it until the
            // end of this step, so removing it from a parent cannot free it in the middle of the
            // call.
            engine::RefPtr<PartsBase> keep(part);
            part->removeFromParent();
        }
    }
    setupParticleBuffer();
}

// Also works after a preload that stopped early: empty pools are simply passed over. The particles
// go before the frames and textures.
void QuestBattleBoardFx::unloadBattleItems() {
    destroyParticleBuffer();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSpriteSheets)
        frames->removeSpriteFramesFromFile(sheet);
    for (const char* texture : kUnloadedTextures)
        engine::TextureCache::getInstance()->removeTextureForKey(texture);
}
