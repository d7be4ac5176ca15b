#pragma once
// A running scene on a fresh director, plus touch listeners that hit-test their
// node the way the widgets do and log what they receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// How a test touch listener answers.
struct TouchSetup {
    bool claims = true; // began answers true on a hit
    bool swallows = false;
    bool hitTest = true; // false: every touch counts as a hit
};

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        input::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop();
    }
    void TearDown() override {
        input::reset();
        Director::destroyInstance();
    }
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    static Node* makeNode(const std::string& name, const Size& size = Size(320, 480)) {
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize(size);
        return n;
    }

    // Logs "name:began", "name:moved", "name:ended", "name:cancelled".
    EventListenerTouchOneByOne* addTouchListener(Node* node, TouchSetup setup = {}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(setup.swallows);
        std::string name = node->getName();
        l->onTouchBegan = [this, node, name, setup](Touch* t, Event*) {
            if (setup.hitTest && !hits(node, t)) return false;
            calls.push_back(name + ":began");
            return setup.claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ":cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Inside the node's content rectangle, through the node's real transforms.
    static bool hits(const Node* node, Touch* touch) {
        Vec2 p = node->convertToNodeSpace(touch->getLocation());
        Size s = node->getContentSize();
        return Rect(0, 0, s.width, s.height).containsPoint(p);
    }

    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

} // namespace engine::testing
