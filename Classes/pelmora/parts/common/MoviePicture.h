#pragma once
// The picture of a full-screen movie: fitted into the window, centred, and turned in
// quarter turns (0 to 3) with the device. Shared by the story movie node and the movie
// screens.
namespace engine {
class Node;
class Sprite;
class Texture2D;
} // namespace engine

namespace moviepicture {

constexpr float kTurnSeconds = 0.1f;

// The scale that fits the texture into the window for the orientation; 1 without a
// texture or with a side not above 0.
float fitScale(const engine::Texture2D* texture, int orientation);
// A sprite of the texture at the window's centre, fitted and turned, added to parent at z;
// null without a texture.
engine::Sprite* place(engine::Node* parent, engine::Texture2D* texture, int orientation, int z);
// Turns and rescales the sprite to the orientation over kTurnSeconds.
void turn(engine::Sprite* sprite, engine::Texture2D* texture, int orientation);

} // namespace moviepicture
