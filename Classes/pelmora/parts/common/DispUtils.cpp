/*
 * Loads interface parts, plays their timelines and removes them at the end, and adds static
 * helpers for fading, blending, gradient text and hit tests. Loading hooks the part's end callback
 * first, attaches the part, then starts the timeline; a missing timeline is answered with a
 * substitute end, so the caller's continuation still runs. Gradient text is built in layers: of
 * two labels with equal measures, one is rendered into a texture that masks a gradient and the
 * other lies beneath it as the outline. The side-fade shader is compiled on first use and then
 * shared through the engine's program cache.
 */
#include "Classes/pelmora/parts/common/DispUtils.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/constants/LookupConstants.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/LayerGradient.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/GLNode.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/Layer.h"

namespace {

// Each side fades from fully transparent within its margin up to full strength at its
// range. A range not above its margin would divide by zero: that side cuts hard at
// the range instead.
const char* const kSideFadeFrag = R"(#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_leftRange;
uniform float u_rightRange;
uniform float u_topRange;
uniform float u_bottomRange;
uniform float u_leftMargin;
uniform float u_rightMargin;
uniform float u_topMargin;
uniform float u_bottomMargin;
float sideFactor(float d, float range, float margin) {
    if (range <= 0.0) return 1.0;
    if (range <= margin) return step(range, d);
    return clamp((d - margin) / (range - margin), 0.0, 1.0);
}
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    float k = sideFactor(v_texCoord.x, u_leftRange, u_leftMargin)
            * sideFactor(1.0 - v_texCoord.x, u_rightRange, u_rightMargin)
            * sideFactor(v_texCoord.y, u_topRange, u_topMargin)
            * sideFactor(1.0 - v_texCoord.y, u_bottomRange, u_bottomMargin);
    gl_FragColor = c * k;
}
)";

// The engine's nodes that draw with a blend function; the others are left alone.
template <class T> bool trySetBlend(engine::Node* node, const engine::BlendFunc& blend) {
    // The result tells whether the type matched, which lets a chain of tries stop at the first
    // hit.
    auto* target = dynamic_cast<T*>(node);
    if (target) target->setBlendFunc(blend);
    return target != nullptr;
}

void setBlendFuncOf(engine::Node* node, const engine::BlendFunc& blend) {
    // The || chain ends at the first type that matches, so a node has its blend set at most once.
    trySetBlend<engine::Sprite>(node, blend) || trySetBlend<engine::Label>(node, blend) ||
        trySetBlend<engine::ParticleSystem>(node, blend) || trySetBlend<engine::Scale9Sprite>(node, blend) ||
        trySetBlend<engine::LayerColor>(node, blend) || trySetBlend<engine::DrawNode>(node, blend) ||
        trySetBlend<engine::MotionStreak>(node, blend) || trySetBlend<engine::SpriteBatchNode>(node, blend) ||
        trySetBlend<engine::ParticleBatchNode>(node, blend);
}

// Indexed by SideFadeType: a side's value finds its range, and four further on its margin.
// kSideFadeTop (2) gives u_topRange at 2 and u_topMargin at 6. Changing the order here or in the
// enum alone would fade the wrong side.
const char* const kUniforms[] = {"u_leftRange",  "u_rightRange",  "u_topRange",  "u_bottomRange",
                                 "u_leftMargin", "u_rightMargin", "u_topMargin", "u_bottomMargin"};

} // namespace

// Bound to the lookup table itself, so no second copy of the map exists.
const std::map<int, std::string>& DispUtils::s_fntPathMap = lookup::DispUtils::s_fntPathMap;

// Gives null also when a layout loads but its root is not a PartsBase.
PartsBase* DispUtils::PartsCreate(const char* path) {
    return dynamic_cast<PartsBase*>(PartsBase::loadUI(path));
}

// The delegate is cleared before the part leaves its parent, so the removal cannot report a
// timeline end to it. The parent may hold the last reference: a caller that still needs the part
// afterwards must retain it first.
void DispUtils::PartsRemove(PartsBase* part) {
    if (!part) return;
    part->clearAnimationManagerDelegate();
    part->removeFromParent();
}

