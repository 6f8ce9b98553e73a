#pragma once
// RaceModels: registers every model the race spawns (hero cars and robot forms, car slots, road
// items) with the prefab registry, so the pools can build them by the names of Names.h.

namespace game {

class RaceModels {
  public:
    // Registers the race's models and defines the "ItemCar" layer; repeated calls do no harm.
    static void Register();
};

}  // namespace game
