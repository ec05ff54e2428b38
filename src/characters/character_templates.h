#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace characters {

// The character templates of the level scene, one per kind in kind order (soldier,
// archer, fauno, goblin, spider); entry 0 wears a helmet for its second hit, entry 1 is
// the one random spawns and voodoo jails let out.
const std::vector<std::string>& characterTemplateNames();
// The marker template the first wave leaves on its spawn pillows.
inline constexpr const char* kSpawnPointTemplate = "Characters/SpawnPoint";
// The kind (NPC::npcType) a template of ours makes, -1 for another name.
int templateKind(std::string_view name);

// Registers the character templates, the spawn-point marker and the effects the
// characters and their spawns show (each effect ends and removes itself).
void registerCharacterTemplates();

// Registers "Conditions/FliyingNPCVoodie03", the flying enemy placed over a cell: its
// `FliyingNPC` and a small winged look. It is created at the pose of the cell's pillow
// object, so the look sits where the pillow's body is, a little out from the tower. The
// tower registers it with its own templates.
void registerFlyingEnemyTemplate();

}  // namespace characters
