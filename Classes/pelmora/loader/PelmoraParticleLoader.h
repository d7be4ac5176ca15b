#pragma once
// Particle loader of the game: like the stock one, except that a "texture" never
// switches the system to additive blending, so the blend the layout file gives stays.
#include <cstring>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/layout/WidgetLoaders.h"

template <class T> class PelmoraParticleLoader : public ClassNodeLoader<T, engine::ParticleSystemQuadLoader> {
public:
    static PelmoraParticleLoader* loader() {
        auto* l = new PelmoraParticleLoader();
        l->autorelease();
        return l;
    }

    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const char* name,
                                 engine::Texture2D* texture, engine::LayoutReader* reader) override {
        auto* particles = dynamic_cast<engine::ParticleSystemQuad*>(node);
        if (!particles || std::strcmp(name, "texture") != 0) {
            engine::ParticleSystemQuadLoader::onHandlePropTypeTexture(node, parent, name, texture, reader);
            return;
        }
        if (!texture) return; // nothing loaded for the name: keep the current texture
        const engine::BlendFunc blend = particles->getBlendFunc();
        // A sheet frame's rectangle, recorded while the stock loader read the name.
        const engine::Rect& rect = this->_textureRect;
        if (rect.size.width != 0 && rect.size.height != 0) {
            particles->setTextureWithRect(texture, rect);
        } else {
            particles->setTexture(texture);
        }
        particles->setBlendFunc(blend);
    }
};
