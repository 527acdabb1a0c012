#pragma once

/// The identities of weapons and killing powers. The names are shown to the player and are keys of saves.
enum class WeaponNameList { SuperKick = -11, Ability = -10, Any = -2, None = -1, Fists = 0, PlasmaBlades = 27 };
