#pragma once

#include "engine/engine.hpp"
#include "tools/packer/stage.hpp"

/// The city plan as content writes it. docs/city.md explains every field. Ground plans are (x, z); +z is north.
namespace packer::city {

/// The height of pavements and lots above the roads, in metres.
inline constexpr float kKerbHeight = 0.12f;

/// A stretch of numbers to draw from.
struct Span {
    static void Describe(engine::Type<Span>& type);
    float Draw(engine::RandomStream& random) const { return random.Between(low, high); }

    float low = 0;
    float high = 0;
};

/// A line of the street grid.
struct StreetLine {
    static void Describe(engine::Type<StreetLine>& type);

    float at = 0;
    /// Metres across its planted middle strip.
    float median = 0;
};

/// The street grid and what stands in each of its blocks.
struct StreetPlan {
    static void Describe(engine::Type<StreetPlan>& type);

    /// West to east.
    std::vector<StreetLine> avenues;
    /// South to north.
    std::vector<StreetLine> streets;
    /// As on a map: rows from north to south, each a line of names.
    std::vector<std::string> blocks;
    int lanes = 2;
    float laneWidth = 3.5f;
    float pavementWidth = 5.5f;
    /// km/h.
    float junctionSpeed = 30;
    int pavementLanes = 2;
};

enum class Glass { Sky, Deep, Teal, Display };

/// A grid of windows. Widths and heights are steps from 0, narrow, to 3, unbroken.
struct Facade {
    static void Describe(engine::Type<Facade>& type);

    float bay = 3;
    float storey = 3.5f;
    int windowWidth = 0;
    int windowHeight = 1;
    Glass glass = Glass::Deep;
};

enum class Layout {
    /// The piece that has the district's own name.
    Place,
    Towers,
    Rows,
    Houses,
};

/// How the blocks of one kind of neighbourhood are built up.
struct District {
    static void Describe(engine::Type<District>& type);

    Layout layout = Layout::Place;
    Span storeys;
    /// Metres along the street.
    Span frontage;
    std::string ground;
    std::vector<engine::Color> walls;
    std::vector<engine::Color> trims;
    std::vector<engine::Color> roofs;
    std::vector<std::string> facades;
    std::string groundFacade;
    /// Pieces for each frontage: shop fronts, or whole houses.
    std::vector<std::string> fronts;
    /// Pieces for the storeys above a frontage in a row.
    std::vector<std::string> upperFronts;
    /// The share of buildings with a pitched roof, and the colours of such roofs.
    float gables = 0;
    std::vector<engine::Color> tiles;
    /// Pieces for flat roofs, for the tops of towers, and for yards.
    std::vector<std::string> clutter;
    std::vector<std::string> crowns;
    std::vector<std::string> yard;
    /// The piece that lines its pavements.
    std::string streetTree;
};

/// One step of a shore's cross-section, and the colour of the slope down to it.
struct ShoreStep {
    static void Describe(engine::Type<ShoreStep>& type);

    float out = 0;
    float height = 0;
    engine::Color color;
};

/// A kind of shore.
struct Shore {
    static void Describe(engine::Type<Shore>& type);

    /// The cover of the land behind it.
    std::string land;
    /// Metres by which its points stray.
    float roughness = 0;
    std::vector<ShoreStep> steps;
};

/// A corner of the coast, and the kind of shore from it to the next.
struct CoastPoint {
    static void Describe(engine::Type<CoastPoint>& type);

    float x = 0;
    float z = 0;
    std::string shore;
};

/// The water round the island.
struct Sea {
    static void Describe(engine::Type<Sea>& type);

    float level = 0;
    float bed = 0;
    /// Bands of colour from the waterline outwards; their heights are ignored.
    std::vector<ShoreStep> bands;
};

/// The colours of the streets.
struct StreetColors {
    static void Describe(engine::Type<StreetColors>& type);

    engine::Color asphalt;
    engine::Color kerb;
    engine::Color pavement;
    engine::Color marking;
    engine::Color centerLine;
    engine::Color median;
};

/// The material that triangles are drawn with, which is the file of that name in the plan's folder of materials.
enum class Finish { Plain, Slabs, Soil, Windows };

/// What ground is covered with.
struct Cover {
    static void Describe(engine::Type<Cover>& type);

    engine::Color color;
    Finish finish = Finish::Plain;
};

/// Something that stands along every kerb.
struct KerbItem {
    static void Describe(engine::Type<KerbItem>& type);

    /// Empty for the district's own tree.
    std::string piece;
    /// Shares of the kerb's length, for a kerb of one block.
    std::vector<float> at;
    float chance = 1;
};

/// The whole island.
struct Plan {
    static void Describe(engine::Type<Plan>& type);

    int seed = 1;
    std::string streets;
    std::vector<std::string> pieceFiles;
    /// The folder of the materials: one for each finish, and "water".
    std::string materials;
    /// Metres from the middle to the invisible walls, and across a sector.
    float limit = 0;
    float sectorSize = 100;
    /// Metres beyond which a sector shows its far version.
    float detailDistance = 100;
    StreetColors colors;
    engine::OrderedMap<std::string, Cover> covers;
    engine::OrderedMap<std::string, Facade> facades;
    engine::OrderedMap<std::string, District> districts;
    std::vector<KerbItem> kerbItems;
    /// Pieces: for medians, and for all that lies outside the ring road.
    std::string medianTree;
    std::string outskirts;
    /// The templates of the traffic lights that face along avenues and along streets.
    std::array<std::string, 2> trafficLights;
    engine::OrderedMap<std::string, Shore> shores;
    std::vector<CoastPoint> coast;
    Sea sea;
};

/// Reads a record of the plan, refusing unknown fields. Needs a run.
template <class T>
T ReadRecord(const engine::Json& json) {
    return engine::ValueReader().Read<T>(json);
}

/// The entry of a table of the plan. Throws for an unknown name.
template <class T>
const T& Named(const engine::OrderedMap<std::string, T>& table, const std::string& name, std::string_view kind) {
    if (const T* entry = table.Find(name)) return *entry;
    throw engine::Error("unknown {} \"{}\"", kind, name);
}

}  // namespace packer::city
