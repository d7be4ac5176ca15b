#pragma once
// Registers the welcome party list (48), a party's detail (49) and the party animation (50).
void registerWelcomePartyScreens();
