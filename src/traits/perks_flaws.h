// Perks, flaws and FX energy: what other stages and the sheet ask about them.
#pragma once

struct Session;

// The FX energy points of the character: by the campaign's FX level, halved (rounded down, after adding 1)
// for anyone but an Adept, plus one for each achievement "Another FX Energy Point".
int fx_energy_points(const Session& session);
