#include <cctype>

#include "core/popups/popup_manager.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "engine/window/window.h"
#include "level/board/letter.h"
#include "level/board/word_found_letter.h"
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

// "Level 5" is in "Level 5 done" but not in "Level 50".
bool ContainsWords(std::string_view text, std::string_view words) {
  const auto isBoundary = [&](size_t at) { return at >= text.size() || !std::isalnum(static_cast<uint8_t>(text[at])); };
  for (size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
    if ((at == 0 || isBoundary(at - 1)) && isBoundary(at + words.size())) return true;
  }
  return false;
}

void ExpectText(Command& command) {
  const std::string wanted = command.Word();
  const std::vector<Node*> within = command.Accept("in") ? FindActiveNodes(command.Word()) : FindActiveNodes("Canvas");
  std::vector<std::string> shown;
  for (const Text* text : VisibleTexts()) {
    const auto holds = [&](const Node* node) { return node == &text->GetNode() || text->GetNode().IsUnder(*node); };
    if (std::ranges::any_of(within, holds)) shown.push_back(text->GetPlainText());
  }
  const auto found = std::ranges::find_if(shown, [&](const std::string& text) { return ContainsWords(text, wanted); });
  Require(found != shown.end(), "the screen reads: {}", fmt::join(shown, " | "));
  NoteSeen(fmt::format("it reads \"{}\"", *found));
}

void ExpectPicture(Command& command) {
  const std::vector<Node*> nodes = FindActiveNodes(command.Word());
  const Image* image = nodes.empty() ? nullptr : nodes.front()->Get<Image>();
  const std::string shown = image && image->GetSprite() ? image->GetSprite()->name : "nothing";
  Require(shown == command.Word(), "it shows {}", shown);
}

void ExpectTextsToFit(Command&) {
  for (const Text* text : VisibleTexts()) {
    // A letter of the board may reach into the gaps around its cell, and so may the copies that fly off it.
    if (text->GetNode().Get<Letter>() || text->GetNode().Get<WordFoundLetter>()) continue;
    Require(text->Fits(), "\"{}\" does not fit {}", text->GetPlainText(), text->GetNode().Path());
  }
}

// Where a text's letters are drawn, one rectangle each, in world units.
std::vector<Rect> InkOf(const Text& text) {
  std::vector<Rect> ink;
  for (const TextCharacter& character : text.GetCharacters()) {
    const bool isClear = character.color && character.color->a == 0;
    if (!character.isVisible || isClear || character.bounds.Width() <= 0 || character.bounds.Height() <= 0) continue;
    ink.push_back(text.GetNode().WorldTransform().Bounds(character.bounds));
  }
  return ink;
}

bool Touch(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  return std::ranges::any_of(some, [&](const Rect& one) {
    return std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); });
  });
}

// No two texts of the top popup, or of the screen when none is open, draw their letters over each other.
void ExpectTextsApart(Command& command) {
  const IPopup* top = Service<PopupManager>().TopPopup();
  const Node* within = top ? &top->GetNode() : &Scene::Get().Root();
  if (command.Accept("in")) {
    const std::vector<Node*> nodes = FindActiveNodes(command.Word());
    Require(!nodes.empty(), "nothing of that name is shown");
    within = nodes.front();
  }
  std::vector<std::pair<const Text*, std::vector<Rect>>> inks;
  for (const Text* text : VisibleTexts()) {
    const Node& node = text->GetNode();
    if (node.Get<Letter>() || node.Get<WordFoundLetter>() || (&node != within && !node.IsUnder(*within))) continue;
    inks.emplace_back(text, InkOf(*text));
  }
  for (size_t i = 0; i < inks.size(); ++i) {
    for (size_t j = i + 1; j < inks.size(); ++j) {
      Require(!Touch(inks[i].second, inks[j].second), "\"{}\" at {} overlaps \"{}\" at {}",
              inks[i].first->GetPlainText(), inks[i].first->GetNode().Path(), inks[j].first->GetPlainText(),
              inks[j].first->GetNode().Path());
    }
  }
}

