/*
 * Keeps one shown bit per grid cell and turns the bits into a picture in two stages: the setters
 * only change state and raise _needsUpdate, and reload() later rebuilds the layers through
 * setupPuzzleTexture() and updateContent(). There the front sprite is cut by an alpha stencil,
 * groove sprites go over the missing pieces and, if _useRenderTexture is set, the layers are
 * flattened into one sprite. Stencil and grooves take the knob direction from getEdgeShape() and
 * the curve from placeProfile(), so cut and line coincide. The complete sprite lies above the rest
 * and also holds the texture from which reload() makes new layers.
 */
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <climits>
#include <cstdint>

#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneDump.h"

namespace names::JigsawPuzzleNode {
const std::string BACKGROUND = "puzzle-background";
} // namespace names::JigsawPuzzleNode

namespace {

// The complete sprite takes the highest int as its z order and the baked board the next one down,
// so showing the complete still covers a baked board without removing it.
constexpr int kTopZ = 2147483647;
constexpr int kBakedZ = 2147483646;
constexpr unsigned kGlZero = 0x0000;
constexpr unsigned kGlOneMinusSrcColor = 0x0301;
constexpr unsigned kGlOneMinusSrcAlpha = 0x0303;
// The baking target needs a stencil buffer besides its colour, because the clipping node is drawn
// into it.
constexpr unsigned kDepth24Stencil8 = 0x88F0;
// One base point plus 39 points on the curve, taken at the inner steps of a walk in 40.
constexpr int kPolygonVertices = 40;
// These names are the keys by which setupPuzzleTexture() finds the layers it made earlier, so a
// layer must be given its name before the next reload.
constexpr const char* kClippingName = "boardClippingLayer";
constexpr const char* kFrontName = "frontSprite";
constexpr const char* kBackName = "backSprite";
constexpr const char* kEdgeParentName = "edgeLineParent";
constexpr const char* kEdgeLayerName = "edgeLineLayer";
const std::string& kBakedName = names::JigsawPuzzleNode::BACKGROUND;

// For the stencil only the alpha of 1 counts: as a fill it makes a pixel solid, and under the
// eraser's blend it clears one.
const engine::Color4F kOpaqueBlack(0.f, 0.f, 0.f, 1.f);

// The sprite made of a render target's picture, upright and filtered.
engine::Sprite* spriteOfTarget(engine::RenderTexture* target) {
    engine::Texture2D* texture = target->getTexture();
    if (!texture) return nullptr;
    texture->setAntiAliasTexParameters();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return nullptr;
    // A render target's rows are stored bottom up compared with a loaded image, so without the
    // flip the picture would stand on its head.
    sprite->setFlippedY(true);
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    sprite->setPosition(engine::Vec2::ZERO);
    return sprite;
}

// The corners must follow one another around the outline; given crosswise they would describe a
// bow tie instead of a quad.
void fillQuad(engine::DrawNode* node, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    const engine::Vec2 quad[4] = {a, b, c, d};
    node->drawPolygon(quad, 4, kOpaqueBlack, 0.f, kOpaqueBlack);
}

} // namespace

JigsawPuzzleNode* JigsawPuzzleNode::create() {
    return engine::createAutoreleased<JigsawPuzzleNode>();
}

