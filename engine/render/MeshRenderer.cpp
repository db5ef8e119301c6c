/*
 * Reads blending and lighting from case-sensitive words in a shader name; "Unlit/Transparent" sets
 * both.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

ShaderTraits shaderTraits(std::string_view name) {
    auto has = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
    return ShaderTraits{has("Transparent") || has("Fade"), !has("Unlit")};
}

} // namespace engine
