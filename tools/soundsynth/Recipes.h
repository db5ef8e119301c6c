#pragma once
// The table of the game's synthesised sounds: one entry per clip name, each a recipe over the
// building blocks of Synth.h.
#include <span>
#include <string_view>

#include "tools/soundsynth/Synth.h"

namespace soundsynth {

struct Recipe {
    std::string_view name;    // the clip name: assets/sounds/<name>.wav
    Signal (*make)(Rng& rng); // the sound, at any level (render() normalises it)
    double peak = 0.9;        // loudest sample after normalising
};

std::span<const Recipe> recipes();
const Recipe* findRecipe(std::string_view name);
// The finished clip: the recipe with its own generator, edges faded, normalised.
Signal render(const Recipe& recipe);

} // namespace soundsynth