// Wholly within the window, as it is drawn at this moment.
void ExpectInside(Command& command) {
  const std::vector<Node*> nodes = FindActiveNodes(command.Word());
  Require(!nodes.empty(), "nothing of that name is shown");
  const Vec2 half = Scene::Get().WindowSize() * 0.5f;
  for (const Node* node : nodes) {
    const Rect bounds = node->WorldBounds();
    Require(bounds.min.x >= -half.x && bounds.max.x <= half.x && bounds.min.y >= -half.y && bounds.max.y <= half.y,
            "{} spans ({}, {}) to ({}, {}), and the window ({}, {}) to ({}, {})", node->Path(), bounds.min.x,
            bounds.min.y, bounds.max.x, bounds.max.y, -half.x, -half.y, half.x, half.y);
  }
}

// Reaches both sides of the window, as it is drawn at this moment: a bar or a backdrop that spans it. A picture grown
// to just the window's width may miss a side by the scale's rounding, far less than a pixel.
void ExpectAcross(Command& command) {
  constexpr float ROUNDING = 0.01f;
  const std::vector<Node*> nodes = FindActiveNodes(command.Word());
  Require(std::ranges::any_of(nodes, [](const Node* node) { return IsVisible(*node); }),
          "nothing of that name is shown");
  const float half = Scene::Get().WindowSize().x * 0.5f - ROUNDING;
  for (const Node* node : nodes) {
    if (!IsVisible(*node)) continue;
    const Rect bounds = node->WorldBounds();
    Require(bounds.min.x <= -half && bounds.max.x >= half, "{} spans {} to {}, and the window {} to {}", node->Path(),
            bounds.min.x, bounds.max.x, -half, half);
  }
}

// A close or an info button stands where a player looks for it: no farther into the window from both sides of that
// corner than a button's width, however far the window reaches past the canvas.
constexpr float CORNER_REACH = 160;

void ExpectCorner(Command& command) {
  const std::vector<Node*> nodes = FindActiveNodes(command.Word());
  const std::string corner = command.Word();
  const bool top = corner.starts_with("top-");
  const bool left = corner.ends_with("-left");
  if ((!top && !corner.starts_with("bottom-")) || (!left && !corner.ends_with("-right")))
    Fail("expected top-left, top-right, bottom-left or bottom-right, not \"{}\"", corner);
  Require(std::ranges::any_of(nodes, [](const Node* node) { return IsVisible(*node); }), "it is not shown");
  const Vec2 half = Scene::Get().WindowSize() * 0.5f;
  for (const Node* node : nodes) {
    if (!IsVisible(*node)) continue;
    const Rect bounds = node->WorldBounds();
    const float fromSide = left ? bounds.min.x + half.x : half.x - bounds.max.x;
    const float fromEnd = top ? half.y - bounds.max.y : bounds.min.y + half.y;
    Require(fromSide >= 0 && fromEnd >= 0 && fromSide <= CORNER_REACH && fromEnd <= CORNER_REACH,
            "{} stands {} from the window's side and {} from its {}", node->Path(), fromSide, fromEnd,
            top ? "top" : "bottom");
  }
}

// No shown node of the one name overlaps a shown node of the other, as they are drawn at this moment.
void ExpectClear(Command& command) {
  const auto shown = [](std::string name) {
    std::vector<Node*> nodes = FindActiveNodes(name);
    std::erase_if(nodes, [](const Node* node) { return !IsVisible(*node); });
    Require(!nodes.empty(), "no {} is shown", name);
    return nodes;
  };
  const std::vector<Node*> some = shown(command.Word());
  const std::vector<Node*> others = shown(command.Word());
  for (const Node* one : some) {
    for (const Node* other : others) {
      const Rect a = one->WorldBounds();
      const Rect b = other->WorldBounds();
      Require(one == other || !a.Overlaps(b), "{} spans ({}, {}) to ({}, {}), and {} ({}, {}) to ({}, {})", one->Path(),
              a.min.x, a.min.y, a.max.x, a.max.y, other->Path(), b.min.x, b.min.y, b.max.x, b.max.y);
    }
  }
}