// The node joins the autorelease pool only after its setup succeeded, so a failed one can be
// deleted directly. A caller who wants to keep the result must retain it or add it to a parent.
JigsawPuzzleNode* JigsawPuzzleNode::createWithTexture(engine::Texture2D* texture) {
    auto* node = new JigsawPuzzleNode();
    if (!node->initWithTexture(texture)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

JigsawPuzzleNode* JigsawPuzzleNode::createWithRenderTexture(engine::Texture2D* texture, int rows, int columns,
                                                            const engine::ValueVector& owned,
                                                            const engine::Rect& puzzleRect) {
    JigsawPuzzleNode* node = createWithTexture(texture);
    if (!node) return nullptr;
    if (rows < 1 || columns < 1 || rows > kMaxSide || columns > kMaxSide) {
        // A zero on either side is taken quietly as no grid; a message is written only when both
        // counts are nonzero and one is out of range, such as -1 x 4 or 3 x 65.
        if (rows != 0 && columns != 0)
            engine::log(engine::LogLevel::Error,
                        "JigsawPuzzleNode: grid %d x %d refused, the still shows whole", rows, columns);
        node->showComplete(true);
        return node;
    }
    // As many entries as cells means the still is finished: the grid then stays at its default 1 x
    // 1 and no baking is requested. The product is formed in 64 bits.
    if (static_cast<std::int64_t>(owned.size()) < static_cast<std::int64_t>(rows) * columns) {
        // Both counts come before the owned list, since each of these setters wipes the piece
        // bits. The node returns with _needsUpdate still raised: the board is cut and baked only
        // when reload() runs.
        node->setNumOfRows(rows);
        node->setNumOfCols(columns);
        node->setPuzzleRect(puzzleRect);
        node->configureOwnedPiecesVisible(owned);
        node->_useRenderTexture = true;
    } else {
        node->showComplete(true);
    }
    return node;
}

JigsawPuzzleNode::~JigsawPuzzleNode() = default;

bool JigsawPuzzleNode::init() {
    return initWithTexture(nullptr);
}

bool JigsawPuzzleNode::initWithTexture(engine::Texture2D* texture) {
    if (!Node::init()) return false;
    // The layers come first because the content size and the default puzzle rectangle below are
    // read from the front sprite made here.
    setupPuzzleTexture(texture);
    _completeSprite = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    if (_completeSprite) {
        _completeSprite->setAnchorPoint(engine::Vec2::ZERO);
        _completeSprite->setPosition(engine::Vec2::ZERO);
        // Hidden until showComplete(true). Even while hidden it serves reload() as the keeper of
        // the texture.
        _completeSprite->setVisible(false);
        addChild(_completeSprite.get(), kTopZ);
    }
    const engine::Size size = _frontSprite ? _frontSprite->getContentSize() : engine::Size();
    setContentSize(size);
    _puzzleRect = engine::Rect(0.f, 0.f, size.width, size.height);
    resetPieceStatus();
    return true;
}

// Finds each layer by name and creates it only if it is absent, so it can run again at any time.
// After a bake the back and clipping layers are no longer children, and this call makes fresh
// ones. The texture is used only for a new front sprite; an existing one keeps its own.
void JigsawPuzzleNode::setupPuzzleTexture(engine::Texture2D* texture) {
    auto* clipping = dynamic_cast<engine::ClippingNode*>(getChildByName(kClippingName));
    if (!clipping) {
        clipping = engine::ClippingNode::create();
        clipping->setName(kClippingName);
        addChild(clipping);
    }
    clipping->setAnchorPoint(engine::Vec2::ZERO);
    clipping->setPosition(engine::Vec2::ZERO);
    // Only stencil pixels with an alpha above 0.9 let the front sprite through, so the half
    // transparent rim of the stencil's shapes counts as outside.
    clipping->setAlphaThreshold(0.9f);
    _clippingNode = clipping;

    auto* front = dynamic_cast<engine::Sprite*>(clipping->getChildByName(kFrontName));
    if (!front) {
        front = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
        front->setName(kFrontName);
        clipping->addChild(front);
    }
    front->setAnchorPoint(engine::Vec2::ZERO);
    front->setPosition(engine::Vec2::ZERO);
    _frontSprite = front;

    auto* back = dynamic_cast<engine::Sprite*>(getChildByName(kBackName));
    if (!back) {
        back = engine::Sprite::create(kBackImage);
        // If the background picture cannot be loaded an empty sprite takes its place, so the code
        // below always has a node to name and position.
        if (!back) back = engine::Sprite::create();
        back->setName(kBackName);
        addChild(back);
    }
    // Anchored at the middle of its lower edge and placed at half the front's width, so a
    // background of another width stays centred behind the still.
    back->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    back->setPosition(engine::Vec2(front->getContentSize().width * 0.5f, 125.f));
    _backSprite = back;

    engine::Node* parent = getChildByName(kEdgeParentName);
    if (!parent) {
        parent = engine::Node::create();
        parent->setName(kEdgeParentName);
        addChild(parent);
    }
    engine::Node* layer = parent->getChildByName(kEdgeLayerName);
    if (!layer) {
        layer = engine::Node::create();
        layer->setName(kEdgeLayerName);
        parent->addChild(layer);
    }
    _edgeLineLayer = layer;
}

bool JigsawPuzzleNode::hasValidGrid() const {
    return _numOfRows >= 1 && _numOfCols >= 1 && _numOfRows <= kMaxSide && _numOfCols <= kMaxSide;
}

// Does nothing while the board is up to date. Otherwise the layers must exist again before
// updateContent() works on them, and the previous baked sprite must go, or it would lie under its
// own name beside the new one.
void JigsawPuzzleNode::reload() {
    if (!_needsUpdate) return;
    setupPuzzleTexture(_completeSprite ? _completeSprite->getTexture() : nullptr);
    removeChildByName(kBakedName, true);
    updateContent();
}

// Replaces the shown pieces by the given numbers. Numbers run along a row first, starting at the
// bottom left: with 3 columns, 4 becomes column 1, row 1. This method turns the complete sprite on
// but does not turn it off; that takes showComplete(false).
void JigsawPuzzleNode::configureOwnedPiecesVisible(const engine::ValueVector& owned) {
    // A zero column count must leave here, before the division and remainder below.
    if (_numOfRows == 0 || _numOfCols == 0) return;
    resetPieceStatus();
    if (!hasValidGrid()) {
        showComplete(true);
        return;
    }
    if (static_cast<std::int64_t>(owned.size()) < static_cast<std::int64_t>(_numOfRows) * _numOfCols) {
        for (const engine::Value& v : owned) {
            const int n = v.asInt();
            // Numbers off the grid are dropped by setPieceVisible(). With 3 columns, -1 gives
            // column -1 and -3 gives row -1, and both are refused.
            setPieceVisible(n % _numOfCols, n / _numOfCols, true);
        }
    } else {
        showComplete(true);
    }
    _needsUpdate = true;
}

void JigsawPuzzleNode::showComplete(bool show) {
    if (_completeSprite) _completeSprite->setVisible(show);
}

// Splits the puzzle rectangle evenly, in this node's coordinates. A 300 x 200 rectangle at the
// origin with 3 columns and 2 rows puts piece (2, 1) at (200, 100), sized 100 x 100. Without a
// positive grid the whole rectangle comes back, which also avoids dividing by zero.
engine::Rect JigsawPuzzleNode::getPieceRect(int column, int row) const {
    if (_numOfRows < 1 || _numOfCols < 1) return _puzzleRect;
    const float w = _puzzleRect.size.width / static_cast<float>(_numOfCols);
    const float h = _puzzleRect.size.height / static_cast<float>(_numOfRows);
    return engine::Rect(_puzzleRect.origin.x + w * static_cast<float>(column),
                        _puzzleRect.origin.y + h * static_cast<float>(row), w, h);
}

int JigsawPuzzleNode::getPieceDirection(int column, int row) const {
    // Two's complement keeps the parity right for cells left of or below the grid.
    return ((column + row) & 1) == 0 ? 1 : 0;
}

// True means the side is hollowed by its neighbour's knob, false that this piece's own knob sticks
// out. Cells with an even column plus row have knobs left and right and hollows above and below;
// odd cells are the reverse. So the right side of (0, 0) is a knob and the left side of (1, 0) the
// hollow that receives it.
bool JigsawPuzzleNode::getEdgeShape(int column, int row, EdgePlace place) const {
    const bool even = getPieceDirection(column, row) == 1;
    const bool sideways = place == EdgePlace::Left || place == EdgePlace::Right;
    return sideways ? !even : even;
}

// Cells outside the grid are ignored, as are cells without a stored bit when the grid is invalid.
void JigsawPuzzleNode::setPieceVisible(int column, int row, bool visible) {
    if (column < 0 || column >= _numOfCols || row < 0 || row >= _numOfRows) return;
    const std::size_t bit = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * _numOfCols;
    if (bit >= _pieceStatus.size()) return;
    _pieceStatus[bit] = visible;
    _needsUpdate = true;
}

// Anything beyond the grid counts as shown, because the frame there shows the still. Thus a
// missing piece at the border gets shaped edges against the frame, and an owned one there merges
// into it.
bool JigsawPuzzleNode::isPieceVisible(int column, int row) const {
    if (column < 0 || column >= _numOfCols || row < 0 || row >= _numOfRows) return true;
    const std::size_t bit = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * _numOfCols;
    return bit >= _pieceStatus.size() || _pieceStatus[bit];
}

// Looks at the piece and its four side neighbours, not the diagonal ones. At the border the frame
// stands in as a shown neighbour.
bool JigsawPuzzleNode::isSurroundingPieceVisible(int column, int row) const {
    return isPieceVisible(column, row) && isPieceVisible(column - 1, row) &&
           isPieceVisible(column + 1, row) && isPieceVisible(column, row - 1) &&
           isPieceVisible(column, row + 1);
}

// Forgets which pieces were shown, since a bit's position depends on the grid. Set both counts
// first and the pieces afterwards.
void JigsawPuzzleNode::setNumOfRows(int rows) {
    _numOfRows = rows;
    resetPieceStatus();
}

void JigsawPuzzleNode::setNumOfCols(int columns) {
    _numOfCols = columns;
    resetPieceStatus();
}

void JigsawPuzzleNode::setPuzzleRect(const engine::Rect& rect) {
    _puzzleRect = rect;
    _needsUpdate = true;
}

void JigsawPuzzleNode::resetPieceStatus() {
    // An invalid grid keeps no bits: every piece then counts as shown.
    const std::size_t bits =
        hasValidGrid() ? static_cast<std::size_t>(_numOfRows) * static_cast<std::size_t>(_numOfCols) : 0;
    _pieceStatus.assign(bits, false);
    _needsUpdate = true;
}

void JigsawPuzzleNode::setTexture(engine::Texture2D* texture) {
    if (_frontSprite) _frontSprite->setTexture(texture);
    if (_backSprite) _backSprite->setTexture(texture);
    if (_completeSprite) _completeSprite->setTexture(texture);
    _needsUpdate = true;
}

// The node's size follows the front sprite's new rectangle, but the puzzle rectangle keeps its
// former values until setPuzzleRect() is called.
void JigsawPuzzleNode::setTextureRect(const engine::Rect& rect) {
    if (_frontSprite) _frontSprite->setTextureRect(rect);
    if (_backSprite) _backSprite->setTextureRect(rect);
    if (_completeSprite) _completeSprite->setTextureRect(rect);
    if (_frontSprite) setContentSize(_frontSprite->getContentSize());
    _needsUpdate = true;
}

void JigsawPuzzleNode::setTextureRect(const engine::Rect& rect, bool rotated,
                                      const engine::Size& untrimmedSize) {
    if (_frontSprite) _frontSprite->setTextureRect(rect, rotated, untrimmedSize);
    if (_backSprite) _backSprite->setTextureRect(rect, rotated, untrimmedSize);
    if (_completeSprite) _completeSprite->setTextureRect(rect, rotated, untrimmedSize);
    if (_frontSprite) setContentSize(_frontSprite->getContentSize());
    _needsUpdate = true;
}

// Gives a knob for a side of length 1. The ends t = -1 and 1 lie at x = -0.5 and 0.5 with y = 0,
// and t = 0 is the tip at (0, 0.3). In between x swings out to about 0.14, back to about 0.09 and
// out again, which forms the narrow neck. So x cannot be used to look up y.
engine::Vec2 JigsawPuzzleNode::edgeProfile(float t) {
    const float h = t * t;
    return engine::Vec2(t * (h * (h * 1.7f - 1.8f) + 0.6f), h * (h * 0.3f - 0.6f) + 0.3f);
}

// Scales the profile to a real side around its midpoint. For a vertical side b is its length and a
// the reach across; for a horizontal one a is the length and b the reach. The tip lies 0.3 of the
// reach away, and the sign of the reach picks the direction: a = -200 puts it 60 to the left.
engine::Vec2 JigsawPuzzleNode::placeProfile(const engine::Vec2& mid, float a, float b, bool vertical,
                                            float t) {
    const engine::Vec2 p = edgeProfile(t);
    return vertical ? engine::Vec2(mid.x + a * p.y, mid.y + b * p.x)
                    : engine::Vec2(mid.x + a * p.x, mid.y + b * p.y);
}

// Fills the area between a side and its knob. The curve's points run from t = -0.95 to 0.95, and
// the polygon closes through one base point.
void JigsawPuzzleNode::drawEdgePolygon(engine::DrawNode* drawNode, const engine::Vec2& mid, float a, float b,
                                       bool vertical) {
    if (!drawNode) return;
    engine::Vec2 verts[kPolygonVertices];
    // The base point lies a hundredth of the reach behind the side, so the knob overlaps the piece
    // it grows from and no seam shows between them.
    verts[0] = vertical ? engine::Vec2(mid.x - 0.01f * a, mid.y) : engine::Vec2(mid.x, mid.y - 0.01f * b);
    // The same winding whichever way the knob points.
    const bool forward = vertical ? a < 0.f : b > 0.f;
    for (int i = 1; i < kPolygonVertices; ++i) {
        const float t = 2.f * static_cast<float>(i) / 40.f - 1.f;
        // Running backwards only swaps the slots: step 1 goes to slot 39 and step 39 to slot 1,
        // while slot 0 stays the base point.
        verts[forward ? i : kPolygonVertices - i] = placeProfile(mid, a, b, vertical, t);
    }
    drawNode->drawPolygon(verts, kPolygonVertices, kOpaqueBlack, 0.f, kOpaqueBlack);
}

// Unlike the polygon this covers the full curve, corner to corner, as 40 straight segments from t
// = -1 to 1.
void JigsawPuzzleNode::drawEdgeLine(engine::DrawNode* drawNode, const engine::Vec2& mid, float a, float b,
                                    bool vertical, float radius, const engine::Color4F& colour) {
    if (!drawNode) return;
    engine::Vec2 previous = placeProfile(mid, a, b, vertical, -1.f);
    for (int i = 1; i <= 40; ++i) {
        const float t = 2.f * static_cast<float>(i) / 40.f - 1.f;
        const engine::Vec2 point = placeProfile(mid, a, b, vertical, t);
        drawNode->drawSegment(previous, point, radius, colour);
        previous = point;
    }
}

// Draws the mask for the front sprite: opaque where the still shows, transparent where a piece is
// missing. Shapes are laid out at twice the size and halved when rendered. Returns null if no
// render target can be made.
engine::Sprite* JigsawPuzzleNode::createBoardStencil() {
    engine::DrawNode* fill = engine::DrawNode::create();
    engine::DrawNode* eraser = engine::DrawNode::create();
    // With this blend a pixel keeps its old value times one minus the source alpha. The eraser
    // draws with alpha 1, so whatever it covers becomes transparent.
    eraser->setBlendFunc(engine::BlendFunc{kGlZero, kGlOneMinusSrcAlpha});

    const engine::Size front = _frontSprite ? _frontSprite->getContentSize() : engine::Size();
    const float sw = front.width * 2.f;
    const float sh = front.height * 2.f;
    const engine::Rect r0(_puzzleRect.origin.x * 2.f, _puzzleRect.origin.y * 2.f,
                          _puzzleRect.size.width * 2.f, _puzzleRect.size.height * 2.f);
    using engine::Vec2;
    // Four quads, each between one edge of the still and the matching edge of the puzzle
    // rectangle, make up the frame. For a 400 x 300 still with a rectangle at (50, 40) sized 300 x
    // 200, the doubled bottom quad is (0, 0), (800, 0), (700, 80), (100, 80).
    fillQuad(fill, Vec2(0, 0), Vec2(sw, 0), Vec2(r0.getMaxX(), r0.getMinY()),
             Vec2(r0.getMinX(), r0.getMinY()));
    fillQuad(fill, Vec2(0, 0), Vec2(0, sh), Vec2(r0.getMinX(), r0.getMaxY()),
             Vec2(r0.getMinX(), r0.getMinY()));
    fillQuad(fill, Vec2(sw, 0), Vec2(r0.getMaxX(), r0.getMinY()), Vec2(r0.getMaxX(), r0.getMaxY()),
             Vec2(sw, sh));
    fillQuad(fill, Vec2(0, sh), Vec2(r0.getMinX(), r0.getMaxY()), Vec2(r0.getMaxX(), r0.getMaxY()),
             Vec2(sw, sh));

    const int rows = hasValidGrid() ? _numOfRows : 0;
    const int cols = hasValidGrid() ? _numOfCols : 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < cols; ++column) {
            const engine::Rect p = getPieceRect(column, row);
            const engine::Rect r(p.origin.x * 2.f, p.origin.y * 2.f, p.size.width * 2.f, p.size.height * 2.f);
            const Vec2 c(r.getMidX(), r.getMidY());
            const float m = r.size.width;
            const float n = r.size.height;
            const bool v = isPieceVisible(column, row);
            if (v)
                fillQuad(fill, Vec2(r.getMinX(), r.getMinY()), Vec2(r.getMaxX(), r.getMinY()),
                         Vec2(r.getMaxX(), r.getMaxY()), Vec2(r.getMinX(), r.getMaxY()));
            struct Side {
                EdgePlace place;
                int dc, dr;
            };
            static constexpr Side kSides[] = {{EdgePlace::Left, -1, 0},
                                              {EdgePlace::Bottom, 0, -1},
                                              {EdgePlace::Right, 1, 0},
                                              {EdgePlace::Top, 0, 1}};
            for (const Side& side : kSides) {
                // A knob matters only between a shown and a missing piece. Between two alike cells
                // the mask is the same on both sides of the line.
                if (v == isPieceVisible(column + side.dc, row + side.dr)) continue;
                const bool blank = getEdgeShape(column, row, side.place);
                const float sign = blank ? 1.f : -1.f;
                // A hollow in a shown piece and a knob of a missing piece both take area away from
                // the still; the other two cases add to it. Two neighbours reach the same answer:
                // with (0, 0) shown and (1, 0) missing, the first fills its right knob and the
                // second fills the same shape as its left hollow.
                engine::DrawNode* target = blank == v ? eraser : fill;
                switch (side.place) {
                case EdgePlace::Left:
                    // A positive sign sends a hollow into the piece. The left and bottom sides
                    // reach inward along the positive axis; the right and top sides need the
                    // negated reach for the same effect.
                    drawEdgePolygon(target, Vec2(r.getMinX(), c.y), m * sign, n, true);
                    break;
                case EdgePlace::Bottom:
                    drawEdgePolygon(target, Vec2(c.x, r.getMinY()), m, n * sign, false);
                    break;
                case EdgePlace::Right:
                    drawEdgePolygon(target, Vec2(r.getMaxX(), c.y), -m * sign, n, true);
                    break;
                case EdgePlace::Top:
                    drawEdgePolygon(target, Vec2(c.x, r.getMaxY()), m, -n * sign, false);
                    break;
                }
            }
        }
    }

    engine::Node* container = engine::Node::create();
    fill->setScale(0.5f);
    eraser->setScale(0.5f);
    // The eraser is added after the fill so that its knobs cut into the finished quads instead of
    // being painted over by them.
    container->addChild(fill);
    container->addChild(eraser);
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(front.width), static_cast<int>(front.height),
                                      engine::Texture2D::getDefaultAlphaPixelFormat());
    if (!target) return nullptr;
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(container);
    target->end();
    return spriteOfTarget(target);
}

