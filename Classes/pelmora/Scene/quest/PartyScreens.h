#pragma once
// Hands the scene factory the builders of the supporter choice and the party screen.
void registerPartyScreens();
