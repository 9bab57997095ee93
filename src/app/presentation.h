#pragma once

namespace loramel {

class Engine;

// Teaches the engine what the game's templates and texts may refer to: its components, fonts and inline pictures.
void SetUpPresentation(Engine& engine);

}  // namespace loramel