// Draws one side's groove once, to be reused for the whole grid. It is made at double size with a
// margin of 55 around the piece size, and its knob points right or up. A vertical chip for a 100 x
// 80 piece is 420 x 380 with its anchor at (110, 190), the midpoint of the side; the tip then lies
// at x = 170.
JigsawPuzzleNode::PieceEdgeChip JigsawPuzzleNode::createEdgeTexture(const engine::Size& size, bool vertical) {
    PieceEdgeChip chip;
    chip.scale = 2.f;
    chip.anchor = vertical ? engine::Vec2(55.f * 2.f, (size.height * 0.5f + 55.f) * 2.f)
                           : engine::Vec2((size.width * 0.5f + 55.f) * 2.f, 55.f * 2.f);
    engine::DrawNode* draw = engine::DrawNode::create();
    const float a = size.width * 2.f;
    const float b = size.height * 2.f;
    // Three passes from wide to narrow, each brighter than the last. The layer's blend turns
    // brightness into darkness, so the groove is deepest along its centre and fades outwards.
    drawEdgeLine(draw, chip.anchor, a, b, vertical, 1.2f, engine::Color4F(0.2f, 0.2f, 0.2f, 0.2f));
    drawEdgeLine(draw, chip.anchor, a, b, vertical, 0.8f, engine::Color4F(0.4f, 0.4f, 0.4f, 0.2f));
    drawEdgeLine(draw, chip.anchor, a, b, vertical, 0.4f, engine::Color4F(1.f, 1.f, 1.f, 0.2f));
    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>((size.width + 110.f) * 2.f), static_cast<int>((size.height + 110.f) * 2.f),
        engine::Texture2D::getDefaultAlphaPixelFormat());
    // The chip then has no texture, which the callers take as the sign to leave the grooves out.
    if (!target) return chip;
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(draw);
    target->end();
    chip.texture = target->getTexture();
    if (chip.texture) chip.texture->setAntiAliasTexParameters();
    return chip;
}

