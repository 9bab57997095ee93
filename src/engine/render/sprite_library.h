#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/current.h"
#include "engine/render/sprite.h"

namespace loramel {

class EmojiFont;

// Stands behind `LoadSprite`: knows the built pictures and hands out one shared sprite per name while it is in use.
class SpriteLibrary : public Current<SpriteLibrary> {
 public:
  SpritePtr Find(std::string_view name);
  // Loads every picture whose name begins so, ahead of its first use, and keeps it decoded from then on, however
  // large it is.
  void Preload(std::string_view prefix);

 private:
  struct Entry {
    Sprite sprite;
    // Under pictures/.
    std::string file;
  };
  using Index = std::map<std::string, Entry, std::less<>>;

  static Index ReadIndex();
  SpritePtr Find(std::string_view name, bool isAhead);
  SpritePtr MakePicture(std::string_view name, bool isAhead);
  SpritePtr MakeEmoji(std::string_view name);

  std::optional<Index> _index;
  std::shared_ptr<EmojiFont> _emojiFont;
  std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> _inUse;
  std::vector<SpritePtr> _kept;
};

}  // namespace loramel
