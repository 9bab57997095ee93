#pragma once

#include <yaml-cpp/yaml.h>

#include <vector>

#include "engine/base/math.h"

namespace loramel {

// "x y [size] [turn]". A negative size flips the piece left to right.
Affine ReadPlacement(std::string_view text);

// Where the copies of an item go, back to front: repeated, varied, placed and then mirrored.
// Chance is seeded by the item's own words, so editing one item never moves another.
std::vector<Affine> PlaceCopies(const YAML::Node& item);

}  // namespace loramel
