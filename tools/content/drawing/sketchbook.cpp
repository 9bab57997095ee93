#include "content/drawing/sketchbook.h"

namespace loramel {

Sketchbook::Sketchbook(const std::vector<SourceFile>& files) {
  for (const SourceFile& file : files) {
    for (const auto& member : file.ReadYaml()) {
      const std::string& name = member.first.Scalar();
      if (name == "colors") {
        for (const auto& color : member.second)
          _colors[color.first.Scalar()] = ReadColor(color.second.Scalar(), _colors);
      } else {
        // Assigning to a YAML node would write through to the document that it came from.
        _entries.erase(name);
        _entries.emplace(name, Entry{member.second, file.path});
      }
    }
  }
}

const Sketchbook::Entry& Sketchbook::Get(std::string_view name) const {
  const auto entry = _entries.find(name);
  if (entry == _entries.end()) Fail("nothing is drawn under the name \"{}\"", name);
  return entry->second;
}

}  // namespace loramel
