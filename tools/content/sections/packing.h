#pragma once

#include <map>
#include <string>
#include <string_view>

namespace loramel {

// File name to bytes.
using BundleFiles = std::map<std::string, std::string>;

// The same files always give the same bytes. Nothing is compressed again, since pictures are already.
std::string Zip(const BundleFiles& files);

// Scenery has no transparency, and decodes several times faster as a JPEG.
std::string PngToJpeg(std::string_view png);

}  // namespace loramel