// A popup counts from its opening until the end of its closing animation.
std::string DescribePopup(const PopupManager& popups, std::string_view className) {
  const IPopup* popup = popups.FindPopup(className);
  if (!popup || !popups.IsPopupOpened(className)) return fmt::format("{} is not open", className);
  const IPopup* top = popups.TopPopup();
  const std::string_view state = popup->IsClosing()            ? "still closing"
                                 : popup->HasFinishedOpening() ? "open"
                                                               : "still opening";
  if (top == popup) return fmt::format("{} is {}", className, state);
  return fmt::format("{} is {}, and the top popup is {}", className, state,
                     top ? top->Description().className : "none");
}

void ExpectPopup(Command& command) {
  const std::string wanted = command.Word();
  const PopupManager& popups = Service<PopupManager>();
  const IPopup* top = popups.TopPopup();
  Require(wanted == "none" ? !top : top && popups.IsPopupOpened(wanted), "the top popup is {}",
          top ? top->Description().className : "none");
  NoteSeen(wanted == "none" ? "no popup is open" : DescribePopup(popups, wanted));
}

// One offscreen window serves every picture of a size, since making one takes far longer than drawing.
class Camera {
 public:
  void Shoot(const std::filesystem::path& file) {
    Scene& scene = Scene::Get();
    if (!_window || _window->PixelSize() != scene.Viewport()) {
      _renderer.reset();
      _window.emplace(WindowOptions{.size = scene.Viewport(), .offscreen = true});
      _renderer.emplace();
    }
    _renderer->Draw(scene);
    _renderer->SavePng(file);
  }

 private:
  std::optional<Window> _window;
  std::optional<Renderer> _renderer;
};

void Preview(GameDriver& game, const std::string& name) {
  if (!game.IsRunning()) game.Start();
  for (Node* earlier : FindActiveNodes("Preview")) earlier->Destroy();
  Node& holder = Instantiate("Scenes/Preview", Scene::Get().Lasting());
  Instantiate(name, holder).SetActive(true);
  game.Step();
}

}  // namespace

void ExpectTopPopupOpened() {
  const IPopup* top = Service<PopupManager>().TopPopup();
  Require(!top || top->HasFinishedOpening(), "{} is still opening", top ? top->Description().className : "");
}

void AddScreenVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;

  scenario.AddVerb("shot", [&game, camera = std::make_shared<Camera>()](Command& command) {
    game.GetApp();
    camera->Shoot(command.Word());
  });
  scenario.AddVerb("preview", [&](Command& command) { Preview(game, command.Word()); });
  scenario.AddVerb("tree", [](Command& command) {
    for (const Node* node : FindActiveNodes(command.IsEmpty() ? "Canvas" : command.Word())) {
      fmt::print("{}", DescribeTree(*node));
    }
  });

  scenario.AddExpectation("text", ExpectText);
  scenario.AddExpectation("picture", ExpectPicture);
  scenario.AddExpectation("fit", ExpectTextsToFit);
  scenario.AddExpectation("apart", ExpectTextsApart);
  scenario.AddExpectation("popup", ExpectPopup);
  scenario.AddExpectation("inside", ExpectInside);
  scenario.AddExpectation("across", ExpectAcross);
  scenario.AddExpectation("corner", ExpectCorner);
  scenario.AddExpectation("clear", ExpectClear);
  scenario.AddExpectation("node", [](Command& command) {
    const auto nodes = FindActiveNodes(command.Word());
    const auto shown = std::ranges::find_if(nodes, [](const Node* node) { return IsVisible(*node); });
    Require(shown != nodes.end(), "it is not shown");
    NoteSeen(fmt::format("{} is shown", (*shown)->Path()));
  });
}

}  // namespace loramel
