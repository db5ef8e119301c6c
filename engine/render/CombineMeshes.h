#pragma once
namespace engine {

class GameObject;

// Merges the meshes of the active, enabled, opaque MeshRenderers under `parent` (its own one
// included) into one mesh per material group held by the parent's MeshRenderer (added when it
// has none), and disables the merged renderers. Children must not move afterwards; the parent
// may, and the merged mesh moves with it. Colours are baked into the merged vertices; textured
// parts stay grouped by texture, shader and offset. Transparent renderers are left alone (they
// need sorting). Returns the number of renderers merged.
int combineChildMeshes(GameObject& parent);

} // namespace engine
