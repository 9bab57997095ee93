#include "engine/render/picture_header.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr uint32_t MAX_SIDE = 8192;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr size_t PNG_WIDTH_OFFSET = 16;
constexpr size_t PNG_HEIGHT_OFFSET = 20;

constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
constexpr uint8_t JPEG_MARKER = 0xFF;
// A zero after the marker byte is part of the data around it, not a marker.
constexpr uint8_t JPEG_STUFFING = 0x00;
// Every kind of frame, whether or not the decoder can read it, except the three codes in the range that are not frames.
constexpr uint8_t JPEG_FIRST_FRAME = 0xC0;
constexpr uint8_t JPEG_LAST_FRAME = 0xCF;
constexpr uint8_t JPEG_HUFFMAN_TABLES = 0xC4;
constexpr uint8_t JPEG_RESERVED = 0xC8;
constexpr uint8_t JPEG_ARITHMETIC_CONDITIONING = 0xCC;
// Markers that carry no length.
constexpr uint8_t JPEG_TEMPORARY = 0x01;
constexpr uint8_t JPEG_FIRST_RESTART = 0xD0;
constexpr uint8_t JPEG_LAST_RESTART = 0xD7;
// Markers that end the search: the decoder gives up when they come before a frame.
constexpr uint8_t JPEG_START_OF_IMAGE = 0xD8;
constexpr uint8_t JPEG_END_OF_IMAGE = 0xD9;
constexpr uint8_t JPEG_START_OF_SCAN = 0xDA;
constexpr uint32_t JPEG_SHORTEST_LENGTH = 2;
// From the end of a frame's marker.
constexpr size_t JPEG_HEIGHT_OFFSET = 3;
constexpr size_t JPEG_WIDTH_OFFSET = 5;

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

bool IsJpegFrame(uint8_t code) {
  return code >= JPEG_FIRST_FRAME && code <= JPEG_LAST_FRAME && code != JPEG_HUFFMAN_TABLES && code != JPEG_RESERVED &&
         code != JPEG_ARITHMETIC_CONDITIONING;
}

bool HasJpegLength(uint8_t code) {
  return code != JPEG_TEMPORARY && (code < JPEG_FIRST_RESTART || code > JPEG_LAST_RESTART);
}

// The size has to be the one that the decoder will find, or a small frame that only this reader sees lets a vast
// one through. So this walks the markers as the decoder does: past stray bytes and fill, and to the first frame of
// any kind.
Vec2Int JpegSize(std::string_view bytes) {
  for (size_t at = JPEG_SIGNATURE.size();;) {
    while (BigEndian(bytes, at, 1) != JPEG_MARKER) ++at;
    while (BigEndian(bytes, at, 1) == JPEG_MARKER) ++at;
    const auto code = static_cast<uint8_t>(BigEndian(bytes, at++, 1));
    if (IsJpegFrame(code)) {
      return CheckedSize(BigEndian(bytes, at + JPEG_WIDTH_OFFSET, 2), BigEndian(bytes, at + JPEG_HEIGHT_OFFSET, 2));
    }
    if (code == JPEG_START_OF_IMAGE || code == JPEG_END_OF_IMAGE || code == JPEG_START_OF_SCAN) {
      Fail("The picture has no frame before its image.");
    }
    if (code != JPEG_STUFFING && HasJpegLength(code)) at += std::max(BigEndian(bytes, at, 2), JPEG_SHORTEST_LENGTH);
  }
}

}  // namespace

PictureHeader PictureHeader::Read(std::string_view encoded) {
  if (encoded.starts_with(JPEG_SIGNATURE)) return {Format::JPEG, JpegSize(encoded)};
  if (!encoded.starts_with(PNG_SIGNATURE)) Fail("The picture is neither a PNG nor a JPEG.");
  return {Format::PNG, CheckedSize(BigEndian(encoded, PNG_WIDTH_OFFSET, 4), BigEndian(encoded, PNG_HEIGHT_OFFSET, 4))};
}

}  // namespace loramel
