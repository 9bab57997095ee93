/*
 * Queues a job for each JSON or text file under remote, which reads the file, shortens its content
 * and registers it under the file's stem.
 */
#include "content/steps/remote_defaults.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

std::string Minify(const SourceFile& source, const std::string& text) {
  try {
    return Json::parse(text).dump();
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1 and Location::Of takes an offset from 0, so an error at the
    // first character becomes offset 0.
    FailAt(Location::Of(source.path, text, error.byte - 1), error.what());
  }
}

void AddDefault(Build& build, const SourceFile& source) {
  const std::string text = source.Read();
  const std::string value = source.path.extension() == ".json" ? build.Cached(Recipe("minified JSON 1").Add(text),
                                                                              [&] { return Minify(source, text); })
                                                               : std::string(Trim(text));
  // This only chooses the place to report: the first '&', or the start of the text when there is
  // none. The value is not split here.
  const size_t separator = text.find('&');
  build.AddRemoteDefault(source.path.stem(), value,
                         Location::Of(source.path, text, separator == text.npos ? 0 : separator));
}

}  // namespace

void BuildRemoteDefaults(Build& build) {
  for (const std::string_view extension : {".json", ".txt"}) {
    for (const SourceFile& source : build.Sources("remote", extension)) {
      // `source` is copied because the loop variable ends before the job may run; `build` is held
      // by reference and must outlive the job.
      build.AddJob([&build, source] { AddDefault(build, source); });
    }
  }
}

}  // namespace loramel
