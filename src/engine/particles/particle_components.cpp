/*
 * Turns template properties into particle systems and trails. Each adder starts from default
 * settings, overwrites what the template names, moves the result into a new component and then
 * sets the tint. Three readers fill the particle settings, and each touches its own fields, so
 * their order among themselves is free.
 */
#include "engine/particles/particle_components.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/render/render_components.h"
#include "engine/templates/template_library.h"

namespace loramel {
namespace {

// A single value counts as a list of one.
std::span<const Properties> OneOrMore(const Properties& value) {
  // The span points at the caller's value and copies nothing, so it must not outlive that value.
  if (!value.IsList()) return {&value, 1};
  // Colours and over-life curves need at least one entry, since Spawn and OverLife::At index into
  // them.
  if (value.Items().empty()) value.Reject("expected at least one value");
  return value.Items();
}

template <class T>
void ReadList(const Properties& properties, std::string_view key, std::vector<T>& list) {
  const Properties* value = properties.Find(key);
  if (!value) return;
  // Given values replace the defaults instead of following them. Without the key, the defaults
  // stay, such as the 1, 1, 1, 0 of alphaOverLife.
  list.clear();
  for (const Properties& item : OneOrMore(*value)) list.push_back(item.As<T>());
}

void ReadRange(const Properties& properties, std::string_view key, FloatRange& range) {
  const Vec2 ends = properties.Get(key, Vec2(range.min, range.max));
  // The ends may come in either order: 30 and 10 become the range 10 to 30.
  range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ReadEmission(const Properties& properties, ParticleSettings& settings) {
  properties.Read("playOnEnable", settings.playOnEnable);
  properties.Read("delay", settings.delay);
  properties.Read("duration", settings.duration);
  properties.Read("loop", settings.loop);
  properties.Read("prewarm", settings.prewarm);
  properties.Read("rate", settings.rate);
  properties.Read("maxParticles", settings.maxParticles);
  // The short form is a burst at time 0. It adds to the entries of "bursts" and does not replace
  // them.
  if (const Properties* count = properties.Find("burst")) settings.bursts.push_back({0, count->As<int>()});
  if (const Properties* bursts = properties.Find("bursts")) {
    for (const Properties& burst : bursts->Items()) {
      const auto timeAndCount = burst.As<Vec2>();
      // Uses the duration read above, so that read has to come first. RunEmitter's round excludes
      // its end: with a duration of 1, a burst at 0.9 is accepted and one at 1 is rejected.
      if (timeAndCount.x >= settings.duration) burst.Reject("this burst lies beyond the duration");
      settings.bursts.push_back({timeAndCount.x, RoundToInt(timeAndCount.y)});
    }
  }
  using enum EmitterShape;
  settings.shape = properties.Choose("shape", POINT,
                                     {{"point", POINT},
                                      {"ellipse", ELLIPSE},
                                      {"ellipse-edge", ELLIPSE_EDGE},
                                      {"rect", RECT},
                                      {"rect-edge", RECT_EDGE}});
}

void ReadMotion(const Properties& properties, ParticleSettings& settings) {
  properties.Read("worldSpace", settings.worldSpace);
  properties.Read("direction", settings.direction);
  properties.Read("spread", settings.spread);
  properties.Read("outward", settings.outward);
  properties.Read("faceMotion", settings.faceMotion);
  properties.Read("gravity", settings.gravity);
  properties.Read("drag", settings.drag);
  properties.Read("sway", settings.sway);
  properties.Read("swayFrequency", settings.swayFrequency);
  ReadRange(properties, "lifetime", settings.lifetime);
  ReadRange(properties, "speed", settings.speed);
  ReadRange(properties, "rotation", settings.rotation);
  ReadRange(properties, "spin", settings.spin);
  ReadRange(properties, "tumble", settings.tumble);
}

void ReadLook(const Properties& properties, ParticleSettings& settings) {
  if (const Properties* sprites = properties.Find("sprites")) {
    // ReadList does not serve here, because each name has to go through ReadSprite. With no
    // sprites the list stays empty, and DrawParticle fills plain rectangles.
    for (const Properties& name : OneOrMore(*sprites)) settings.sprites.push_back(ReadSprite(name));
  }
  properties.Read("additive", settings.additive);
  ReadRange(properties, "size", settings.size);
  ReadList(properties, "colors", settings.colors);
  ReadList(properties, "sizeOverLife", settings.sizeOverLife.values);
  ReadList(properties, "alphaOverLife", settings.alphaOverLife.values);
  ReadList(properties, "colorOverLife", settings.colorOverLife.values);
}

void AddParticles(Node& node, const Properties& properties) {
  ParticleSettings settings;
  ReadEmission(properties, settings);
  ReadMotion(properties, settings);
  ReadLook(properties, settings);
  // This colour belongs to the component, not to the settings. DrawParticle multiplies it with
  // each particle's own colour, so it tints the whole effect.
  node.Add<ParticleSystem>(std::move(settings)).SetColor(properties.Get("color", Color::WHITE));
}

void AddTrail(Node& node, const Properties& properties) {
  TrailSettings settings;
  properties.Read("seconds", settings.seconds);
  properties.Read("startWidth", settings.startWidth);
  properties.Read("endWidth", settings.endWidth);
  properties.Read("startColor", settings.startColor);
  // Depends on startColor having been read just before. By default the trail fades to a
  // transparent version of its own starting colour, so the hue does not shift.
  settings.endColor = properties.Get("endColor", settings.startColor.WithAlpha(0));
  properties.Read("additive", settings.additive);
  if (const Properties* sprite = properties.Find("sprite")) settings.sprite = ReadSprite(*sprite);
  auto& trail = node.Add<Trail>(std::move(settings));
  trail.SetColor(properties.Get("color", Color::WHITE));
  trail.SetEmitting(properties.Get("emitting", true));
}

}  // namespace

// Both keys use functions because these components are built from a settings struct, which has to
// be filled from the properties first.
void RegisterParticleComponents(TemplateLibrary& library) {
  library.Register("particles", AddParticles);
  library.Register("trail", AddTrail);
}

}  // namespace loramel
