#include "engine/render/picture_header.h"

#include <cstdint>

#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr uint32_t MAX_SIDE = 8192;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr size_t PNG_WIDTH_OFFSET = 16;
constexpr size_t PNG_HEIGHT_OFFSET = 20;

constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
constexpr uint32_t JPEG_PADDING = 0xFFFF;
// Baseline, extended and progressive.
constexpr uint32_t JPEG_FIRST_FRAME_MARKER = 0xFFC0;
constexpr uint32_t JPEG_LAST_FRAME_MARKER = 0xFFC2;
constexpr size_t JPEG_HEIGHT_OFFSET = 5;
constexpr size_t JPEG_WIDTH_OFFSET = 7;

uint32_t BigEndian(std::string_view bytes, size_t offset, size_t length) {
  if (offset + length > bytes.size()) Fail("The picture ends too soon.");
  uint32_t value = 0;
  for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

Vec2Int CheckedSize(uint32_t width, uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > MAX_SIDE) {
    Fail("The picture's size of {} x {} is absurd.", width, height);
  }
  return {width, height};
}

Vec2Int JpegSize(std::string_view bytes) {
  for (size_t at = JPEG_SIGNATURE.size();;) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= JPEG_FIRST_FRAME_MARKER && marker <= JPEG_LAST_FRAME_MARKER) {
      return CheckedSize(BigEndian(bytes, at + JPEG_WIDTH_OFFSET, 2), BigEndian(bytes, at + JPEG_HEIGHT_OFFSET, 2));
    }
    at += marker == JPEG_PADDING ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
}

}  // namespace

PictureHeader PictureHeader::Read(std::string_view encoded) {
  if (encoded.starts_with(JPEG_SIGNATURE)) return {Format::JPEG, JpegSize(encoded)};
  if (!encoded.starts_with(PNG_SIGNATURE)) Fail("The picture is neither a PNG nor a JPEG.");
  return {Format::PNG, CheckedSize(BigEndian(encoded, PNG_WIDTH_OFFSET, 4), BigEndian(encoded, PNG_HEIGHT_OFFSET, 4))};
}

}  // namespace loramel
