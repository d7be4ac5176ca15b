/*
 * Groups sprites that share one texture under a single node, which also keeps a blend function and
 * a capacity count. Both factories end in initWithTexture, so a batch they hand out has a texture.
 * A new child must pass accepts, then goes through Node's child handling, and last gets its
 * pointer back to the batch; removal and destruction clear that pointer.
 */
#include "engine/2d/SpriteBatchNode.h"

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

SpriteBatchNode::SpriteBatchNode() = default;

SpriteBatchNode::~SpriteBatchNode() {
    // Sprites retained elsewhere can outlive the batch, so their pointers back are cleared.
    // _children is still valid, as Node's destructor runs after this one.
    for (Node* c : _children)
        if (auto* s = dynamic_cast<Sprite*>(c)) s->setBatchNode(nullptr);
    if (_texture) _texture->release();
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, int capacity) {
    auto* b = new SpriteBatchNode();
    if (b->initWithFile(fileImage, capacity)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* b = new SpriteBatchNode();
    if (b->initWithTexture(texture, capacity)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool SpriteBatchNode::initWithFile(const std::string& fileImage, int capacity) {
    Texture2D* t = TextureCache::getInstance()->addImage(fileImage);
    return t && initWithTexture(t, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!texture || !Node::init()) return false;
    setTexture(texture);
    // Zero or a negative count selects the default: 0 gives 29, 50 stays 50.
    _capacity = capacity > 0 ? static_cast<std::size_t>(capacity) : DEFAULT_CAPACITY;
    setGLProgramName("ShaderPositionTextureColor_noMVP");
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    // The same texture again keeps a blend function set through setBlendFunc; a different one
    // overwrites it.
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    _blendFunc = texture && !texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_NON_PREMULTIPLIED
                                                              : BlendFunc::ALPHA_PREMULTIPLIED;
}

bool SpriteBatchNode::accepts(Node* child) const {
    auto* s = dynamic_cast<Sprite*>(child);
    if (!s) {
        log(LogLevel::Error, "SpriteBatchNode: only sprites can be added");
        return false;
    }
    // Compared by pointer, so two texture objects of one picture do not match.
    if (s->getTexture() != _texture) {
        log(LogLevel::Error, "SpriteBatchNode: the sprite's texture is not the batch's");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (!child || !accepts(child)) return;
    Node::addChild(child, localZOrder, tag);
    if (child->getParent() == this) static_cast<Sprite*>(child)->setBatchNode(this);
    // The 30th child of a batch of 29 gives (29 + 1) * 4 / 3 = 40. Without the + 1, integer
    // division would stick at small values: 1 * 4 / 3 is 1.
    while (_children.size() > _capacity)
        _capacity = (_capacity + 1) * 4 / 3;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || !accepts(child)) return;
    Node::addChild(child, localZOrder, name);
    if (child->getParent() == this) static_cast<Sprite*>(child)->setBatchNode(this);
    while (_children.size() > _capacity)
        _capacity = (_capacity + 1) * 4 / 3;
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    // Cleared before the base call, after which the child may no longer exist.
    if (auto* s = dynamic_cast<Sprite*>(child); s && s->getParent() == this) s->setBatchNode(nullptr);
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    for (Node* c : _children)
        if (auto* s = dynamic_cast<Sprite*>(c)) s->setBatchNode(nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
}

void SpriteBatchNode::draw() {
    applyGLProgramState();
}

void SpriteBatchNode::dumpProperties(DumpWriter& out) const {
    if (_texture) out.add("image", TextureCache::getInstance()->getTextureFilePath(_texture));
    out.add("capacity", static_cast<int>(_capacity));
}

} // namespace engine
