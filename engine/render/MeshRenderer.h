#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureImage.h"

namespace engine {

// What a shader name asks for. Names follow the common engines' families: "Standard",
// "Transparent/Diffuse", "Unlit/Color", "Unlit/Texture", "Legacy Shaders/Diffuse", ... Any name
// containing "Transparent" or "Fade" blends by alpha (drawn back to front after the opaque
// ones); any containing "Unlit" ignores the lights.
struct ShaderTraits {
    bool transparent = false;
    bool lit = true;
};
ShaderTraits shaderTraits(std::string_view shaderName);

// The merged geometry of a parent's children (combineChildMeshes): one draw per material group,
// in the parent's local space.
struct CombinedMeshPart {
    std::shared_ptr<const MeshGeometry> geometry;
    AssetRef<TextureImage> texture;
    Vec2 textureOffset{0, 0};
    std::string shader;
};
struct CombinedMesh {
    std::vector<CombinedMeshPart> parts;
};

// Draws a primitive mesh with a material of its own (each renderer's colour, texture and
// shader are its own; changing one changes nothing else). Disabled, it draws nothing.
class MeshRenderer : public Component {
public:
    std::string mesh = "box"; // a primitive name, see Mesh.h
    Color color{1, 1, 1, 1};  // alpha is kept as written, unclamped
    AssetRef<TextureImage> texture;
    Vec2 textureOffset{0, 0};
    std::string shader = "Standard";
    // Opaque renderers draw in ascending queue order (2000 is the geometry queue); transparent
    // ones draw after them all, back to front, whatever their queue.
    int renderQueue = 2000;

    // Set by combineChildMeshes; replaces `mesh` when present. Not scene data.
    std::shared_ptr<const CombinedMesh> combined;

    ShaderTraits traits() const { return shaderTraits(shader); }
};

} // namespace engine
