#pragma once

namespace loramel {

class TemplateLibrary;

// The keys "particles" and "trail".
void RegisterParticleComponents(TemplateLibrary& library);

}  // namespace loramel
