#pragma once
// A clipping node laid out in a layout file: its first child there becomes its stencil
// once it is loaded, and the other children show only where the stencil is opaque.
#include "engine/2d/ClippingNode.h"
#include "engine/layout/LayoutInterfaces.h"

class PelmoraMaskNode : public engine::ClippingNode, public engine::LayoutNodeLoaderListener {
public:
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
    const char* getTypeName() const override { return "PelmoraMaskNode"; }
};
