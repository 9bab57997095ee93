#include <cctype>

#include "core/popups/popup_manager.h"
#include "engine/base/strings.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "engine/window/window.h"
#include "level/board/letter.h"
#include "level/board/word_display_interface.h"
#include "level/board/word_found_letter.h"
#include "level/word_list/letter_reveal_item.h"
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

// The loading screen stands before the popups have their manager, and shows none.
const IPopup* TopPopup() {
  const PopupManager* popups = FindService<PopupManager>();
  return popups ? popups->TopPopup() : nullptr;
}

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
    // A no-break space, as after a count, reads as any other, and a scenario writes it so.
    if (std::ranges::any_of(within, holds)) shown.push_back(ReplaceAll(text->GetPlainText(), "\u00A0", " "));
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

bool Touch(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  return std::ranges::any_of(some, [&](const Rect& one) {
    return std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); });
  });
}

// Where a flying letter lands: a word of the list, on the paper under it. It counts as soon as it is over the paper,
// where it must keep off every other word, on its way as much as on its line; on its word's line a player reads it as
// part of the word. A copy flying to the jar lands in no word.
struct Landing {
  const Node* word = nullptr;
  Rect paper;
  bool onItsLine = false;
};

std::optional<Landing> LandingOf(const Node& letter) {
  const Node* word = letter.Parent();
  while (word && !word->Get<IWordDisplay>()) word = word->Parent();
  const Node* paper = word;
  while (paper && paper->Name() != "wordDisplayBg") paper = paper->Parent();
  if (!paper) return std::nullopt;
  const Vec2 center = letter.WorldCenter();
  const Rect line = word->WorldBounds();
  const Rect sheet = paper->WorldBounds();
  if (!sheet.Contains(center)) return std::nullopt;
  return Landing{word, sheet, center.y >= line.min.y && center.y <= line.max.y};
}

// The width of the character that a landing letter becomes, as its word draws it now, hidden or not. Where the word
// shows coins or blanks in its place, the letter's own width at its word's size.
float WidthInItsWord(const Text& letter, const Node& word) {
  const auto flying = letter.GetCharacters();
  const Text& text = word.Get<IWordDisplay>()->GetText();
  for (const TextCharacter& character : text.GetCharacters()) {
    if (flying.empty() || character.character != flying.front().character) continue;
    return text.GetNode().WorldTransform().Bounds(character.bounds).Width();
  }
  if (flying.empty() || letter.GetFontSize() <= 0) return 0;
  const auto worldSize = [](const Text& of) {
    return of.GetNode().WorldTransform().Bounds(Rect{{0, 0}, {of.GetFontSize(), of.GetFontSize()}}).Width();
  };
  return letter.GetNode().WorldTransform().Bounds(flying.front().bounds).Width() * worldSize(text) / worldSize(letter);
}

// How far a letter reaches past the paper's edge, or less than 0 while it is wholly on it.
float Overhang(const Rect& ink, const Rect& paper) {
  return std::max({paper.min.x - ink.min.x, ink.max.x - paper.max.x, paper.min.y - ink.min.y, ink.max.y - paper.max.y});
}

struct Ink {
  const Text* text;
  std::vector<Rect> rects;
  // For a letter landing in a word of the list, where, since it joins that word's own letters.
  std::optional<Landing> landing;
};

// Whether two letters share much of their rectangles, rather than touching each other's ink as the letters of a word
// do.
bool Shares(const Rect& one, const Rect& other) {
  constexpr float MOST_SHARED = 0.25f;
  const auto area = [](const Rect& rect) { return std::max(rect.Width(), 0.0f) * std::max(rect.Height(), 0.0f); };
  const Rect common{glm::max(one.min, other.min), glm::min(one.max, other.max)};
  return area(common) > MOST_SHARED * std::min(area(one), area(other));
}

// The letters of its word that it shows now, and the places that it keeps clear for letters still to land. The
// blanks, coins or stars that stand for hidden letters are neither.
struct WordLetters {
  std::vector<Rect> shown;
  std::vector<Rect> clear;
};

WordLetters LettersOfItsWord(const Node& word) {
  const Text& text = word.Get<IWordDisplay>()->GetText();
  const auto characters = text.GetCharacters();
  WordLetters letters;
  for (int i = 0; i < std::ssize(characters); ++i) {
    const TextCharacter& character = characters[i];
    const char32_t c = character.character;
    if (c < U'A' || c == U'_' || c >= 0xE000 || !character.isVisible) continue;
    const bool isClear = (character.color && character.color->a == 0) || text.GetEffect(i).tint.a == 0;
    (isClear ? letters.clear : letters.shown).push_back(text.GetNode().WorldTransform().Bounds(character.bounds));
  }
  return letters;
}

// A letter that lands while its word is already written out, or onto another of its letters, shows the word twice. It
// may stand as close to a shown letter as a character that the word keeps clear does, as a wide letter of a tight
// pair stands in the word itself.
bool LandsOnAShownLetter(const std::vector<Rect>& letter, const Node& word) {
  const WordLetters letters = LettersOfItsWord(word);
  return std::ranges::any_of(letter, [&](const Rect& one) {
    return std::ranges::any_of(letters.shown, [&](const Rect& shown) {
      const auto asCloseInTheWord = [&](const Rect& place) { return Shares(one, place) && Shares(place, shown); };
      return Shares(one, shown) && std::ranges::none_of(letters.clear, asCloseInTheWord);
    });
  });
}

