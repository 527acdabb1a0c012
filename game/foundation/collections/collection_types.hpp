#pragma once

namespace Game::GlobalComponent {

/// The sets of things that are hidden about the city.
enum class CollectionTypes { Freshner, Fuel, Wheel };

}  // namespace Game::GlobalComponent
