#pragma once
// Lifts nodes and all their descendants to one global z-order while it lives; its
// destruction puts every node's own order back.
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class TemporaryGlobalZOrder : public engine::Ref {
public:
    static TemporaryGlobalZOrder* create(engine::Node* node, float globalZOrder);
    static TemporaryGlobalZOrder* create(const std::vector<engine::Node*>& nodes, float globalZOrder);
    ~TemporaryGlobalZOrder() override;
    bool init(engine::Node* node, float globalZOrder);
    bool init(const std::vector<engine::Node*>& nodes, float globalZOrder);
    void replaceGlobalZOrder(engine::Node* node, float globalZOrder);
    std::size_t size() const { return m_nodes.size(); }

private:
    std::vector<engine::Node*> m_nodes; // retained
    std::vector<float> m_saved;
};