engine::Sprite* JigsawPuzzleNode::createEdgeSprite(const PieceEdgeChip& chip) {
    if (!chip.texture) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(chip.texture.get());
    if (!sprite) return nullptr;
    sprite->setFlippedY(true);
    const engine::Size size = chip.texture->getContentSize();
    // The anchor is kept in texture pixels and the sprite wants a fraction, so 110 of 420 becomes
    // about 0.26. An empty texture is left out to avoid dividing by zero.
    if (size.width > 0.f && size.height > 0.f)
        sprite->setAnchorPoint(engine::Vec2(chip.anchor.x / size.width, chip.anchor.y / size.height));
    sprite->setScale(1.f / chip.scale);
    return sprite;
}

// Returns a node even when no grooves can be made, so updateContent() can name and attach it
// without a null check.
engine::Node* JigsawPuzzleNode::createEdgeLineLayer() {
    engine::Node* layer = engine::Node::create();
    if (!hasValidGrid()) return layer;
    // Every piece has the same size, so the first one's is enough for both chips.
    const engine::Size size = getPieceRect(0, 0).size;
    const PieceEdgeChip vertical = createEdgeTexture(size, true);
    const PieceEdgeChip horizontal = createEdgeTexture(size, false);
    if (!vertical.texture || !horizontal.texture) return layer;
    engine::SpriteBatchNode* verticalBatch =
        engine::SpriteBatchNode::createWithTexture(vertical.texture.get(), 29);
    engine::SpriteBatchNode* horizontalBatch =
        engine::SpriteBatchNode::createWithTexture(horizontal.texture.get(), 29);
    if (!verticalBatch || !horizontalBatch) return layer;

    // The sprite is anchored on the side's midpoint, so a negative scale flips the knob to the
    // other side of the line without moving the line itself.
    auto place = [this](engine::SpriteBatchNode* batch, const PieceEdgeChip& chip, const engine::Vec2& at,
                        bool mirrorX, bool mirrorY) {
        engine::Sprite* sprite = createEdgeSprite(chip);
        if (!sprite) return;
        sprite->setPosition(at);
        if (mirrorX) sprite->setScaleX(-sprite->getScaleX());
        if (mirrorY) sprite->setScaleY(-sprite->getScaleY());
        batch->addChild(sprite);
    };
    for (int row = 0; row < _numOfRows; ++row) {
        for (int column = 0; column < _numOfCols; ++column) {
            // Grooves are set around missing pieces only. A side shared by two missing pieces is
            // placed from both, at the same spot and pointing the same way, and so darkens twice.
            if (isPieceVisible(column, row)) continue;
            const engine::Rect r = getPieceRect(column, row);
            // The unmirrored knob points right or up, which is into the piece from its left or
            // bottom side. Those two are mirrored for a knob and the right and top ones for a
            // hollow.
            place(verticalBatch, vertical, engine::Vec2(r.getMinX(), r.getMidY()),
                  !getEdgeShape(column, row, EdgePlace::Left), false);
            place(horizontalBatch, horizontal, engine::Vec2(r.getMidX(), r.getMinY()), false,
                  !getEdgeShape(column, row, EdgePlace::Bottom));
            place(verticalBatch, vertical, engine::Vec2(r.getMaxX(), r.getMidY()),
                  getEdgeShape(column, row, EdgePlace::Right), false);
            place(horizontalBatch, horizontal, engine::Vec2(r.getMidX(), r.getMaxY()), false,
                  getEdgeShape(column, row, EdgePlace::Top));
        }
    }
    // The line darkens what lies beneath it by its own colour.
    verticalBatch->setBlendFunc(engine::BlendFunc{kGlZero, kGlOneMinusSrcColor});
    horizontalBatch->setBlendFunc(engine::BlendFunc{kGlZero, kGlOneMinusSrcColor});
    layer->addChild(verticalBatch);
    layer->addChild(horizontalBatch);
    return layer;
}