void RequireApart(const Ink& one, const Ink& other) {
  Require(!Touch(one.rects, other.rects), "\"{}\" at {} overlaps \"{}\" at {}", one.text->GetPlainText(),
          one.text->GetNode().Path(), other.text->GetPlainText(), other.text->GetNode().Path());
}

// No two texts of the top popup, or of the screen when none is open, draw their letters over each other. The board's
// letters stand in their own grid and are left out, but a letter landing in a word of the list is no larger than the
// character that it becomes, and keeps off the board's letters and off every word but its own.
void ExpectTextsApart(Command& command) {
  const IPopup* top = TopPopup();
  const Node* within = top ? &top->GetNode() : &Scene::Get().Root();
  if (command.Accept("in")) {
    const std::vector<Node*> nodes = FindActiveNodes(command.Word());
    Require(!nodes.empty(), "nothing of that name is shown");
    within = nodes.front();
  }
  RequireTextsApart(*within);
}

}  // namespace

void RequireTextsApart(const Node& within) {
  std::vector<Ink> texts;
  std::vector<Ink> boardLetters;
  std::vector<Ink> landing;
  for (const Text* text : VisibleTexts()) {
    const Node& node = text->GetNode();
    // Wherever the texts are looked for, the board is what a landing letter must keep off.
    if (node.Get<Letter>()) {
      boardLetters.push_back({text, text->InkBounds()});
    } else if (&node != &within && !node.IsUnder(within)) {
      continue;
    } else if (!node.Get<WordFoundLetter>() && !node.GetInParents<LetterRevealItem>()) {
      texts.push_back({text, text->InkBounds()});
    } else if (const std::optional<Landing> where = LandingOf(node)) {
      landing.push_back({text, text->InkBounds(), where});
    }
  }
  // A letter that one word gives another joins that word as a found word's letters do, and keeps off the others that
  // are given at the same time. Two bound for neighbouring places of one word touch as that word's letters do.
  const auto isGiven = [](const Ink& letter) { return letter.text->GetNode().GetInParents<LetterRevealItem>(); };
  for (size_t i = 0; i < landing.size(); ++i) {
    for (size_t j = i + 1; j < landing.size() && isGiven(landing[i]); ++j) {
      if (!isGiven(landing[j])) continue;
      if (landing[i].landing->word != landing[j].landing->word) {
        RequireApart(landing[i], landing[j]);
        continue;
      }
      const bool share = std::ranges::any_of(landing[i].rects, [&](const Rect& one) {
        return std::ranges::any_of(landing[j].rects, [&](const Rect& other) { return Shares(one, other); });
      });
      Require(!share, "\"{}\" and \"{}\" given to {} stand over each other", landing[i].text->GetPlainText(),
              landing[j].text->GetPlainText(), landing[i].landing->word->Path());
    }
  }
  // Beside the board a letter comes in across the paper's edge on its word's line. Coming in at its word's size, no
  // more than half of it is ever off the paper once the middle of its ink is on it, wherever the glyph stands in its
  // box; a letter still at the board's size stands out over the board.
  const float pixel = Scene::Get().WindowSize().x / static_cast<float>(Scene::Get().Viewport().x);
  for (const Ink& letter : landing) {
    const Landing& where = *letter.landing;
    for (const Ink& text : texts) {
      const Node& node = text.text->GetNode();
      if (&node != where.word && !node.IsUnder(*where.word)) RequireApart(letter, text);
    }
    if (!where.onItsLine) continue;
    const float allowed = WidthInItsWord(*letter.text, *where.word) / 2 + pixel;
    for (const Rect& rect : letter.rects) {
      if (!where.paper.Contains(rect.Center())) continue;
      Require(Overhang(rect, where.paper) <= allowed, "\"{}\" at {} stands {} units over the paper's edge",
              letter.text->GetPlainText(), letter.text->GetNode().Path(), Overhang(rect, where.paper));
    }
    for (const Ink& boardLetter : boardLetters) RequireApart(letter, boardLetter);
    Require(!LandsOnAShownLetter(letter.rects, *where.word), "\"{}\" at {} lands on a letter that its word shows",
            letter.text->GetPlainText(), letter.text->GetNode().Path());
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) RequireApart(texts[i], texts[j]);
  }
}

namespace {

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

// Some shown node of that name is at least partly in the window, as a board that slides out while another slides in.
void ExpectOnScreen(Command& command) {
  const std::string name = command.Word();
  const Vec2 half = Scene::Get().WindowSize() * 0.5f;
  const Rect window{-half, half};
  const auto seen = [&](const Node* node) { return IsVisible(*node) && node->WorldBounds().Overlaps(window); };
  Require(std::ranges::any_of(FindActiveNodes(name), seen), "no {} is in the window", name);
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
  const IPopup* top = TopPopup();
  Require(wanted == "none" ? !top : top && Service<PopupManager>().IsPopupOpened(wanted), "the top popup is {}",
          top ? top->Description().className : "none");
  NoteSeen(wanted == "none" ? "no popup is open" : DescribePopup(Service<PopupManager>(), wanted));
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
  const IPopup* top = TopPopup();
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
  scenario.AddExpectation("onscreen", ExpectOnScreen);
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
