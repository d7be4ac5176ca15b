#pragma once
// Hands the scene factory the builders of the supporter choice, the party screen and the deck top.
void registerPartyScreens();
