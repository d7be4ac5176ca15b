#pragma once
// Endless scrolling backgrounds: strips of two or three copies of one image, all
// moving one way at a speed that accelerates up to a screen per second and
// decelerates to a stop, each strip at its own rate. A copy that leaves the screen
// jumps back behind the last one.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class ParallaxChildLayer;

class ParallaxLayer : public engine::Node {
public:
    enum MoveDir { kMoveRight = 0, kMoveLeft = 1, kMoveDown = 2, kMoveUp = 3 };

    static ParallaxLayer* createLayer();
    const char* getTypeName() const override { return "ParallaxLayer"; }

    void setMoveDirection(MoveDir direction);
    MoveDir getMoveDirection() const { return m_moveDirection; }
    void setMoveAcc(float acceleration, float deceleration);
    ParallaxChildLayer* addChildLayer(const std::string& file, unsigned int tag, float scale,
                                      const engine::Vec2& moveRate, const engine::Vec2& startPosition,
                                      MoveDir direction);
    void startAnimation();
    void stopAnimation();
    void update(float dt) override;

    float getSpeed() const { return m_speed; }
    const std::vector<ParallaxChildLayer*>& getChildLayers() const { return m_childLayers; }
    static engine::Vec2 unitOf(MoveDir direction);

private:
    std::vector<ParallaxChildLayer*> m_childLayers; // children
    MoveDir m_moveDirection = kMoveLeft;
    engine::Vec2 m_moveVector;
    float m_acceleration = 0;
    float m_deceleration = 0;
    float m_speed = 0;
    bool m_stopping = false;
};

class ParallaxChildLayer : public engine::Node {
public:
    static ParallaxChildLayer* create();
    const char* getTypeName() const override { return "ParallaxChildLayer"; }
    bool initWithData(const std::string& file, unsigned int tag, float scale, const engine::Vec2& moveRate,
                      const engine::Vec2& startPosition, engine::Node* parent,
                      ParallaxLayer::MoveDir direction);
    void update(const engine::Vec2& offset);
    std::vector<engine::Node*> getChildList() const { return m_copies; }

private:
    float copyWidth() const;
    float copyHeight() const;

    unsigned int m_tag = 0;
    float m_scale = 1;
    ParallaxLayer::MoveDir m_direction = ParallaxLayer::kMoveLeft;
    engine::Vec2 m_moveRate;
    engine::Vec2 m_startPosition;
    std::vector<engine::Node*> m_copies; // children of the parallax layer
};
