#pragma once

#include "core/modules/submodule_holder.h"
#include "level/board/board_submodule.h"
#include "support/economy_fixture.h"
#include "wordsearch/levels/level.h"

namespace loramel {

// A real board with four words and eleven spare letters, for the features that act on one. TREE and TOE start on the
// same cell, and the word list's holder is beside it.
//
//   T R E E x
//   O B E A R
//   E x x x x
//   x x x x x
//   G O A T x
class SmallLevelFixture : public EconomyFixture {
 protected:
  ~SmallLevelFixture() override { holder.DestroyAllSubmodules(); }

  // Resets the submodules and lays the board out with fresh words.
  void CreateBoard(WordType wordType = WordType::NORMAL) {
    holder.ResetAllSubmodules();
    const auto word = [=](const char* text, int row, int column, Vec2Int step) {
      return std::make_shared<Word>(Word{.word = text,
                                         .startingColumn = column,
                                         .startingRow = row,
                                         .directionIndexVector = step,
                                         .wordType = wordType});
    };
    level.words = {word("TREE", 0, 0, {1, 0}), word("TOE", 0, 0, {0, 1}), word("BEAR", 1, 1, {1, 0}),
                   word("GOAT", 4, 0, {1, 0})};
    std::ranges::copy(std::u32string(U"TREEXOBEAREXXXXXXXXXGOATX"), level.boardData.begin());
    board.OnLevelCreated(level, GameMode::NORMAL);
  }

  Word& GetWord(std::string_view text) {
    return **std::ranges::find(level.words, text, [](auto& word) { return word->word; });
  }

  View screen{Build(R"(
    anchor: stretch
    children:
      - {name: group, size: 900, children: [{name: board, use: Level/Board}]}
      - {name: list, use: Level/WordListPanel, size: [346, 900], pos: [-480, 0]})")};
  Level level{.boardData = LetterGrid(5, 5)};
  SubmoduleHolder holder;
  BoardSubmodule& board = holder.AddSubmodule<BoardSubmodule>(BoardSubmoduleProperties{
      .board = screen.Bind("board"), .boardGroupHolder = screen.Bind("group"), .safeArea = screen.root});
};

}  // namespace loramel