// Rebuilds stencil and grooves from the piece bits. Call it through reload(): after a bake the
// layers are detached, and only setupPuzzleTexture() puts new ones in place.
void JigsawPuzzleNode::updateContent() {
    if (_clippingNode) _clippingNode->setStencil(createBoardStencil());

    // The parent must be read before the old layer is removed, as it is the place where the new
    // one goes.
    engine::Node* parent = _edgeLineLayer ? _edgeLineLayer->getParent() : getChildByName(kEdgeParentName);
    if (_edgeLineLayer) _edgeLineLayer->removeFromParent();
    engine::Node* layer = createEdgeLineLayer();
    layer->setName(kEdgeLayerName);
    if (parent) parent->addChild(layer);
    _edgeLineLayer = layer;

    if (_useRenderTexture) {
        const engine::Size size = getContentSize();
        // If this target cannot be made the layers stay attached, and the board is drawn from them
        // directly.
        engine::RenderTexture* target =
            engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                          engine::Texture2D::getDefaultAlphaPixelFormat(), kDepth24Stencil8);
        if (target) {
            // Out of the scene first: a node drawn with a parent is drawn where it stands on
            // the screen, not in this node's own space.
            if (_backSprite) _backSprite->removeFromParent();
            // The members still hold references, so the detached layers live on to be drawn below.
            if (_clippingNode) _clippingNode->removeFromParent();
            _edgeLineLayer->removeFromParent();
            target->beginWithClear(0, 0, 0, 0, 1);
            // The order matters: background, then the cut still, then the grooves, whose blend can
            // only darken what has already been drawn.
            if (_backSprite) target->drawNode(_backSprite.get());
            if (_clippingNode) target->drawNode(_clippingNode.get());
            target->drawNode(_edgeLineLayer.get());
            target->end();
            if (engine::Sprite* baked = spriteOfTarget(target)) {
                baked->setName(kBakedName);
                addChild(baked, kBakedZ);
            }
        }
    }
    _needsUpdate = false;
}

// Pieces are listed by their position in the bit array, column plus row times columns, so the
// numbers match those of the owned list.
void JigsawPuzzleNode::dumpProperties(engine::DumpWriter& out) const {
    Node::dumpProperties(out);
    out.add("grid", std::to_string(_numOfRows) + "x" + std::to_string(_numOfCols));
    std::string pieces;
    for (std::size_t i = 0; i < _pieceStatus.size(); ++i)
        if (_pieceStatus[i]) pieces += (pieces.empty() ? "" : ",") + std::to_string(i);
    out.add("pieces", pieces);
    out.add("complete", _completeSprite && _completeSprite->isVisible());
}
