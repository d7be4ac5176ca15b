/*
 * Draws the board plainly while there is no displacement; otherwise captures it offscreen, draws
 * it as usual and lays the shifted copy on top through an inverted clip. Creation builds the
 * offscreen texture and its shader, setNode hangs the board and the offscreen into two separate
 * clips, and visit chooses the path on each draw. The displacement feeds the shader, the
 * offscreen's position and the test in visit, so it has to change through setDisplace, which keeps
 * the three in step. Masks can be added only after setNode, which makes their holder.
 */
#include "Classes/pelmora/battle/RenderEffectNode.h"

#include <cmath>

#include "Classes/pelmora/battle/DisplaceTo.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kShaderName = "RenderEffectNodeDisplace";

} // namespace

namespace {
// The mask laid over the board's copy.
constexpr const char* kMaskImage = "images/quest/skill_peace_mask.png";
// The stencil picture of the inverted clip.
constexpr const char* kMaskHolderImage = "images/quest/quest_00018_inv.png";
// The grey map that shifts the board's copy.
constexpr const char* kGrayMapImage = "pelmora/images/quest/freeze_gray.png";

// White grey-map pixels stay, black ones move by the full distance; whatever is shifted
// from outside the texture is transparent. The vertex colour is not used.
const char* const kDisplaceFrag = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D u_grayscaleTexture;
uniform float u_displaceDistance;

void main() {
    vec4 g = vec4(1.0) - texture2D(u_grayscaleTexture, v_texCoord);
    vec2 t = v_texCoord + vec2(g.r, g.g) * u_displaceDistance;
    if (t.x < 0.0 || t.x >= 1.0 || t.y < 0.0 || t.y >= 1.0) {
        gl_FragColor = vec4(0.0);
    } else {
        gl_FragColor = texture2D(CC_Texture0, t);
    }
}
)";

// Displacements smaller than this, of either sign, count as none, and visit then skips the
// capture.
constexpr float kNoDisplace = 1.1920929e-7f;

// Gives null for an empty path or a picture that does not load, so callers test the result before
// using it.
engine::Sprite* spriteOf(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

} // namespace

