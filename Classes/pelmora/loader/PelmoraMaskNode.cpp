#include "Classes/pelmora/loader/PelmoraMaskNode.h"

void PelmoraMaskNode::onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) {
    (void)node;
    (void)nodeLoader;
    if (getChildren().empty()) return;
    engine::Node* stencil = getChildren().front();
    stencil->retain(); // removal must not free it before the mask takes it
    removeChild(stencil, true);
    setStencil(stencil);
    stencil->release();
    setAlphaThreshold(0.1f);
    setInverted(false);
}
