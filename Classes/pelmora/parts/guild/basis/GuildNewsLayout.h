#pragma once
// Stacks cells from the top down: the first cell added stays at the top, each further one
// goes below the previous, and the layout's content size covers them all.
#include "engine/scene/Node.h"

class GuildNewsLayout : public engine::Node {
public:
    static GuildNewsLayout* create();
    const char* getTypeName() const override { return "GuildNewsLayout"; }
    bool init() override;

    // The container retains the cell.
    void addCellNode(engine::Node* cell);

private:
    engine::Node* _container = nullptr; // a child of the layout
};
