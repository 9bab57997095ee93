/*
 * Hands fonts, templates and plain resources to the build with their contents unchanged. Fonts
 * come from installed packages and the rest from the build's own sources.
 */
#include "content/steps/copies.h"

namespace loramel {

namespace {

constexpr std::string_view FONT_FILES[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

}  // namespace

void BuildFonts(Build& build) {
  for (const std::filesystem::path file : FONT_FILES)
    build.CopyInstalledFile("fonts/" + file.filename().string(), file);
}

void BuildTemplates(Build& build) {
  for (const SourceFile& source : build.Sources("templates", ".yaml")) {
    // The source's name has lost its extension, so it is put back here.
    build.Write("templates/" + source.name + ".yaml", source.Read());
  }
}

void BuildPlainResources(Build& build) {
  // The name without its extension becomes the resource's name, so two files must not differ in
  // their extension alone.
  for (const SourceFile& source : build.Sources("resources")) build.Write(source.name, source.Read());
}

}  // namespace loramel