// An empty name stands for "Default Timeline". Unlike PartsRunSequenceOrEnd, a missing timeline
// only gives false here: no end is reported, so a caller waiting for one would wait forever.
bool DispUtils::PartsRunSequenceNamed(PartsBase* part, const std::string& name) {
    if (!part) return false;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    const std::string sequence = name.empty() ? "Default Timeline" : name;
    if (!manager || !manager->hasSequenceNamed(sequence)) return false;
    manager->runAnimationsForSequenceNamedTweenDuration(sequence.c_str(), 0);
    return true;
}

bool DispUtils::PartsRunSequenceOrEnd(engine::Node* part, engine::LayoutAnimationManagerDelegate* delegate,
                                      engine::LayoutAnimationManager* manager, const std::string& name,
                                      const SequenceOrEnd& how) {
    // Without a delegate there is nobody to tell the end to, so nothing is run, logged or
    // scheduled.
    if (!part || !delegate) return false;
    if (!manager) manager = dynamic_cast<engine::LayoutAnimationManager*>(part->getUserObject());
    const std::string sequence = name.empty() ? "Default Timeline" : name;
    // A return inside the switch leaves the end to the timeline itself; a break leads to the
    // substitute end below.
    switch (how.start) {
    case SequenceStart::kRun:
        if (manager && manager->hasSequenceNamed(sequence)) {
            manager->runAnimationsForSequenceNamedTweenDuration(sequence.c_str(), 0);
            return true;
        }
        break;
    case SequenceStart::kAutoPlayed:
        // Only the timeline's existence is checked, not that it is running now.
        if (manager && manager->hasSequenceNamed(sequence)) return true;
        break;
    case SequenceStart::kAnyRunning:
        if (manager && manager->getRunningSequenceName()) return true;
        break;
    }
    const std::string who = how.who ? how.who : part->getName().empty() ? "a part" : part->getName();
    const bool any = how.start == SequenceStart::kAnyRunning;
    engine::log(engine::LogLevel::Warn, "DispUtils: %s has no timeline \"%s\"", who.c_str(),
                any ? "(any)" : sequence.c_str());
    // Copied: the caller's strings may be gone by the next frame.
    const bool null = how.end.has_value() && !*how.end;
    // Unset, the end is the timeline's name; set, it is the given string. A given nullptr travels
    // in the flag, because a std::string cannot hold null. With an empty name and no end, the
    // delegate is told "Default Timeline".
    const std::string end = !how.end.has_value() ? sequence : null ? std::string() : std::string(*how.end);
    // The action belongs to the part but calls the delegate through a plain pointer, so a delegate
    // that is another object must live at least as long as the part.
    part->runAction(engine::CallFunc::create(
        [delegate, end, null] { delegate->completedAnimationSequenceNamed(null ? nullptr : end.c_str()); }));
    return false;
}

engine::Node* DispUtils::PartsGetRootNode(PartsBase* part) {
    if (!part) return nullptr;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    return manager ? manager->getRootNode() : nullptr;
}

// Plays a part once: callback runs when the timeline ends, then the part is removed. If the layout
// cannot be loaded, callback gets null at once, before this returns. With a null parent the part
// comes back unattached and the caller has to add it.
PartsBase* DispUtils::PartsLoadUI(engine::Node* parent, const char* path, const std::string& sequence,
                                  const std::function<void(PartsBase*)>& callback) {
    PartsBase* part = PartsCreate(path);
    if (!part) {
        if (callback) callback(nullptr);
        return nullptr;
    }
    // Hooked before the timeline starts, so that no end can be missed. The part is captured as a
    // plain pointer, since a counted one stored inside the part itself would keep it alive
    // forever.
    part->setAnimCallback([part, callback](const char*) {
        // The callback may remove the part from its parent; this reference keeps it alive until
        // PartsRemove is done with it.
        engine::RefPtr<PartsBase> keep(part);
        if (callback) callback(part);
        PartsRemove(part);
    });
    if (parent) parent->addChild(part);
    PartsRunSequenceOrEnd(part, sequence, {.end = std::nullopt, .start = SequenceStart::kRun, .who = path});
    return part;
}