// The node comes back autoreleased: the caller has to add it to a parent or retain it. A failed
// init deletes it and gives null.
RenderEffectNode* RenderEffectNode::create(int texNo, const std::string& stencilImagePath, float scale) {
    auto* node = new RenderEffectNode();
    if (!node->initWithStencil(texNo, stencilImagePath, scale)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Releases just what this class retained. The shader state and the mask holder are borrowed from
// the offscreen's sprite and the inverted clip, so they get no release here.
RenderEffectNode::~RenderEffectNode() {
    if (_offscreen) _offscreen->release();
    if (_grayMap) _grayMap->release();
    if (_invertedClip) _invertedClip->release();
}

bool RenderEffectNode::initWithStencil(int texNo, const std::string& stencilImagePath, float scale) {
    if (!Node::init()) return false;
    _stencilImagePath = stencilImagePath;
    _scale = scale;
    engine::Size size;
    if (engine::Texture2D* inv = engine::TextureCache::getInstance()->addImage(kMaskHolderImage))
        size = inv->getContentSize();
    // The offscreen matches the scaled size of the holder picture, rounded down: 101 points at
    // scale 0.5 give 50. A side of 0 makes no render texture, and the later code then works
    // without a copy.
    const int w = static_cast<int>(std::floor(scale * size.width));
    const int h = static_cast<int>(std::floor(scale * size.height));
    if (w > 0 && h > 0) _offscreen = engine::RenderTexture::create(w, h);
    if (_offscreen) {
        _offscreen->retain();
        _offscreen->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        engine::GLProgram* program = engine::GLProgram::createWithByteArrays(
            engine::GLProgramCache::positionTextureColorNoMvpVert(), kDisplaceFrag);
        if (program) {
            program->setName(kShaderName);
            _shaderState = engine::GLProgramState::create(program);
        }
        if (_shaderState && _offscreen->getSprite()) {
            // Assigning the state to the sprite is what keeps it alive; _shaderState is a plain
            // pointer beside it.
            _shaderState->setUniformFloat("u_displaceDistance", 0.f);
            _offscreen->getSprite()->setGLProgramState(_shaderState);
        }
    }
    reset();
    // This has to come after the shader state is made: the grey map is bound only on the call that
    // loads it, and later calls return early.
    setTexNo(texNo);
    return true;
}

void RenderEffectNode::setNode(engine::Node* background, engine::Node* middle, engine::Node* pieces) {
    auto* holder = engine::Node::create();
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    const auto adopt = [holder](engine::Node* node, int z) {
        if (!node) return;
        // Leaving the old parent may drop the last reference, so this one holds the node until the
        // holder has it. Removing without cleanup keeps the node's actions.
        engine::RefPtr<engine::Node> keep(node);
        node->removeFromParentAndCleanup(false);
        holder->addChild(node, z);
    };
    adopt(background, 1);
    adopt(middle, 2);
    adopt(pieces, 3);
    if (background) background->setPosition(engine::Vec2(0, 1));
    // Puts the pieces' origin at the left edge of the centred background, 1.5 further out. A
    // background 400 wide at scale 0.5 gives -200 / 2 - 1.5 = -101.5; without a background x is
    // -1.5.
    if (pieces)
        pieces->setPositionX(-(background ? background->getContentSize().width * _scale : 0.f) / 2 - 1.5f);

    if (_offscreen) {
        _offscreen->setKeepMatrix(true);
        const float width = engine::Director::getInstance()->getVisibleSize().width;
        // The comparison is exact: a visible width of 426 gets the sideways offset of 53, any
        // other width gets 0.
        setViewportOffset(width == 426.f ? engine::Vec2(53, 50) : engine::Vec2(0, 50));
    }

    // Without the frame's stencil the board is not shown.
    if (engine::Sprite* stencil = spriteOf(_stencilImagePath)) {
        stencil->setScale(_scale);
        stencil->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        stencil->setPosition(engine::Vec2(0, 1));
        auto* clip = engine::ClippingNode::create(stencil);
        // Stencil pixels with an alpha of 0.01 or less count as holes, so the board shows only
        // where the frame picture has some opacity.
        clip->setAlphaThreshold(0.01f);
        clip->addChild(holder);
        addChild(clip);
    }

    _maskHolder = spriteOf(kMaskHolderImage);
    if (_maskHolder) {
        _maskHolder->setScale(_scale);
        _maskHolder->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        _maskHolder->setPosition(engine::Vec2(0, -190));
    }
    if (_invertedClip) _invertedClip->release();
    _invertedClip = engine::ClippingNode::create(_maskHolder);
    // The clip is deliberately not added as a child: Node::visit would then draw the copy into its
    // own capture. With no parent to hold it, it lives by this reference.
    _invertedClip->retain();
    // Inverted, the clip shows the copy where the stencil is transparent. Masks become children of
    // the stencil, so each one cuts a further hole into the copy.
    _invertedClip->setInverted(true);
    _invertedClip->setAlphaThreshold(0.01f);
    if (_offscreen) _invertedClip->addChild(_offscreen);
}

// The position is in the holder's own unscaled space. Before setNode has made a holder the call
// does nothing.
void RenderEffectNode::addMask(const engine::Vec2& position) {
    if (!_maskHolder) return;
    engine::Sprite* mask = spriteOf(kMaskImage);
    if (!mask) return;
    mask->setPosition(position);
    // Cancels the scale inherited from the holder: at a board scale of 0.5 the mask gets 2, and 2
    // * 0.5 shows it at its natural size.
    mask->setScale(1.f / _scale);
    _maskHolder->addChild(mask);
}

void RenderEffectNode::removeAllMask() {
    if (_maskHolder) _maskHolder->removeAllChildren();
}

void RenderEffectNode::setDisplace(float d) {
    _displace = d;
    if (_shaderState) _shaderState->setUniformFloat("u_displaceDistance", d);
    if (_offscreen) {
        const engine::Size holder = _maskHolder ? _maskHolder->getContentSize() : engine::Size();
        // The shader reads d as a fraction of the texture, and the copy itself moves by the same
        // fraction of the holder's unscaled size. With d = 0.1 and a holder of 400 by 300 it moves
        // by (40, 30).
        _offscreen->setPosition(engine::Vec2(d * holder.width, d * holder.height));
    }
}

// Does not stop an action already running; reset does that.
void RenderEffectNode::applyIn(float duration, float distance) {
    runAction(engine::EaseCubicActionInOut::create(DisplaceTo::create(duration, distance)));
}

// Works exactly as applyIn does; the distance passed decides whether the displacement grows or
// dies away.
void RenderEffectNode::applyOut(float duration, float distance) {
    runAction(engine::EaseCubicActionInOut::create(DisplaceTo::create(duration, distance)));
}

void RenderEffectNode::reset() {
    // Actions stop first, so that none is left to move the node or displace it again after the
    // values are restored.
    stopAllActions();
    setPosition(_origPos);
    setDisplace(0);
}

void RenderEffectNode::setTexNo(int) {
    if (_grayMap) return;
    // The grey levels are the displacement amounts: the map is read at 32 bits whatever the
    // default format of the screen that builds the node.
    using Format = engine::Texture2D::PixelFormat;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The cache would hand back the map in the format it was first loaded with, so a copy in
    // another format is dropped to make addImage read the file again.
    if (engine::Texture2D* cached = cache->getTextureForKey(kGrayMapImage);
        cached && cached->getPixelFormat() != Format::RGBA8888)
        cache->removeTextureForKey(kGrayMapImage);
    const Format previous = engine::Texture2D::getDefaultAlphaPixelFormat();
    // The default format is global to the engine. It is put back straight after the load and
    // before the null test, so a failed load restores it too.
    engine::Texture2D::setDefaultAlphaPixelFormat(Format::RGBA8888);
    engine::Texture2D* map = cache->addImage(kGrayMapImage);
    engine::Texture2D::setDefaultAlphaPixelFormat(previous);
    if (!map) return; // the shader runs without a grey map
    map->setAntiAliasTexParameters();
    map->retain();
    _grayMap = map;
    if (_shaderState) _shaderState->setUniformTexture("u_grayscaleTexture", _grayMap);
}

engine::Size RenderEffectNode::getTextureSize() const {
    return _grayMap ? _grayMap->getContentSize() : engine::Size();
}

void RenderEffectNode::setViewportOffset(const engine::Vec2& offset) {
    if (!_offscreen) return;
    const engine::Size points = engine::Director::getInstance()->getWinSize();
    const engine::Size pixels = engine::Director::getInstance()->getWinSizeInPixels();
    // The first rectangle is in points and the second in pixels; the two differ when the content
    // scale is not 1.
    _offscreen->setVirtualViewport(offset, engine::Rect(0, 0, points.width, points.height),
                                   engine::Rect(0, 0, pixels.width, pixels.height));
}

void RenderEffectNode::visit() {
    if (!isVisible()) return;
    if (std::fabs(_displace) < kNoDisplace) {
        Node::visit();
        return;
    }
    if (_offscreen) {
        _offscreen->beginWithClear(0, 0, 0, 0);
        // Calls the base visit directly, since a call to visit here would enter this method again
        // without end.
        Node::visit();
        _offscreen->end();
    }
    Node::visit();
    if (!_invertedClip) return;
    // The shifted copy, drawn in the parent's space moved by (-3, 200).
    _invertedClip->setPosition(engine::Vec2(-3, 200));
    _invertedClip->visit();
}
