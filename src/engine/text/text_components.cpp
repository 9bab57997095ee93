/*
 * Turns template properties into texts and text fields, and registers the functions that do so. A
 * text is added first and then configured through its own setters, in an order that matters
 * because the size keys act on each other. A text field is given labels that it finds by name
 * through a view of its node.
 */
#include "engine/text/text_components.h"

#include "engine/templates/template_library.h"
#include "engine/templates/view.h"
#include "engine/text/font_library.h"
#include "engine/text/text_field.h"

namespace loramel {
namespace {

TextFormat ReadFormat(const Properties& properties) {
  TextFormat format;
  format.align = properties.Choose(
      "align", format.align, {{"left", TextAlign::LEFT}, {"center", TextAlign::CENTER}, {"right", TextAlign::RIGHT}});
  format.verticalAlign = properties.Choose(
      "verticalAlign", format.verticalAlign,
      {{"top", VerticalAlign::TOP}, {"middle", VerticalAlign::MIDDLE}, {"bottom", VerticalAlign::BOTTOM}});
  properties.Read("wrap", format.wrap);
  properties.Read("ellipsis", format.ellipsis);
  properties.Read("lineSpacing", format.lineSpacing);
  properties.Read("characterSpacing", format.characterSpacing);
  return format;
}

void ReadFont(const Properties& properties, Text& text) {
  if (const Properties* font = properties.Find("font")) {
    // SetFont makes the same check, but rejecting the name here ties the error to the property.
    if (!FontLibrary::Get().TryGetFont(font->As<std::string>())) font->Reject("there is no such font");
    text.SetFont(font->As<std::string>());
  }
  // This comes before the auto-size keys because SetFontSize switches auto-size off.
  text.SetFontSize(properties.Get("size", text.GetFontSize()));
  // The plain size becomes the upper end of the range: size 40 with minSize 20 fits between 20 and
  // 40.
  if (const Properties* minSize = properties.Find("minSize"))
    text.SetAutoSize(minSize->As<float>(), text.GetFontSize());
  // Read last, so this range replaces the one from minSize when both are given.
  if (const Properties* autoSize = properties.Find("autoSize")) {
    const Vec2 range = autoSize->As<Vec2>();
    text.SetAutoSize(range.x, range.y);
  }
}

void AddText(Node& node, const Properties& properties) {
  Text& text = node.Add<Text>(properties.Get<std::string>("text", ""));
  // A key takes the place of the text given above.
  if (const Properties* key = properties.Find("key")) text.SetKey(key->As<std::string>());
  text.SetMarkup(properties.Get("markup", true));
  text.SetColor(properties.Get("color", Color::WHITE));
  text.SetFormat(ReadFormat(properties));
  text.SetStyle(ReadTextStyle(properties));
  ReadFont(properties, text);
}

void AddTextField(Node& node, const Properties& properties) {
  const View view(node);
  const Handle<Text> label = view.Bind(properties.Get<std::string>("label", "label"));
  const Handle<Text> placeholder = view.BindOptional(properties.Get<std::string>("placeholder", "placeholder"));
  node.Add<TextField>(*label, placeholder.Get()).SetCharacterLimit(properties.Get("limit", 0));
}

}  // namespace

TextStyle ReadTextStyle(const Properties& properties) {
  TextStyle style;
  // An edge colour replaces the whole style, so it is read first and the single keys below refine
  // it.
  if (const Properties* edge = properties.Find("edge")) style = TextStyle::Heading(edge->As<Color>());
  properties.Read("outlineColor", style.outlineColor);
  properties.Read("outlineWidth", style.outlineWidth);
  properties.Read("underlayColor", style.underlayColor);
  properties.Read("underlayOffset", style.underlayOffset);
  properties.Read("underlaySoftness", style.underlaySoftness);
  return style;
}

void RegisterTextComponents(TemplateLibrary& library) {
  library.Register("text", AddText, "text");
  library.Register("textField", AddTextField);
}

}  // namespace loramel