PartsBase* DispUtils::PartsLoadUI(engine::Node* parent, const char* path,
                                  const std::function<void(PartsBase*)>& callback) {
    return PartsLoadUI(parent, path, "", callback);
}

PartsBase* DispUtils::PartsLoadUINotAutoRemove(engine::Node* parent, const char* path,
                                               const std::string& sequence) {
    // The part is loaded with the callback that removes it, which is then replaced by an empty
    // one, so the part stays after its timeline ends. The substitute end for a missing timeline
    // comes through an action, so it meets the empty callback too.
    PartsBase* part = PartsLoadUI(parent, path, sequence, nullptr);
    if (part) part->setAnimCallback([](const char*) {});
    return part;
}

void DispUtils::PartsApplyBatchNode(engine::ParticleSystem* system) {
    // The batch is made for the system's texture and takes its place under the same parent, so
    // both must exist already.
    if (!system || !system->getTexture() || !system->getParent()) return;
    engine::ParticleBatchNode* batch =
        engine::ParticleBatchNode::createWithTexture(system->getTexture(), system->getTotalParticles());
    if (!batch) return;
    engine::Node* parent = system->getParent();
    parent->addChild(batch);
    const float sx = system->getScaleX(), sy = system->getScaleY(), rotation = system->getRotation();
    // Leaving the parent could drop the last reference before the batch takes the system over.
    // Passing false keeps its actions and schedules going through the move.
    engine::RefPtr<engine::ParticleSystem> keep(system);
    system->removeFromParentAndCleanup(false);
    batch->addChild(system);
    batch->setScale(sx, sy);
    system->setAngle(system->getAngle() + rotation);
    system->setRotation(0);
    system->setScale(1);
}

// Reaches the node and its direct children only; grandchildren keep their blend.
void DispUtils::applyBlendFuncWithChildren(engine::Node* node, const engine::BlendFunc& blend) {
    if (!node) return;
    auto apply = [&blend](engine::Node* n) { setBlendFuncOf(n, blend); };
    apply(node);
    for (engine::Node* child : node->getChildren())
        apply(child);
}

// Unlike applyBlendFuncWithChildren, this goes down the whole subtree.
void DispUtils::setCascadeOpacityEnabled(engine::Node* node, bool enabled) {
    if (!node) return;
    node->setCascadeOpacityEnabled(enabled);
    for (engine::Node* child : node->getChildren())
        setCascadeOpacityEnabled(child, enabled);
}

void DispUtils::removeNodeAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    // The node may be freed here, so it must come last.
    node->removeFromParentAndCleanup(true);
}

void DispUtils::hideNodeAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
}

// Sets one side per call, and calls add up: fading left and then right leaves both active. Range
// and margin are fractions of the texture coordinates. With range 0.2 and margin 0.05, a point
// 0.125 from the side gets (0.125 - 0.05) / 0.15 = 0.5 of its strength. A range of 0 turns that
// side off again.
bool DispUtils::applySideFade(engine::Node* node, SideFadeType side, float range, float margin) {
    auto* target = dynamic_cast<engine::GLNode*>(node);
    if (!target) return false;
    auto* cache = engine::GLProgramCache::getInstance();
    engine::GLProgram* program = cache->getGLProgram(kSideFadeProgramKey);
    if (!program) {
        program = engine::GLProgram::createWithByteArrays(
            engine::GLProgramCache::positionTextureColorNoMvpVert(), kSideFadeFrag);
        if (!program) return false;
        cache->addGLProgram(program, kSideFadeProgramKey);
    }
    // A state that already uses this shader is kept, since it holds the sides set by earlier
    // calls. Otherwise a new one starts with zeros, which means no fade on any side.
    engine::GLProgramState* state = target->getGLProgramState();
    if (!state || state->getGLProgram() != program) {
        state = engine::GLProgramState::create(program);
        if (!state) return false;
        for (const char* u : kUniforms)
            state->setUniformFloat(u, 0.f);
    }
    range = std::clamp(range, 0.f, 1.f);
    margin = std::clamp(margin, 0.f, 1.f);
    // The check keeps a side outside the enum from indexing past kUniforms; the shader is still
    // installed and true returned.
    if (side >= kSideFadeLeft && side <= kSideFadeBottom) {
        state->setUniformFloat(kUniforms[side], range);
        state->setUniformFloat(kUniforms[side + 4], margin);
    }
    target->setGLProgramState(state);
    return true;
}

