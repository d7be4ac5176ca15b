/*
 * Groups particle systems that share one texture and keeps their back pointers to the batch in
 * step with the child list. An add goes through accepts, then the base class, then setBatchNode,
 * and last the capacity grows to cover the particles of all systems. The texture is retained here,
 * while the systems hold the batch by a plain pointer that is cleared when they leave or the batch
 * dies.
 */
#include "engine/2d/ParticleBatchNode.h"

#include "engine/2d/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::create(const std::string& fileImage, int capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(fileImage), capacity);
}

// A null texture makes initWithTexture fail, so an image that did not load gives nullptr here and
// in create.
ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* b = new ParticleBatchNode();
    if (b->initWithTexture(texture, capacity)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

ParticleBatchNode::ParticleBatchNode() = default;

// Systems may outlive the batch through other references, so their back pointers are cleared while
// the child list still exists.
ParticleBatchNode::~ParticleBatchNode() {
    for (Node* c : _children)
        if (auto* p = dynamic_cast<ParticleSystem*>(c)) p->setBatchNode(nullptr);
    if (_texture) _texture->release();
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!texture || !Node::init()) return false;
    setTexture(texture);
    _capacity = capacity > 0 ? capacity : DEFAULT_CAPACITY;
    return true;
}

// The new texture is retained before the old one is released. A premultiplied blend is swapped for
// the plain alpha one when the texture's colours are not premultiplied; other blends stay.
void ParticleBatchNode::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    if (texture && !texture->hasPremultipliedAlpha() && _blendFunc == BlendFunc::ALPHA_PREMULTIPLIED)
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// Not a pure test: accepting the first system also overwrites the batch's blend. A null child
// fails the cast and is refused.
bool ParticleBatchNode::accepts(Node* child) {
    auto* p = dynamic_cast<ParticleSystem*>(child);
    if (!p) {
        log(LogLevel::Error, "ParticleBatchNode: only particle systems can be added");
        return false;
    }
    if (p->getTexture() != _texture) {
        log(LogLevel::Error, "ParticleBatchNode: the system's texture is not the batch's");
        return false;
    }
    // The first system decides the batch's blend.
    if (_children.empty()) _blendFunc = p->getBlendFunc();
    return true;
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (!child || !accepts(child)) return;
    Node::addChild(child, localZOrder, tag);
    // The parent is checked again because the base class has the last word on whether the child
    // was added.
    if (child->getParent() == this) static_cast<ParticleSystem*>(child)->setBatchNode(this);
    // Doubles until everything fits: 500 with 1200 quads goes to 1000, then 2000. This needs a
    // starting capacity above zero, which initWithTexture sets.
    while (getQuadCount() > _capacity)
        _capacity *= 2;
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || !accepts(child)) return;
    Node::addChild(child, localZOrder, name);
    if (child->getParent() == this) static_cast<ParticleSystem*>(child)->setBatchNode(this);
    while (getQuadCount() > _capacity)
        _capacity *= 2;
}

void ParticleBatchNode::removeChild(Node* child, bool cleanup) {
    // Done before the base call, while the parent can still be compared; a system under another
    // parent keeps its batch.
    if (auto* p = dynamic_cast<ParticleSystem*>(child); p && p->getParent() == this) p->setBatchNode(nullptr);
    Node::removeChild(child, cleanup);
}

// Counts each system's full particle total, not its live particles, so the figure holds steady
// while they run.
int ParticleBatchNode::getQuadCount() const {
    int n = 0;
    for (Node* c : _children)
        if (auto* p = dynamic_cast<ParticleSystem*>(c)) n += p->getTotalParticles();
    return n;
}

void ParticleBatchNode::dumpProperties(DumpWriter& out) const {
    if (_texture) out.add("image", TextureCache::getInstance()->getTextureFilePath(_texture));
    out.add("quads", getQuadCount());
}

} // namespace engine
