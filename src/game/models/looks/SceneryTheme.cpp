/*
 * Holds the table of scenery themes and looks them up by name. The first call to Get builds the
 * whole table through MakeThemes, and later calls only search it. Colors and Sky are shorthands
 * that turn packed hex colours into the structs the table needs. The entries are plain data: the
 * props they name are shaped in SceneryProps, and the sky values travel in a SkyLook. The order of
 * the table matters in one place, since its first theme also answers for unknown names.
 */
#include "game/models/looks/SceneryTheme.h"

#include "game/models/looks/LookShapes.h"

namespace game::looks {

namespace {

// The arguments go by position into main, second and accent, and what each one paints depends on
// the prop's builder. For the lighthouse main and second are the alternating bands and accent is
// the lamp. A zero marks a colour that the prop's builder does not read, as with the containers,
// which pick their own paints.
PropColors Colors(uint32_t main, uint32_t second, uint32_t accent) {
    return {Hex(main), Hex(second), Hex(accent)};
}

// Fills SkyLook by position, so the arguments must keep the order of its fields. Several
// neighbours share a type, and swapping two of them, such as horizon and fog, would still compile
// and only show on screen.
SkyLook Sky(uint32_t top, uint32_t horizon, uint32_t fog, const Vec3& sunEuler, const Vec3& sunColor,
            float intensity, const Vec3& ambientSky, const Vec3& ambientGround) {
    return {Hex(top), Hex(horizon), Hex(fog), sunEuler, sunColor, intensity, ambientSky, ambientGround};
}

// Fields are named in the order SceneryTheme declares them, as C++ requires of designated
// initialisers, so a new field must be put in the same place here. Prop rules go by position:
// kind, colours, nearest, farthest, density, smallest and largest scale, roadside. In the lamp
// rows nearest equals farthest and density is a spacing, so 28, 28, 60 means a lamp every 60
// units, 28 out from the centre line. A dropStart of 1e9 with a dropRate of 0 keeps the ground
// from falling away; the harbour's 190 and 0.07 lower it by 7 at a distance of 290.
std::vector<SceneryTheme> MakeThemes() {
    // The vector may move its themes while it grows, so nothing should keep a reference to an
    // entry before the table is complete.
    std::vector<SceneryTheme> themes;
    // Harbour at dusk: quays with containers, sheds and cranes, the sea beyond, a lighthouse.
    themes.push_back({
        .name = "SceneHarbourDusk",
        .ground = Hex(0x7C9A5A),
        .groundAlt = Hex(0x6F8C50),
        .groundNear = Hex(0x9A968C),
        .shore = Hex(0xC8B48A),
        .high = Hex(0x6A7F4C),
        .baselineOffset = -0.5f,
        .amplitude = 2.5f,
        .wavelength = 260.f,
        .dropStart = 190.f,
        .dropRate = 0.07f,
        .water = true,
        .waterBelow = 2.2f,
        .lakeDepth = 0.f,
        .waterColor = Hex(0x3A7FB0),
        .waterGlows = false,
        .props =
            {
                {PropKind::Containers, Colors(0, 0, 0), 45.f, 130.f, 1.2f, 0.9f, 1.1f},
                {PropKind::Shed, Colors(0xB8BCC4, 0x5A6470, 0xF08A24), 60.f, 200.f, 0.4f, 0.9f, 1.3f},
                {PropKind::Crane, Colors(0xF0B420, 0x3A3D44, 0xD2452F), 55.f, 110.f, 0.12f, 1.f, 1.2f},
                {PropKind::Lamp, Colors(0x4A4F58, 0x4A4F58, 0xFFE9A0), 28.f, 28.f, 60.f, 1.f, 1.f, true},
                {PropKind::RoundTree, Colors(0x4E8A3A, 0x5E9A44, 0), 80.f, 320.f, 0.9f, 0.9f, 1.4f},
                {PropKind::Bush, Colors(0x4A7E36, 0, 0), 34.f, 200.f, 1.2f, 0.8f, 1.5f},
            },
        .horizon = HorizonKind::Hills,
        .horizonColors = Colors(0x5A4E78, 0x6C5E8A, 0),
        .landmark = PropKind::Lighthouse,
        .landmarkColors = Colors(0xE0261E, 0xF4F4F0, 0xFFE9A0),
        .sky = Sky(0x4A3C8C, 0xFF9E6B, 0xF0A27E, Vec3(14.f, -60.f, 0.f), Vec3(1.f, 0.74f, 0.52f), 1.05f,
                   Vec3(0.55f, 0.5f, 0.68f), Vec3(0.42f, 0.33f, 0.32f)),
    });
    // Desert canyon: sand, cacti, red rock spires and mesas, a stone arch.
    themes.push_back({
        .name = "SceneDesertCanyon",
        .ground = Hex(0xB07A4A),
        .groundAlt = Hex(0xA87246),
        .groundNear = Hex(0xB8845A),
        .shore = Hex(0xB8845A),
        .high = Hex(0x9A5E34),
        .baselineOffset = -0.5f,
        .amplitude = 5.f,
        .wavelength = 320.f,
        .dropStart = 1e9f,
        .dropRate = 0.f,
        .water = false,
        .waterBelow = 0.f,
        .lakeDepth = 0.f,
        .waterColor = Hex(0),
        .waterGlows = false,
        .props =
            {
                {PropKind::Cactus, Colors(0x4E8A3A, 0, 0), 32.f, 220.f, 1.1f, 0.9f, 1.5f},
                {PropKind::Rock, Colors(0xB8733F, 0, 0), 30.f, 300.f, 0.9f, 0.8f, 2.2f},
                {PropKind::Spire, Colors(0xB0683C, 0xC77B45, 0), 60.f, 400.f, 0.25f, 0.8f, 1.4f},
                {PropKind::Mesa, Colors(0xC07040, 0xD88A52, 0), 150.f, 700.f, 0.08f, 0.7f, 1.3f},
            },
        .horizon = HorizonKind::Mesas,
        .horizonColors = Colors(0xB0683C, 0xC77B45, 0),
        .landmark = PropKind::StoneArch,
        .landmarkColors = Colors(0xB8733F, 0xD08850, 0),
        .sky = Sky(0x2F7FD8, 0xF6DDB0, 0xF2D9B0, Vec3(55.f, 30.f, 0.f), Vec3(1.f, 0.95f, 0.85f), 1.05f,
                   Vec3(0.62f, 0.64f, 0.72f), Vec3(0.55f, 0.42f, 0.32f)),
    });
    // Snowy pass: snow, snowy pines, ice spires, a frozen lake, mountains all round.
    themes.push_back({
        .name = "SceneSnowyPass",
        .ground = Hex(0xBCCADA),
        .groundAlt = Hex(0xB2C2D4),
        .groundNear = Hex(0xC6D2E0),
        .shore = Hex(0xAFC4D8),
        .high = Hex(0x9AA6B4),
        .baselineOffset = -0.5f,
        .amplitude = 8.f,
        .wavelength = 280.f,
        .dropStart = 1e9f,
        .dropRate = 0.f,
        .water = true,
        .waterBelow = 3.f,
        .lakeDepth = 9.f,
        .waterColor = Hex(0xA8D8F0),
        .waterGlows = false,
        .props =
            {
                {PropKind::SnowPine, Colors(0x2E6B4A, 0x3A7D56, 0), 32.f, 360.f, 1.5f, 1.f, 1.8f},
                {PropKind::Rock, Colors(0x8A96A4, 0, 0), 30.f, 300.f, 0.6f, 0.8f, 1.8f},
                {PropKind::IceSpire, Colors(0xBFEFFF, 0x8FD8F5, 0), 50.f, 260.f, 0.25f, 0.9f, 1.4f},
            },
        .horizon = HorizonKind::Mountains,
        .horizonColors = Colors(0x8A9AB4, 0xF4F8FF, 0),
        .landmark = PropKind::Observatory,
        .landmarkColors = Colors(0xF4F6FA, 0x8A96A4, 0xE0261E),
        .sky = Sky(0x4C8FDB, 0xDCEBF7, 0xDCEBF7, Vec3(40.f, 120.f, 0.f), Vec3(1.f, 0.98f, 0.95f), 0.85f,
                   Vec3(0.66f, 0.7f, 0.8f), Vec3(0.55f, 0.57f, 0.64f)),
    });
    // Forest and lakes: pines and round trees, bushes, lakes, green hills, one giant tree.
    themes.push_back({
        .name = "SceneForestLakes",
        .ground = Hex(0x4A7E34),
        .groundAlt = Hex(0x41722E),
        .groundNear = Hex(0x558A3C),
        .shore = Hex(0xB0A27A),
        .high = Hex(0x3E6A2C),
        .baselineOffset = -0.5f,
        .amplitude = 6.f,
        .wavelength = 220.f,
        .dropStart = 1e9f,
        .dropRate = 0.f,
        .water = true,
        .waterBelow = 2.5f,
        .lakeDepth = 12.f,
        .waterColor = Hex(0x3C8CC8),
        .waterGlows = false,
        .props =
            {
                {PropKind::Pine, Colors(0x2E6B3A, 0x3A7D46, 0), 32.f, 400.f, 1.1f, 1.f, 1.8f},
                {PropKind::RoundTree, Colors(0x4E9A3A, 0x62AE44, 0), 32.f, 300.f, 0.9f, 0.9f, 1.5f},
                {PropKind::Bush, Colors(0x4A8A36, 0, 0), 28.f, 200.f, 0.6f, 0.8f, 1.6f},
                {PropKind::Rock, Colors(0x8A8F96, 0, 0), 30.f, 300.f, 0.3f, 0.7f, 1.5f},
            },
        .horizon = HorizonKind::Hills,
        .horizonColors = Colors(0x3E6E4A, 0x4E7E56, 0),
        .landmark = PropKind::GiantTree,
        .landmarkColors = Colors(0x3E8A36, 0x52A042, 0),
        .sky = Sky(0x3E86E0, 0xC9E6F2, 0xC9E6F2, Vec3(50.f, -30.f, 0.f), Vec3(1.f, 0.97f, 0.9f), 1.f,
                   Vec3(0.58f, 0.65f, 0.74f), Vec3(0.38f, 0.4f, 0.3f)),
    });
    // Neon city at night: dark blocks of towers with glowing bands, street lamps, a sky needle.
    themes.push_back({
        .name = "SceneNeonCity",
        .ground = Hex(0x2A2838),
        .groundAlt = Hex(0x302E40),
        .groundNear = Hex(0x3A3848),
        .shore = Hex(0x2A2838),
        .high = Hex(0x2A2838),
        .baselineOffset = -0.4f,
        .amplitude = 0.6f,
        .wavelength = 400.f,
        .dropStart = 1e9f,
        .dropRate = 0.f,
        .water = false,
        .waterBelow = 0.f,
        .lakeDepth = 0.f,
        .waterColor = Hex(0),
        .waterGlows = false,
        .props =
            {
                {PropKind::Tower, Colors(0x2C3350, 0x3A4262, 0x5FF4FF), 36.f, 300.f, 1.6f, 1.f, 1.f},
                {PropKind::Lamp, Colors(0x4A4F58, 0x4A4F58, 0x5FF4FF), 28.f, 28.f, 50.f, 1.f, 1.f, true},
            },
        .horizon = HorizonKind::Skyline,
        .horizonColors = Colors(0x1E2240, 0x2A2E52, 0xFF3FB4),
        .landmark = PropKind::SkyNeedle,
        .landmarkColors = Colors(0x3A4262, 0x4A5272, 0xFF3FB4),
        .sky = Sky(0x0B0820, 0x5A1E6E, 0x3A1850, Vec3(50.f, 40.f, 0.f), Vec3(0.6f, 0.65f, 0.95f), 0.75f,
                   Vec3(0.4f, 0.36f, 0.6f), Vec3(0.3f, 0.24f, 0.4f)),
    });
    // Volcano ridge: black rock, glowing lava rocks and lava pools, a smoking volcano.
    themes.push_back({
        .name = "SceneVolcanoRidge",
        .ground = Hex(0x4A3A36),
        .groundAlt = Hex(0x3E302E),
        .groundNear = Hex(0x544440),
        .shore = Hex(0x2A2020),
        .high = Hex(0x5A4038),
        .baselineOffset = -0.5f,
        .amplitude = 6.f,
        .wavelength = 250.f,
        .dropStart = 1e9f,
        .dropRate = 0.f,
        .water = true,
        .waterBelow = 3.f,
        .lakeDepth = 9.f,
        .waterColor = Hex(0xFF6A1A),
        .waterGlows = true,
        .props =
            {
                {PropKind::LavaRock, Colors(0x3A2C2A, 0, 0xFF6A1A), 30.f, 300.f, 1.1f, 0.8f, 2.f},
                {PropKind::Spire, Colors(0x3A2C2A, 0x5A4038, 0), 60.f, 320.f, 0.25f, 0.8f, 1.3f},
                {PropKind::Rock, Colors(0x2E2424, 0, 0), 30.f, 250.f, 0.8f, 0.8f, 2.f},
            },
        .horizon = HorizonKind::Mountains,
        .horizonColors = Colors(0x3A2A2A, 0x5A3A30, 0),
        .landmark = PropKind::Volcano,
        .landmarkColors = Colors(0x3A2A2A, 0x2A1E1E, 0xFF7A22),
        .sky = Sky(0x3A1F2A, 0xD9653A, 0xB8553A, Vec3(35.f, -120.f, 0.f), Vec3(1.f, 0.72f, 0.5f), 0.95f,
                   Vec3(0.52f, 0.42f, 0.44f), Vec3(0.52f, 0.32f, 0.24f)),
    });
    // New themes belong after the harbour: putting one in front would change what unknown names
    // get.
    return themes;
}

}  // namespace

// Returns a reference into the shared table, so it costs no copy and stays valid until the program
// ends. A caller that must know whether the name was found can compare it with the name of the
// theme returned.
const SceneryTheme& SceneryTheme::Get(std::string_view name) {
    // Built once, on the first call, and the language makes that safe when several threads arrive
    // together. The vector is const from then on, so its entries never move and references handed
    // out earlier stay good. The names are views of string literals, which live as long as the
    // program.
    static const std::vector<SceneryTheme> themes = MakeThemes();
    // A plain search is enough for a handful of themes. The match is exact, including case, and
    // the first of two equal names would win.
    for (const SceneryTheme& t : themes)
        if (t.name == name) return t;
    // An empty or misspelt name ends up here and gets the harbour instead of an error. front()
    // needs at least one entry, so the table must never be left empty.
    return themes.front();
}

}  // namespace game::looks
