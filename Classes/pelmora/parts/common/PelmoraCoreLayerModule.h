#pragma once
// Base of the named companion objects a screen layer carries (a sort popup, a
// notice, an orientation handler): it remembers the layer it belongs to.
class PelmoraCoreLayer;

class PelmoraCoreLayerModule {
public:
    virtual ~PelmoraCoreLayerModule() = default;
    virtual bool init(PelmoraCoreLayer* layer) {
        m_layer = layer;
        return true;
    }

protected:
    PelmoraCoreLayer* m_layer = nullptr; // not owned
};
