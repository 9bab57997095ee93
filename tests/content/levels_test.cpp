/*
 * Tests how word-search levels are made and judged, from source lines of words and seeds to the
 * boards that the game builds from them. The first tests feed small invented levels to the board
 * printer, the composer, the fault finder and the checker; the later ones load the shipped levels,
 * word graphs and rude lists. LevelComposer and LevelFaults carry a history, so levels reach them
 * in rising order through Follow and OfLine. A board is made again from a level's words and seed,
 * then held against the shape planned for it. The legendary test steers the game through player
 * prefs, set before each read.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <sstream>

#include "content/checks/level_check.h"
#include "content/levels/board_command.h"
#include "content/levels/level_composer.h"
#include "content/levels/level_curve.h"
#include "content/levels/level_faults.h"
#include "content/levels/level_rules.h"
#include "core/localization/devad_language.h"
#include "core/prefs/player_prefs_manager.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"
#include "support/core_fixture.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/levels/level_data_parser.h"
#include "wordsearch/levels/section_progress.h"

namespace loramel {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;

TEST(BoardCommand, PrintsEachSeedWithItsRowsOrNoBoard) {
  std::ostringstream out;
  // Read the expected board downwards: DAISY fills the first column, TULIP the second, and ROSE
  // the third from its second row. The 15 cells hold 14 letters of words, so the E at the top
  // right is filler.
  PrintBoards({.words = {"TULIP", "ROSE", "DAISY"}, .input = {1}}, out);
  // A count of 2 from seed 7 tries seeds 7 and 8. ART lies inside PART, which the level rules
  // forbid, and both seeds still get their own line.
  PrintBoards({.words = {"PART", "ART"}, .input = {7}, .count = 2}, out);
  EXPECT_EQ(out.str(), "seed 1\nDTE\nAUR\nILO\nSIS\nYPE\nseed 7\nno board\nseed 8\nno board\n");

  // A board that the game would refuse says so, as the designer would otherwise choose a seed that never shows.
  out.str("");
  // SIS is the fourth row of the board, made of one letter from each word. DAISY is on the rude
  // list as well, but it is a word of the level and not there by chance, so only SIS is named.
  PrintBoards({.words = {"TULIP", "ROSE", "DAISY"}, .input = {1}, .rude = RudeWords::Parse("DAISY\nSIS", "en")}, out);
  EXPECT_EQ(out.str(), "seed 1\nDTE\nAUR\nILO\nSIS\nYPE\nrefused: the board spells SIS by chance\n");
}

TEST(LevelComposer, FollowsTheCurveAndLetsAThemeRest) {
  const SeedPicker picker({});
  // HAMSTER has 7 letters, too many for the 5 rows and 5 columns of level 1, and PUP lies inside
  // PUPPY. That leaves PUPPY, CAT and FISH, in the order of the theme's list.
  LevelComposer composer({{.title = "Pets", .words = {{"HAMSTER"}, {"PUPPY"}, {"PUP"}, {"CAT"}, {"FISH"}}}}, picker,
                         false, "en");
  const LevelSource first = composer.ComposeNext().value();
  EXPECT_THAT(first.Texts(), ElementsAre("PUPPY", "CAT", "FISH"));
  // The composer hands back words and a seed, not a board, so the board is generated again here to
  // show that this seed really gives the planned shape.
  EXPECT_TRUE(DifficultyOf(1).shape.Fits(GenerateCommitted(DEFAULT_STRATEGY, first.Texts(), first.seed)));
  // Follow is what puts a level on the composer's record. With the only theme now resting,
  // ComposeNext has nothing to offer and returns an empty result instead of repeating Pets.
  composer.Follow(first);
  EXPECT_FALSE(composer.ComposeNext());
}

// Levels 45 and 108 stand two apart in the loop past the last level.
TEST(LevelComposer, RestsAThemeInTheLoopAndTakesNewWordsLate) {
  const SeedPicker picker({});
  // Words long enough for the boards that these levels plan.
  const std::vector<SourceWord> pairs = {{"HAPPY", {}, "SAD"},   {"STRONG", {}, "WEAK"},  {"BRIGHT", {}, "DARK"},
                                         {"NARROW", {}, "WIDE"}, {"GENTLE", {}, "ROUGH"}, {"SHALLOW", {}, "DEEP"},
                                         {"HEAVY", {}, "LIGHT"}};
  // CATS is CAT in the other number, which the later levels take no more than CAT.
  const std::vector<SourceWord> pets = {{"CAT"},      {"DOG"},    {"HAMSTER"}, {"GOLDFISH"}, {"PARAKEET"}, {"CATS"},
                                        {"TORTOISE"}, {"CANARY"}, {"KITTEN"},  {"RABBIT"},   {"GERBIL"}};
  // Opposites and Antonyms hold the very same pairs, so the words cannot tip the choice between
  // them; only the levels at which each theme was played can.
  LevelComposer composer(
      {{.title = "Opposites", .words = pairs}, {.title = "Antonyms", .words = pairs}, {.title = "Pets", .words = pets}},
      picker, false, "en");
  for (int number = 1; number < 108; ++number) {
    // Antonyms is played at levels 24 and 87 and Opposites at 45 alone. Level 108 comes 21 levels
    // after 87, just past the usual rest of 20, so both themes are free by that rule and only the
    // loop rules Opposites out.
    const bool isPair = number == 24 || number == 45 || number == 87;
    // The other levels get a theme of their own, so that none of them makes a theme under test
    // rest.
    const std::string theme = number == 45 ? "Opposites" : isPair ? "Antonyms" : fmt::format("Theme {}", number);
    composer.Follow({.number = number, .theme = theme, .words = {isPair ? pairs[0] : SourceWord{"CAT"}}});
  }
  // Antonyms has been played more, but Opposites would come two levels after level 45.
  EXPECT_EQ(composer.ComposeNext().value().theme, "Antonyms");

  // Level 108 is followed under another theme than the one just composed, so asking ComposeNext
  // does not bind the caller to its answer. The history now ends at 150, and the next level is
  // 151, the first whose words must be new.
  for (int number = 108; number <= 150; ++number)
    composer.Follow({.number = number, .theme = fmt::format("Theme {}", number), .words = {{"DOG"}}});
  const LevelSource late = composer.ComposeNext().value();
  EXPECT_EQ(late.theme, "Pets");
  // Pets lists 11 words. CAT and DOG have been played and CATS is the plural of CAT, which leaves
  // exactly 8, so the level has to take every word that remains.
  EXPECT_THAT(late.Texts(),
              testing::AllOf(testing::SizeIs(8), testing::Not(testing::Contains("CAT")),
                             testing::Not(testing::Contains("CATS")), testing::Not(testing::Contains("DOG"))));
}

// Each later line that brings something back is named, in the same run.
TEST(LevelFaults, NameWhatALaterLevelBringsBack) {
  // One LevelFaults serves the whole test, since each call to OfLine is judged against the lines
  // given before it. Reordering the calls would change what they find.
  LevelFaults faults(nullptr, {}, "en");
  const auto line = [](int number, std::string theme, std::vector<SourceWord> words) {
    return LevelSource{.number = number, .seed = 1, .theme = std::move(theme), .words = std::move(words)};
  };
  EXPECT_THAT(faults.OfLine(line(45, "Opposites", {{"HOT", {}, "COLD"}, {"WET", {}, "DRY"}})), testing::IsEmpty());
  EXPECT_THAT(faults.OfLine(line(100, "Pets", {{"CAT"}, {"DOG"}})), testing::IsEmpty());
  // Before the later levels a word may come again.
  EXPECT_THAT(faults.OfLine(line(101, "Farm", {{"DOG"}, {"COW"}})), testing::IsEmpty());
  // In the journey the two levels are 63 apart, well past the usual rest of 20. Only their
  // distance in the loop breaks a rule, and the message has to say so.
  EXPECT_THAT(faults.OfLine(line(108, "Opposites", {{"BIG", {}, "SMALL"}})),
              ElementsAre("Level 45 has the same theme, and past the last level the two are played 2 apart, where a "
                          "theme rests for 10 levels."));
  // CAT is new to neither the history nor this level's rule: level 100 had it. RUG has not been
  // played, so the line yields one fault and not two.
  EXPECT_THAT(faults.OfLine(line(151, "Home", {{"CAT"}, {"RUG"}})),
              ElementsAre("Level 100 had CAT already, and from level 151 on every level's words are new."));
  // A pair asked the other way round is the same pair.
  EXPECT_THAT(faults.OfLine(line(171, "Opposite Ideas", {{"DRY", {}, "WET"}, {"TOP", {}, "BOTTOM"}})),
              ElementsAre(ContainsRegex("Level 45 had DRY"), ContainsRegex("Level 45 had WET")));
}

// The rules of each language's plural, both ways round, and only where the later levels begin.
TEST(LevelFaults, NameALaterLevelsWordInTheOtherNumber) {
  struct Case {
    std::string_view language;
    int earlierLevel;
    std::string earlier;
    std::string later;
    // Part of the one fault expected for the later word. Empty means that the two words are not
    // forms of each other and the later level must pass.
    std::string_view fault;
  };
  // The cases run in both directions: with LEAF before LEAVES the later word is the plural, with
  // TEETH before TOOTH the earlier one is. Several change more than an ending, such as CARACOL to
  // CARACÓIS, or ЗВЕЗДА to ЗВЁЗДЫ, where Е becomes Ё.
  const Case cases[] = {
      {"pt", 265, "BOLINHO", "BOLINHOS", "Level 265 had BOLINHO, of which BOLINHOS is the plural"},
      {"en", 33, "GAMES", "GAME", "Level 33 had GAMES, the plural of GAME"},
      {"en", 41, "LEAF", "LEAVES", "Level 41 had LEAF, of which LEAVES is the plural"},
      {"en", 41, "BERRY", "BERRIES", "of which BERRIES"},
      {"en", 41, "TEETH", "TOOTH", "the plural of TOOTH"},
      {"es", 60, "CAMIÓN", "CAMIONES", "of which CAMIONES"},
      {"es", 60, "LUCES", "LUZ", "the plural of LUZ"},
      {"pt", 147, "CARACOL", "CARACÓIS", "of which CARACÓIS"},
      {"pt-BR", 33, "BALÃO", "BALÕES", "of which BALÕES"},
      {"tr", 153, "KAZLAR", "KAZ", "the plural of KAZ"},
      {"ru", 19, "ЗВЕЗДА", "ЗВЁЗДЫ", "of which ЗВЁЗДЫ"},
      {"ru", 19, "ЗВОНКИ", "ЗВОНОК", "the plural of ЗВОНОК"},
      {"ru", 19, "МОРЕ", "МОРЯ", "of which МОРЯ"},
      // A dog is no chaos.
      {"pt", 1, "CÃO", "CAOS", ""},
      {"en", 41, "GLASSES", "GLASS", "the plural of GLASS"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.later);
    // A fresh history for each case keeps words of earlier cases from being found, and takes the
    // plural rules of that case's language.
    LevelFaults faults(nullptr, {}, each.language);
    EXPECT_THAT(faults.OfLine({.number = each.earlierLevel, .seed = 1, .theme = "Then", .words = {{each.earlier}}}),
                testing::IsEmpty());
    // Level 266 lies past 151, where words must be new, and comes after the highest earlier level
    // in the table, 265, so the lines stay in rising order.
    const auto later = faults.OfLine({.number = 266, .seed = 1, .theme = "Now", .words = {{each.later}}});
    if (each.fault.empty()) {
      EXPECT_THAT(later, testing::IsEmpty());
    } else {
      // ElementsAre with a single matcher also demands that there is no second fault, so a word
      // may not be reported both as repeated and as a plural.
      EXPECT_THAT(later, ElementsAre(testing::AllOf(testing::HasSubstr(std::string(each.fault)),
                                                    testing::EndsWith("from level 151 on every level's words are new, "
                                                                      "in either number."))));
    }
  }
  // Before the later levels a word may come back in either number, and so may a clue.
  LevelFaults faults(nullptr, {}, "en");
  EXPECT_THAT(faults.OfLine({.number = 100, .seed = 1, .theme = "Pets", .words = {{"CAT"}}}), testing::IsEmpty());
  EXPECT_THAT(faults.OfLine({.number = 120, .seed = 1, .theme = "Home", .words = {{"CATS"}}}), testing::IsEmpty());
  EXPECT_THAT(faults.OfLine({.number = 160, .seed = 1, .theme = "Opposites", .words = {{"COLD", {}, "HOTS"}}}),
              testing::IsEmpty());
  // Each side is compared with both sides of the earlier pair: HOT meets HOTS, which stood second
  // at level 160, and COLDS meets COLD, which stood first.
  EXPECT_THAT(faults.OfLine({.number = 200, .seed = 1, .theme = "Opposites", .words = {{"HOT", {}, "COLDS"}}}),
              ElementsAre(ContainsRegex("Level 160 had HOTS, the plural of HOT,"),
                          ContainsRegex("Level 160 had COLD, of which COLDS is the plural")));
}

TEST(LevelCheck, NamesFileAndLine) {
  const TemporaryFolder root;
  const auto put = [&](const char* file, const char* text) {
    WriteFileAtomically(root.Path() / "content/levels/es" / file, text);
  };
  // The first entry is a pair with a slash and the second a plain word. A theme has to be one kind
  // throughout, hence the problem on this line.
  put("themes.txt", "Contrarios | alto/bajo frío");
  // The shipped graph takes MESA, which a rude list here names.
  put("rude.txt", "# A table is rude here.\nmesa");
  put("levels.txt",
      "# Comments count as lines.\n"
      "1 | 1 |    | Frutas | MELÓN PERA UVA\n"
      "2 | 1 | kw | Frutas | UVA PERA MELÓN\n"
      "3 | 1 |    | Otras  | LIMÓN QQQQ UVA\n"
      "4 | 1 |    | Mar    | MAREA RAM\n");
  put("daily.txt",
      "1 ? | Nadie | [Melón], [pera] y [uva] | y [limón].\n"
      "1 1 | Nadie | [Uva], [pera], [col] | y [limón] con [sal] y [miel].\n"
      "? | Nadie | [Uva], [pera], [melón] | y [limón] con [sal] y [miel].");

  const Resources resources;
  // The content comes from the temporary folder but the resources are the shipped ones, so the
  // words are looked up in the real Spanish graph.
  Project project({root.Path(), resources.PathOf("")});
  CheckLevels(project);
  // The jobs run before the list is read, so that problems found in them are in it too.
  project.RunJobs();
  const std::string problems = fmt::format("{}", fmt::join(project.ProblemList(), "\n"));
  // These are regular expressions, so the brackets and the final full stop are escaped. They are
  // sought in the joined list, whose order does not matter.
  for (const char* expected :
       {"rude.txt.*The word graph takes MESA", "themes.txt:1: Either every word", "levels.txt:3: A key-word level",
        "levels.txt:3: Level 1 has the same words", "levels.txt:3: Level 1 has the same theme",
        "levels.txt:4: QQQQ is not in", "levels.txt:5: MAREA holds RAM backwards",
        "daily.txt:1: .* should hide 3 to 5 words, not 1", "daily.txt:2: .*\\[col\\]\" hides no word of 5 letters",
        "daily.txt:3: A seed is still to be picked",
        "levels.txt:2: Seed 1 makes a board of 5 rows and 3 columns, with no diagonal words and no reversed words, its "
        "first word reading another way and no crossings, and level 1 wants 5 rows and 5 columns, with no diagonal "
        "words and no reversed words, its first word reading left to right and no words crossing\\."}) {
    EXPECT_THAT(problems, ContainsRegex(expected));
  }
  // A line that breaks a rule is not asked for a seed as well, and its twin is the later line.
  EXPECT_THAT(problems, testing::Not(ContainsRegex("daily.txt:1: A seed|levels.txt:2: Level")));
}

// Works out a loaded level's type for comparison with the plan. A type stated in the data wins,
// then opposite words, and only then the word types: all hidden is BONUS, all normal is NORMAL,
// and a mixture is HARD. The order matters for an empty array, where both counts equal the size of
// 0 and BONUS is returned.
LevelType TypeOf(const LevelData& level) {
  if (level.levelType) return *level.levelType;
  if (level.HasOppositeWords()) return LevelType::OPPOSITE;
  const auto count = [&](WordType type) { return std::ranges::count(level.wordTypeArray, type); };
  if (count(WordType::ALL_HIDDEN) == std::ssize(level.wordTypeArray)) return LevelType::BONUS;
  return count(WordType::NORMAL) == std::ssize(level.wordTypeArray) ? LevelType::NORMAL : LevelType::HARD;
}

using ShippedLevels = CoreFixture;

TEST_F(ShippedLevels, ReachTheGameAsTheyWerePlanned) {
  for (const LanguageInfo& language : LANGUAGES) {
    SCOPED_TRACE(language.code);
    const std::vector<LevelData> levels = LevelDataParser::GetLevels(language.code);
    // ASSERT rather than EXPECT, because the loop below indexes up to LEVEL_COUNT - 1 and would
    // read past the end of a shorter list.
    ASSERT_EQ(std::ssize(levels), LEVEL_COUNT);
    std::set<std::string> themes;
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
      const LevelData& level = levels[number - 1];
      themes.insert(level.levelTheme);
      EXPECT_EQ(TypeOf(level), PlannedTypeOf(number)) << number;
      const CreatedLevel board = GenerateCommitted(DEFAULT_STRATEGY, level.GetWords(), level.seed);
      // ShapeFault returns a message or nothing. Comparing with nullopt makes a failing test print
      // that message, with the level and its seed.
      EXPECT_EQ(ShapeFault(DifficultyOf(number).shape, fmt::format("level {}", number), level.seed, board),
                std::nullopt);
    }
    EXPECT_GE(themes.size(), 100u);

    EXPECT_GE(LevelDataParser::GetDailyLevels(language.code).size(), 60u);
    // A daily level comes in two parts, each with its own words and seed. They are built with the
    // daily strategy and shape, since the same seed under another strategy need not give the same
    // board.
    for (const auto& [first, second] : LevelDataParser::GetDailyLevels(language.code)) {
      for (const LevelData& part : {first, second}) {
        const CreatedLevel board = GenerateCommitted(DAILY_STRATEGY, part.GetWords(), part.seed);
        EXPECT_EQ(ShapeFault(DAILY_SHAPE, "a daily part", part.seed, board), std::nullopt) << part.dailyLevelQuote;
      }
    }
  }
  EXPECT_THAT(recovered, testing::IsEmpty());
}

using ShippedDictionaries = CoreFixture;

// The graphs leave out rude words, even those inside ordinary ones, and the pieces that hyphens leave, and hold the
// everyday words that the lists lacked.
TEST_F(ShippedDictionaries, TakeTheEverydayWordsAndNoRudeWordsOrPieces) {
  // The last value says whether the graph must take the word. Several rows come in twos, a refused
  // word and an ordinary one that contains it, such as SİK and BİSİKLET, so that leaving out the
  // first does not cost the second.
  const std::tuple<const char*, const char*, bool> words[] = {
      {"en", "RAPE", false},        {"en", "GRAPE", true},         {"en", "FUCKER", false},
      {"en", "CLASS", true},        {"en", "WIFI", true},          {"tr", "SİK", false},
      {"tr", "BİSİKLET", true},     {"es", "CULO", false},         {"es", "CÍRCULO", true},
      {"es", "RAE", false},         {"ru", "СУКА", false},         {"ru", "ЗАКУСКА", true},
      {"ru", "ХЛЕБАТЬ", true},      {"ru", "СМАРТФОН", true},      {"pt", "ABRAÇÁ", false},
      {"pt", "ESTÁ", true},         {"pt", "LIMÕES", true},        {"pt", "PÁG", false},
      {"pt-BR", "PICA", true},      {"pt-BR", "PICANHA", true},    {"pt-BR", "MÃOS", true},
      {"pt-BR", "ABRAÇAMO", false}, {"pt-BR", "BEBÊ", true},       {"pt-BR", "TEMO", true},
      {"pt-BR", "ABRACEMO", false}, {"pt-BR", "BABÁ", true},       {"pt", "QUÊ", true},
      {"pt-BR", "RAMO", true},      {"pt-BR", "ABRAÇARMO", false}, {"pt-BR", "PICARMO", false},
      {"pt-BR", "VADIARMO", false}, {"pt-BR", "ARMO", true},       {"pt-BR", "TERMO", true},
      {"pt-BR", "FORMO", true},
  };
  for (const auto& [language, word, taken] : words) {
    const auto graph = DawgDictionary::LoadFromResources(DictionaryService::ResourceName(language));
    EXPECT_EQ(graph.Contains(word), taken) << language << " " << word;
  }
}

// What a native reader of each variant found paid, standing on boards or still in the graphs, each refused with its
// forms; and the ordinary words that the lists had blocked, which count again where they are ordinary.
TEST_F(ShippedDictionaries, RefuseEveryFormThatANativeReaderFoundAndKeepTheOrdinaryWords) {
  // The verdict belongs to a language variant and to a single form. RAPARIGA is refused in pt-BR
  // and kept in pt, and in Spanish COGER is refused while COGE and COGIDO are kept.
  const std::pair<const char*, const char*> refused[] = {
      {"pt", "CUS"},        {"pt-BR", "CUS"},     {"es", "COÑA"},        {"es", "JODO"},       {"es", "PUTEA"},
      {"es", "FOLLE"},      {"es", "GOLFA"},      {"ru", "МИНЕТ"},       {"ru", "ТИТЬКА"},     {"tr", "ZENCİ"},
      {"ru", "ЕБИ"},        {"ru", "УРОД"},       {"ru", "ДАУН"},        {"ru", "ЖИДОВСКАЯ"},  {"ru", "ЖИДОВСКИЕ"},
      {"ru", "ЖИДОВКУ"},    {"ru", "ЖИДОК"},      {"ru", "МОСКАЛИ"},     {"ru", "МОСКАЛЯ"},    {"ru", "КАЦАПА"},
      {"ru", "ШЛЮШКА"},     {"ru", "ОНАНИСТ"},    {"ru", "ПОРНУХУ"},     {"ru", "ПОТАСКУХУ"},  {"ru", "ШАЛАВУ"},
      {"ru", "УБЛЮДКЕ"},    {"ru", "ЧУРКЕ"},      {"ru", "ТРАХАЮ"},      {"ru", "ТРАХНУЛИ"},   {"ru", "ТРАХАЮЩИЙ"},
      {"ru", "ТРАХНУТЫЙ"},  {"pt", "MERD"},       {"pt-BR", "FDP"},      {"tr", "PİÇİNE"},     {"tr", "PİÇLERİ"},
      {"tr", "GÖTÜM"},      {"tr", "GÖTTEN"},     {"tr", "SİKMİŞİM"},    {"tr", "SİKİMDE"},    {"tr", "PUŞTA"},
      {"tr", "SIÇMIŞ"},     {"tr", "GAVUR"},      {"tr", "GENELEV"},     {"tr", "ORGAZM"},     {"tr", "SAPIK"},
      {"es", "JODÍ"},       {"es", "JODIÓ"},      {"es", "FOLLO"},       {"es", "FOLLÓ"},      {"es", "CHINGO"},
      {"es", "CAGO"},       {"es", "PUTEO"},      {"es", "PUTERÍA"},     {"es", "ACOJONE"},    {"es", "CIPOTE"},
      {"es", "MACHORRA"},   {"es", "COGER"},      {"pt-BR", "SIRIRICA"}, {"pt-BR", "CRIOULO"}, {"pt-BR", "TREPADA"},
      {"pt-BR", "TRANSAR"}, {"pt-BR", "TRANSOU"}, {"pt-BR", "ESTUPROU"}, {"pt-BR", "CABAÇO"},  {"pt-BR", "RAPARIGA"},
      {"en", "HONKEY"},     {"en", "HONKIE"},     {"en", "PEDERAST"},    {"en", "SPICK"},      {"en", "DAGOES"},
      {"en", "GODDAMNED"},  {"en", "SLUTTISH"},   {"en", "WHORESON"},    {"en", "BITCHILY"},   {"en", "HELLS"},
      {"en", "HELLHOLE"},
  };
  const std::pair<const char*, const char*> kept[] = {
      {"es", "COGE"},   {"es", "COGIDO"}, {"es", "PINCHE"}, {"es", "ZORRA"},   {"pt", "CORNO"},    {"pt", "BICHA"},
      {"en", "TIT"},    {"en", "PRICK"},  {"en", "BUTT"},   {"pt-BR", "PICA"}, {"ru", "СУЧКИ"},    {"ru", "СУЧКА"},
      {"ru", "СУЧКУ"},  {"ru", "ХОХЛЫ"},  {"tr", "DÖL"},    {"tr", "DÖLÜ"},    {"pt", "RAPARIGA"}, {"pt-BR", "ARMO"},
      {"ru", "ЖИДКИЙ"}, {"en", "ASSESS"}, {"en", "SPICY"},
  };
  using Words = std::span<const std::pair<const char*, const char*>>;
  // The two tables differ in length and so in type; viewing both as spans lets one loop check
  // them.
  for (const auto& [words, taken] : {std::pair{Words(refused), false}, std::pair{Words(kept), true}}) {
    for (const auto& [language, word] : words) {
      const RudeWords& rude = RudeWords::LoadFromResources(language);
      const auto graph = DawgDictionary::LoadFromResources(DictionaryService::ResourceName(language));
      // The graph and the rude list must give opposite answers for each word here. Checking both
      // catches a list that was changed without the graph, or the reverse.
      EXPECT_EQ(graph.Contains(word), taken) << language << " " << word;
      EXPECT_EQ(rude.Refuses(word), !taken) << language << " " << word;
    }
  }
}

struct LegendarySections final : SectionProgress {
  ProgressMode GetProgressMode() const override { return ProgressMode::LEGENDARY; }
  int GetLastLevel() const override { return LEVEL_COUNT; }
};

// As a player meets them from the journey's last levels on, into legendary mode and twice round its loop.
TEST_F(ShippedLevels, RestTheirThemesInLegendaryPlay) {
  // The opening levels that are not part of the loop are left out, so one round of legendary play
  // has this many levels.
  const int loopLength = LEVEL_COUNT - LevelDataParser::NON_LOOP_LEVEL_COUNT;
  for (const LanguageInfo& language : LANGUAGES) {
    SCOPED_TRACE(language.code);
    std::vector<std::pair<std::string, std::string>> played;
    // Notes the theme of whatever level the prefs point to at that moment, so the prefs have to be
    // set before each call. The second value only names the place in a failure.
    const auto play = [&](std::string where) {
      played.emplace_back(LevelDataParser::GetCurrentLevelData(language.code).levelTheme, std::move(where));
    };
    // The previous language's round ends with this pref on, so it is switched off before the
    // journey's levels are read.
    PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE, false);
    // Starts a full rest before the last level, so that the passage from the journey into
    // legendary play is covered. With 300 levels and a rest of 10, this plays 290 to 300.
    for (int level = LEVEL_COUNT - LOOP_THEME_REST; level <= LEVEL_COUNT; ++level) {
      PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, level);
      play(fmt::format("level {}", level));
    }
    // Created after the journey's levels have been noted and destroyed at the end of each
    // language's round, so the next language starts without it.
    const LegendarySections sections;
    PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, LEVEL_COUNT + 1);
    PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE, true);
    // Two rounds, so that the seam where the loop's end meets its own beginning is compared as
    // well.
    for (int level = 1; level <= 2 * loopLength; ++level) {
      PlayerPrefsManager::SetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL, level);
      play(fmt::format("legendary level {}", level));
    }
    for (size_t at = 0; at < played.size(); ++at) {
      // Compares each level with the LOOP_THEME_REST levels after it, cut short at the end of the
      // list. With a rest of 10, entry 0 is held against entries 1 to 10, and entry 11 may have
      // its theme again.
      for (size_t later = at + 1; later < std::min(played.size(), at + LOOP_THEME_REST + 1); ++later) {
        EXPECT_NE(played[at].first, played[later].first) << played[at].second << " and " << played[later].second;
      }
    }
  }
}

}  // namespace
}  // namespace loramel