engine::Label* DispUtils::createOutlineLabel(const OutlineLabelParam* param, const std::string& text,
                                             const std::string& fontPath, bool outlined) {
    if (!param) return nullptr;
    const engine::TTFConfig config(fontPath, static_cast<float>(param->fontSize),
                                   engine::GlyphCollection::DYNAMIC, nullptr, false, param->outlineSize);
    engine::Label* label = engine::Label::createWithTTF(config, text, engine::TextHAlignment::LEFT, 0);
    if (!label) return nullptr;
    label->setTextColor(param->textColor);
    // The plain label carries an invisible outline so that both measure alike.
    label->enableOutline(engine::Color4B(255, 255, 255, outlined ? 255 : 0), param->outlineSize);
    return label;
}

// Draws the top band of the label into a texture. The label itself is changed: its anchor and
// position stay as set here.
engine::RenderTexture* DispUtils::createRenderLabel(const OutlineLabelParam* param, engine::Label* label) {
    if (!param || !label) return nullptr;
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setPosition(engine::Vec2::ZERO);
    const engine::Rect box = label->getBoundingBox();
    // The top band of the box: one font size plus the outline above and below.
    const int band = param->fontSize + 2 * param->outlineSize;
    // With a box 40 high, font size 24 and outline 2, the band is 28 and the shift 12. The label
    // is drawn at y -12, so its part from 12 to 40 fills the texture.
    const float shift = box.size.height - static_cast<float>(band);
    label->setPosition(engine::Vec2(0, -shift));
    const int width = static_cast<int>(box.size.width);
    const int height = band;
    // An empty text has no width and ends here.
    if (width <= 0 || height <= 0) return nullptr;
    engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
    if (!texture) return nullptr;
    texture->setAnchorPoint(engine::Vec2::ZERO);
    texture->setPosition(engine::Vec2::ZERO);
    texture->begin();
    texture->drawNode(label);
    texture->end();
    return texture;
}

engine::RenderTexture* DispUtils::createGradientTexture(const OutlineLabelParam* param,
                                                        const engine::Size& size) {
    if (!param) return nullptr;
    // Fractions are cut off, so a side below 1 becomes 0 and gives null.
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    if (width <= 0 || height <= 0) return nullptr;
    engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
    if (!texture) return nullptr;
    texture->setAnchorPoint(engine::Vec2::ZERO);
    texture->setPosition(engine::Vec2::ZERO);
    engine::LayerGradient* gradient =
        engine::LayerGradient::create(param->gradientStart, param->gradientEnd, param->gradientVector);
    if (!gradient) return nullptr;
    gradient->setAnchorPoint(engine::Vec2::ZERO);
    gradient->setPosition(engine::Vec2::ZERO);
    gradient->setContentSize(size);
    texture->begin();
    texture->drawNode(gradient);
    texture->end();
    return texture;
}

