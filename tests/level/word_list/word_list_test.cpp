/*
 * Checks how the word list lays out its items and how their letters appear when words are found,
 * hinted or restored. Start creates the board and hands the level's words to the list, then
 * HandleNoSaveData or HandleSaveData completes the setup. Find reports a word to the list alone,
 * while the tests of flying letters tell the board as well. Shown reads the text of the items and
 * DrawnWords leaves out the characters still kept clear, so the difference shows what has yet to
 * land.
 */
#include "engine/base/unicode.h"
#include "engine/text/text.h"
#include "level/board/word_found_letter.h"
#include "level/word_list/word_display_submodule.h"
#include "payloads/events.h"
#include "payloads/feedback.h"
#include "support/small_level_fixture.h"

namespace loramel {
namespace {

using testing::ElementsAre;

TEST(ColumnLayoutTest, SharesTheFreeHeightBetweenEdgeImagesAndGaps) {
  struct Case {
    const char* name;
    int count;
    float holderHeight;
    float edge;
    float firstY;
    float itemHeight;
    float step;
  };
  // The figures fit a column centred on 0, with the first item half of all steps above it. In the
  // roomy case two steps of 310 put it at 310; the column is then 720 high, and with two edges of
  // 95 it leaves 45 at each end. Five words leave 105 instead. At 448 the edges vanish and the
  // gaps get their height, and six items in 570 shrink to 80 with no gap.
  const Case cases[] = {
      {"just too tight for edges", 3, 448, 0, 129, 100, 129},
      {"just room for edges", 3, 450, 30, 100, 100, 100},
      {"roomy", 3, 1000, 95, 310, 100, 310},
      {"five words keep further from the ends", 5, 1000, 95, 250, 100, 125},
      {"crowded items are cut", 6, 570, 0, 200, 80, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColumnLayout layout = CalculateColumnLayout(std::vector<float>(c.count, 100), c.holderHeight);
    EXPECT_EQ(layout.edgeImageHeight, c.edge);
    EXPECT_EQ(layout.slots[0].y, c.firstY);
    EXPECT_EQ(layout.slots[0].height, c.itemHeight);
    EXPECT_EQ(layout.slots[0].y - layout.slots[1].y, c.step);
  }
}

// Which characters of a word's item are drawn, as "BE.R" for an A that is not.
std::string Drawn(const Text& text) {
  std::string drawn;
  for (int i = 0; i < std::ssize(text.GetCharacters()); ++i) {
    // A character kept clear has zero alpha and becomes a dot, whereas the star of a hidden letter
    // is a drawn character and stays a star.
    drawn += text.GetEffect(i).tint.a > 0 ? EncodeUtf8(text.GetCharacter(i).character) : ".";
  }
  return drawn;
}

class WordListTest : public SmallLevelFixture {
 protected:
  void Start(LevelType levelType, WordType wordType) {
    CreateBoard(wordType);
    list.SetBoardFontSize(100);
    list.OnLevelCreated(level.words, levelType);
  }
  // Sets the flag itself, since no word controller runs here to do it before the list is told.
  void Find(std::string_view text) {
    GetWord(text).isFound = true;
    list.OnWordFound(GetWord(text));
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& word : level.words) texts.push_back(word->display->GetText().GetPlainText());
    return texts;
  }
  std::vector<std::string> DrawnWords() {
    std::vector<std::string> texts;
    for (const auto& word : level.words) texts.push_back(Drawn(word->display->GetText()));
    return texts;
  }
  // These items belong to words outside the level, so a layout can be tested with other texts and
  // counts than the board's four words.
  WordDisplays MakeItems(std::initializer_list<const char*> texts) {
    WordDisplays items;
    for (const char* text : texts) {
      auto& item = Instantiate<WordDisplay>(WordDisplay::TEMPLATE, *screen.root);
      item.InitializeWord(std::make_shared<Word>(Word{.word = text}), {.isVerticalLayout = true, .lineHeight = 100});
      items.emplace_back(item);
    }
    return items;
  }

  int collectibles = 0;
  WordDisplaySubmodule& list = holder.AddSubmodule<WordDisplaySubmodule>(
      WordDisplaySubmoduleProperties{.wordDisplayHolderRectTransform = screen.Bind("wordDisplayHolder"),
                                     .wordDisplayTopEdgeImage = screen.Bind("wordDisplayTopEdge"),
                                     .wordDisplayBotEdgeImage = screen.Bind("wordDisplayBottomEdge"),
                                     .wordDisplayBg = screen.Bind("list"),
                                     .GetWeekendMarkerName = [] { return "marker"; },
                                     .PlayWeekendCollectible = [this](Vec2, float) { ++collectibles; }});
};

TEST_F(WordListTest, LinesShrinkUntilTheirWordsFitAndGrowWhenSparse) {
  const WordDisplays crowded = MakeItems({"ACROBAT", "JUGGLER", "TRAPEZE", "CIRCLES", "TICKETS", "LANTERN"});
  PlaceWordDisplaysVertical(crowded, 100, {1000, 400}, 2);
  EXPECT_LT(crowded[0]->GetFontSize(), 70);
  for (const auto& item : crowded) {
    const Rect bounds = item->GetNode().WorldBounds();
    EXPECT_LE(std::max(-bounds.min.x, bounds.max.x), 500);
    const auto overlaps = [&](const auto& other) { return other->GetNode().WorldBounds().Overlaps(bounds); };
    // An item overlaps itself, so a count of 1 means that it touches no other.
    EXPECT_EQ(std::ranges::count_if(crowded, overlaps), 1);
  }

  const WordDisplays sparse = MakeItems({"CAT", "DOG", "COW", "HEN"});
  PlaceWordDisplaysVertical(sparse, 100, {1200, 400}, 2);
  EXPECT_EQ(sparse[0]->GetFontSize(), 78);
}

TEST_F(WordListTest, WordleLettersLandOneByOneAndAreGivenOnlyOnce) {
  Start(LevelType::WORDLE, WordType::ALL_HIDDEN);
  list.HandleNoSaveData();
  const auto& hits = Record<WordleLetterRevealHitSoundEvent>();
  const auto& haptics = Record<WordleLetterLandedHapticEvent>();

  // Each word stands at once as it will once its letters are there, and keeps their places clear until they land.
  Find("TREE");
  // T, the first letter of TREE, has landed in TOE and GOAT by now, while R and E are written but
  // still clear.
  Wait(0.78f);
  EXPECT_THAT(Shown(), ElementsAre("TREE", "T*E", "*E*R", "***T"));
  EXPECT_THAT(DrawnWords(), ElementsAre("TREE", "T*.", "*.*.", "***T"));
  Wait(1);
  EXPECT_THAT(DrawnWords(), ElementsAre("TREE", "T*E", "*E*R", "***T"));
  // Five places were filled: T and E in TOE, E and R in BEAR, and T in GOAT.
  EXPECT_EQ(hits.size(), 5);
  EXPECT_EQ(haptics.size(), 3);

  Find("TOE");
  Wait(2);
  // TOE brings only one new letter, the O of GOAT; its T and E were given by TREE, so a single hit
  // is added.
  EXPECT_EQ(hits.size(), 6);
}

// GOAT is found while letters from TREE are still on their way to it, and they must not overwrite
// the full word. BEAR gets E and R from TREE and A from GOAT, and its B can come only from the
// hint. TOE fills up without being found.
TEST_F(WordListTest, ALateLetterLeavesAFoundWordAndAHintedLetterAlone) {
  Start(LevelType::WORDLE, WordType::ALL_HIDDEN);
  list.HandleNoSaveData();
  list.OnWordHinted(GetWord("BEAR"));
  Find("TREE");
  Find("GOAT");
  Wait(2);
  EXPECT_THAT(Shown(), ElementsAre("TREE", "TOE", "BEAR", "GOAT"));
}

TEST_F(WordListTest, ARestoredWordleKeepsItsLettersWhenMoreArrive) {
  Start(LevelType::WORDLE, WordType::ALL_HIDDEN);
  GetWord("TOE").isFound = true;
  // GOAT is restored as hinted, which shows its G, and the found TOE gives out T, E and O. BEAR
  // then adds the missing R of TREE and A of GOAT without clearing what was there.
  list.HandleSaveData({{.word = "GOAT"}});
  EXPECT_THAT(Shown(), ElementsAre("T*EE", "TOE", "*E**", "GO*T"));
  Find("BEAR");
  Wait(2);
  EXPECT_THAT(Shown(), ElementsAre("TREE", "TOE", "BEAR", "GOAT"));
}

TEST_F(WordListTest, AResetInMidRevealLeavesNothingForTheNextLevel) {
  Start(LevelType::WORDLE, WordType::ALL_HIDDEN);
  list.HandleNoSaveData();
  Find("TREE");
  Wait(0.3f);
  // The new level starts while letters of TREE are still due. Were one of them to land, TOE or
  // BEAR would show an E below.
  Start(LevelType::WORDLE, WordType::HIDDEN_EXCEPT_FIRST_LETTER);
  list.HandleNoSaveData();
  Wait(2);
  EXPECT_THAT(Shown(), ElementsAre("T***", "T**", "B***", "G***"));
}

TEST_F(WordListTest, FlyingLettersStandInForTheirOwnCharactersUntilTheyLand) {
  Start(LevelType::NORMAL, WordType::NORMAL);
  list.HandleNoSaveData();
  Text& item = GetWord("BEAR").display->GetText();
  GetWord("BEAR").isFound = true;
  // The board sends off the letters and the list is told after it, both with the flag already set.
  board.OnWordFound(level.words[2]);
  list.OnWordFound(GetWord("BEAR"));

  Wait(0.3f);
  EXPECT_EQ(Drawn(item), "....");
  const auto flying = item.GetNode().GetInSubtree<WordFoundLetter>();
  ASSERT_EQ(flying.size(), 4);
  // Each aims at its own character, which is what a player sees it become.
  for (int i = 0; i < 4; ++i) {
    const Vec2 toGlyph = item.GetNode().ToWorld(item.CapCenter(i)) - flying[i]->GetNode().WorldPosition();
    const Vec2 fromBoard = board.GetBoard()(1, 1 + i)->WorldPosition() - flying[i]->GetNode().WorldPosition();
    EXPECT_LT(glm::length(toGlyph), glm::length(fromBoard) / 2) << i;
  }
  // The letters land from left to right: two are down after 0.43 seconds and all four after 0.53.
  Wait(0.13f);
  EXPECT_EQ(Drawn(item), "BE..");
  Wait(0.1f);
  EXPECT_EQ(Drawn(item), "BEAR");
}

// The landing punches the word by a fifth, unless that would carry a letter off the list's paper or onto the word
// beside it on its line: then only as far as the room allows.
TEST_F(WordListTest, ALandingWordSwellsOnlyAsFarAsItsLettersStayOnThePaper) {
  Start(LevelType::NORMAL, WordType::NORMAL);
  list.HandleNoSaveData();
  Node& paper = screen.NodeAt("list");
  // Starts from an inverted rectangle, so the first character sets all its sides. The bounds are
  // taken to world space, so the swelling of the item is included.
  const auto inkOf = [](const Text& text) {
    Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const TextCharacter& character : text.GetCharacters()) {
      ink = {glm::min(ink.min, text.GetNode().ToWorld(character.bounds.min)),
             glm::max(ink.max, text.GetNode().ToWorld(character.bounds.max))};
    }
    return ink;
  };
  // Finds the word and follows it for 60 frames, one second, checking paper and neighbours in
  // every frame rather than only at the end. Returns the largest scale seen, at least 1.
  const auto land = [&](std::string_view text) {
    Word& word = GetWord(text);
    Text& item = word.display->GetText();
    word.isFound = true;
    // The board takes the shared pointer, so it is looked up by the address of the word.
    board.OnWordFound(*std::ranges::find(level.words, &word, &std::shared_ptr<Word>::get));
    list.OnWordFound(word);
    float widest = 1;
    for (int frame = 0; frame < 60; ++frame) {
      Wait(1 / 60.0f);
      widest = std::max(widest, item.GetNode().Scale().x);
      const Rect ink = inkOf(item);
      EXPECT_GE(ink.min.x, paper.WorldBounds().min.x) << text << " in frame " << frame;
      EXPECT_LE(ink.max.x, paper.WorldBounds().max.x) << text << " in frame " << frame;
      for (const auto& other : level.words) {
        if (other.get() == &word) continue;
        EXPECT_FALSE(ink.Overlaps(inkOf(other->display->GetText()))) << text << " in frame " << frame;
      }
    }
    return widest;
  };

