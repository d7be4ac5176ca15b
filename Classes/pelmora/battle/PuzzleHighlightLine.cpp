#include "Classes/pelmora/battle/PuzzleHighlightLine.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {
const std::string kEndBall = "pelmora/images/quest/quest_white_ball3.png";
constexpr float kDotSpacing = 0.125f; // of the dot image's size
constexpr float kDotScale = 0.5f;
constexpr unsigned char kDotOpacity = 225;
constexpr float kBallScale = 1.25f;
constexpr int kDotZOrder = 0;
constexpr int kBallZOrder = 2;
} // namespace

PuzzleHighlightLine* PuzzleHighlightLine::createWithPos(const std::string& image,
                                                        const engine::Vec2& startMatrix,
                                                        const engine::Vec2& endMatrix) {
    auto* line = new PuzzleHighlightLine();
    if (!line->initWithPos(image, startMatrix, endMatrix)) {
        delete line;
        return nullptr;
    }
    line->autorelease();
    return line;
}

PuzzleHighlightLine::~PuzzleHighlightLine() {
    if (m_texture) m_texture->release();
}

bool PuzzleHighlightLine::initWithPos(const std::string& image, const engine::Vec2& startMatrix,
                                      const engine::Vec2& endMatrix) {
    if (!Node::init()) return false;
    m_startMatrix = startMatrix;
    m_endMatrix = endMatrix;
    // A missing image still makes a line; it just draws nothing.
    m_texture = engine::TextureCache::getInstance()->addImage(image);
    if (m_texture) m_texture->retain();
    return true;
}

bool PuzzleHighlightLine::reuseWithPos(const std::string& image, const engine::Vec2& startMatrix,
                                       const engine::Vec2& endMatrix) {
    if (getParent() || !_children.empty() || !isVisible()) return false;
    if (m_texture) m_texture->release();
    m_texture = nullptr;
    m_startPos = m_endPos = m_step = engine::Vec2::ZERO;
    m_dots.clear();
    m_balls.clear();
    return initWithPos(image, startMatrix, endMatrix);
}

namespace {
// A pooled sprite of the picture as it is loaded now, else a new one made by make. A picture
// loaded again is another texture, so a sprite of the old one is let go.
template <class Make> engine::Sprite* takeOf(SpritePool* pool, engine::Texture2D* texture, Make make) {
    if (engine::Sprite* pooled = takePooledSprite(
            texture ? pool : nullptr, [&](const engine::Sprite& s) { return s.getTexture() == texture; }))
        return pooled;
    return make();
}

engine::Sprite* takeDot(SpritePool* pool, engine::Texture2D* texture) {
    return takeOf(pool, texture, [&] { return engine::Sprite::createWithTexture(texture); });
}

engine::Sprite* takeBall(SpritePool* pool, engine::Texture2D* texture) {
    return takeOf(pool, texture, [] { return engine::Sprite::create(kEndBall); });
}
} // namespace

void PuzzleHighlightLine::recycleDots(DotPool& pool) {
    recycleSprites(m_dots, pool);
}

void PuzzleHighlightLine::recycleBalls(DotPool& pool) {
    recycleSprites(m_balls, pool);
}

void PuzzleHighlightLine::recycleSprites(std::vector<engine::RefPtr<engine::Sprite>>& list, DotPool& pool) {
    // Last first, as they stand among the children: each one is then found near the end.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        engine::Sprite* sprite = it->get();
        if (sprite->getParent() != this) continue;
        const auto at = std::find(_children.rbegin(), _children.rend(), sprite);
        if (at == _children.rend()) continue;
        if (pool.size() < kDotPoolLimit) pool.emplace_back(sprite);
        detachChild(sprite, static_cast<std::size_t>(_children.rend() - at - 1), true);
    }
    list.clear();
}

void PuzzleHighlightLine::setupView(const engine::Vec2& startPos, const engine::Vec2& endPos, DotPool* pool,
                                    DotPool* ballPool) {
    m_startPos = startPos;
    m_endPos = endPos;
    if (!m_texture) return;

    const engine::Size size = m_texture->getContentSize();
    const float dx = endPos.x - startPos.x;
    const float dy = endPos.y - startPos.y;
    int n = 1;
    if (std::fabs(dx) != std::fabs(dy)) {
        const bool horizontal = std::fabs(dx) > std::fabs(dy);
        const float spacing = (horizontal ? size.width : size.height) * kDotSpacing;
        // An empty image has no spacing: no dots rather than a division by zero.
        const float count = spacing > 0 ? std::fabs((horizontal ? dx : dy) / spacing) : 0.f;
        n = count < 1e6f ? static_cast<int>(count) : 1000000;
        if (n > 0) m_step = engine::Vec2(dx / static_cast<float>(n), dy / static_cast<float>(n));
    }
    // One allocation for a line's dots; an absurd length still grows as it goes.
    if (n > 0) m_dots.reserve(m_dots.size() + static_cast<std::size_t>(std::min(n, 4096)));
    for (int i = 0; i < n; ++i) {
        engine::Sprite* dot = takeDot(pool, m_texture);
        if (!dot) break;
        dot->setPosition(startPos + m_step * static_cast<float>(i));
        dot->setScale(kDotScale);
        dot->setOpacity(kDotOpacity);
        addChild(dot, kDotZOrder);
        m_dots.emplace_back(dot);
    }
    // Looked up once for both balls, and only when there are pooled ones to match.
    engine::Texture2D* ballTexture =
        ballPool && !ballPool->empty() ? engine::TextureCache::getInstance()->addImage(kEndBall) : nullptr;
    for (const engine::Vec2& end : {startPos, endPos}) {
        engine::Sprite* ball = takeBall(ballPool, ballTexture);
        if (!ball) continue;
        ball->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        ball->setScale(kBallScale);
        ball->setPosition(end);
        addChild(ball, kBallZOrder);
        m_balls.emplace_back(ball);
    }
}