engine::Node* DispUtils::createOutlineLabelNode(const std::string& text, const std::string& fontPath,
                                                OutlineLabelParam* param) {
    if (!param) return nullptr;
    engine::Label* outlined = createOutlineLabel(param, text, fontPath, true);
    engine::Label* plain = createOutlineLabel(param, text, fontPath, false);
    if (!outlined || !plain) return nullptr;
    engine::RenderTexture* glyphs = createRenderLabel(param, plain);
    if (!glyphs || !glyphs->getSprite()) return nullptr;
    const engine::Size size = glyphs->getSprite()->getContentSize();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    // The same distance by which createRenderLabel lowered the plain label, as both labels measure
    // alike. With heights 40 and 28, d is 12: the outlined label goes to -12 to line up with the
    // glyph texture, and inner to -6.
    const float d = outlined->getBoundingBox().size.height - size.height;
    engine::RenderTexture* fill = createGradientTexture(param, size);
    if (!fill) return nullptr;
    // The glyph texture is the stencil: the gradient shows only where its alpha passes the
    // threshold below. Without a threshold, transparent pixels would count as well and the whole
    // rectangle could be filled.
    engine::ClippingNode* clipping = engine::ClippingNode::create(glyphs);
    if (!clipping) return nullptr;
    clipping->setAlphaThreshold(0.1f);
    clipping->addChild(fill);
    clipping->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));

    outlined->setAnchorPoint(engine::Vec2::ZERO);
    outlined->setPosition(engine::Vec2(0, -d));
    engine::Node* inner = engine::Node::create();
    engine::Node* outer = engine::Node::create();
    if (!inner || !outer) return nullptr;
    // The outline goes in first so that the gradient is drawn over it.
    inner->addChild(outlined);
    inner->addChild(clipping);
    inner->setPosition(engine::Vec2(0, -d * 0.5f));
    outer->addChild(inner);
    // Written once nothing can fail any more. Both pointers hold only while the returned node
    // keeps these children.
    param->outlineLabel = outlined;
    param->clippingNode = clipping;
    return outer;
}

// The sign of a cross product: 1 when p lies left of the line from a to b, with y up, -1 on the
// right, 0 on it. For a (0,0), b (1,0) and p (0,1) the area is 1. The comparison is exact, without
// tolerance.
int DispUtils::pointSide(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b) {
    const float area = (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
    return area > 0 ? 1 : area < 0 ? -1 : 0;
}

int DispUtils::pointInTriangle(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                               const engine::Vec2& c) {
    // Three corners in one point have no line: every point would read as on it, so a piece
    // whose second triangle is left at one point would pass every touch. Only the point is on it.
    if (a == b && b == c) return p == a ? -1 : 0;
    // The corners may run in either direction, as only agreement between the signs counts. For
    // corners (0,0), (4,0), (0,4): (1,1) gives 1,1,1 and is inside; (2,0) gives 0,1,1 and is on an
    // edge; (5,0) gives 0,-1,1 and is outside.
    const int s1 = pointSide(p, a, b), s2 = pointSide(p, b, c), s3 = pointSide(p, c, a);
    // Outside when two sides disagree; on an edge (or anywhere on a zero-area triangle's line)
    // when one side is 0 and none disagree.
    const bool hasNegative = s1 < 0 || s2 < 0 || s3<0, hasPositive = s1> 0 || s2 > 0 || s3 > 0;
    if (hasNegative && hasPositive) return 0;
    return s1 == 0 || s2 == 0 || s3 == 0 ? -1 : 1;
}

// Uses the codes of pointInTriangle: 1 inside, -1 on the border, 0 outside. A caller that counts
// the border as a hit must test for non-zero, not for above zero.
int DispUtils::pointInRectangle(const engine::Vec2& p, const engine::Rect& rect) {
    const float x0 = rect.getMinX(), x1 = rect.getMaxX(), y0 = rect.getMinY(), y1 = rect.getMaxY();
    if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) return 0;
    if (p.x == x0 || p.x == x1 || p.y == y0 || p.y == y1) return -1;
    return 1;
}

// Each axis is tested alone and must exceed the threshold. With 10, a move of (10,10) is no scroll
// although it is about 14 long, while (11,0) is one.
bool DispUtils::isScroll(const engine::Vec2& start, const engine::Vec2& current, float threshold) {
    return std::fabs(current.x - start.x) > threshold || std::fabs(current.y - start.y) > threshold;
}
