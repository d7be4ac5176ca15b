/*
 * Turns an image name into a picture on a sprite: path filters the name, and its empty result is
 * the one signal by which show hides the sprite.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"

#include "Classes/pelmora/core/ResourceNames.h"
#include "engine/2d/Sprite.h"

namespace facilitypicture {

std::string path(const std::string& imageName) {
    if (imageName.empty() || !resourcenames::isPlainName(imageName)) return {};
    return imageName;
}

void show(engine::Sprite* sprite, const std::string& imageName) {
    if (!sprite) return;
    const std::string file = path(imageName);
    if (!file.empty()) sprite->setTexture(file);
    sprite->setVisible(!file.empty());
}

} // namespace facilitypicture
