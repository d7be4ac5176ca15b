#pragma once
// A helper that a screen layer keeps by name; it knows its owner after init.
class PelmoraCoreLayer;

class PelmoraCoreLayerModule {
public:
    virtual ~PelmoraCoreLayerModule() = default;
    virtual void init(PelmoraCoreLayer* layer) { m_layer = layer; }
    PelmoraCoreLayer* getLayer() const { return m_layer; }

protected:
    PelmoraCoreLayer* m_layer = nullptr;
};