  EXPECT_NEAR(land("BEAR"), 1.2f, 0.01f);
  const float goatWidth = inkOf(GetWord("GOAT").display->GetText()).Width();
  // The full swell would take 1.2 of the 1.25 widths there are, yet it must stay below 1.19, so
  // the word stops short of the rim.
  paper.SetWidth(goatWidth * 1.25f);
  const float goatSwell = land("GOAT");
  EXPECT_GT(goatSwell, 1);
  EXPECT_LT(goatSwell, 1.19f);

  // On a line of words above the board, the next word stands close beside it.
  paper.SetWidth(goatWidth * 10);
  Node& tree = GetWord("TREE").display->GetNode();
  Node& toe = GetWord("TOE").display->GetNode();
  // Half of both widths plus 16 puts a gap of 16 between the two items.
  toe.SetPosition(tree.Position() + Vec2((tree.Width() + toe.Width()) / 2 + 16, 0));
  const float crowdedSwell = land("TREE");
  EXPECT_GT(crowdedSwell, 1);
  EXPECT_LT(crowdedSwell, 1.19f);
}

// A hidden word is written out as its letters leave the board, each character clear until its own letter lands, so that
// the word fills as they arrive and never stands twice.
TEST_F(WordListTest, AHiddenWordFillsAsItsLettersLand) {
  Start(LevelType::NORMAL, WordType::ALL_HIDDEN);
  list.HandleNoSaveData();
  Text& item = GetWord("GOAT").display->GetText();
  GetWord("GOAT").isFound = true;
  // Only the board is told here. The list's OnWordFound is not called, yet the item must be
  // written out and filled in the same rhythm as a visible word.
  board.OnWordFound(level.words[3]);

  Wait(0.3f);
  EXPECT_EQ(item.GetPlainText(), "GOAT");
  EXPECT_EQ(Drawn(item), "....");
  Wait(0.13f);
  EXPECT_EQ(Drawn(item), "GO..");
  Wait(0.1f);
  EXPECT_EQ(Drawn(item), "GOAT");
}

TEST_F(WordListTest, EachCollectibleCountsOnceEvenWhenTheKeyWordTakesItsWord) {
  // The list asks for its marker by this name, so the sprite is added before the level starts.
  engine.fonts.AddInlineSprite("marker", {"icons/star"});
  Start(LevelType::KEY_WORD, WordType::NORMAL);
  GetWord("TREE").isKeyWord = true;
  for (const char* text : {"TREE", "TOE", "BEAR"}) GetWord(text).isWeekendEventWord = true;
  list.HandleNoSaveData();
  const auto& counted = Record<WeekendEventWordFoundEvent>();

  Find("TOE");
  Find("TREE");
  // TOE and TREE were found one by one, which leaves BEAR as the only marked word still to be
  // counted. The event therefore fires three times, while the collectible plays only twice.
  list.FireWeekendEventForRemainingWords();
  list.PlayWordFoundAnimationOnRemainingDisplays(0.08f);
  Wait(1);
  EXPECT_EQ(counted.size(), 3);
  EXPECT_EQ(collectibles, 2);
  EXPECT_THAT(Shown(), ElementsAre("TREE", "TOE", "BEAR", "GOAT"));
}

}  // namespace
}  // namespace loramel
