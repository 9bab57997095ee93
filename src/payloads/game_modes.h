#pragma once

namespace loramel {

enum class GameMode { NORMAL, DAILY };

// Which level counter the main sequence runs on. Legendary mode follows the last section.
enum class ProgressMode { DEFAULT, LEGENDARY };

// What the last level end did to the flower.
enum class SectionProgressEnum { NO_CHANGE, STAGE_COMPLETE, SECTION_COMPLETE };

}  // namespace loramel
