/*
 * Converts between field lists and URL-encoded form text, leaving the percent-encoding to curl.
 */
#include "engine/web/web_client.h"

#include <curl/curl.h>

#include "engine/base/strings.h"

namespace loramel {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string Escape(const std::string& text) {
  const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped.get();
}

std::string Unescape(std::string_view escaped) {
  // Must come before percent-decoding, or real plus signs would turn into spaces too: "a+b%2Bc"
  // becomes "a b+c".
  const std::string spaced = ReplaceAll(escaped, "+", " ");
  int size = 0;
  const CurlText text(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &size), curl_free);
  return std::string(text.get(), size);
}

}  // namespace

std::string EncodeForm(const WebFields& fields) {
  std::string form;
  for (const auto& [key, value] : fields) {
    if (!form.empty()) form += '&';
    form += Escape(key) + '=' + Escape(value);
  }
  return form;
}

WebFields DecodeForm(std::string_view form) {
  WebFields fields;
  for (const std::string& pair : Split(form, "&")) {
    // Only the first equals sign splits, so "a=b=c" gives "a" and "b=c". A piece without one is
    // skipped.
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    fields.emplace_back(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
  }
  return fields;
}

}  // namespace loramel
