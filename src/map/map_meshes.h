#pragma once

// The three looks a level slot takes, as shared meshes: "bloqueado" (locked),
// "desbloqueado" (completed) and "siguiente" (the next level to play).
namespace map {

inline constexpr const char* kMeshLocked = "bloqueado";
inline constexpr const char* kMeshUnlocked = "desbloqueado";
inline constexpr const char* kMeshNext = "siguiente";

// Defines them with the running engine (again is harmless).
void defineSlotMeshes();

}  // namespace map
