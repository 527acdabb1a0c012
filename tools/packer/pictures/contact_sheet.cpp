/*
 * Lays out pictures of several templates in a grid, one cell for each template and view.
 * MakeContactSheet settles the views and the grid, then has a Studio shoot each cell and pastes it
 * in. Paste and SheetBackground are shared with other sheets.
 */
#include "tools/packer/pictures/contact_sheet.hpp"

#include "tools/packer/pictures/studio.hpp"

using namespace engine;

namespace packer {
namespace {

using Views = std::vector<std::pair<float, float>>;

const Views kAllRound{{35, 15}, {0, 0}, {90, 0}, {215, 20}, {180, 5}, {-40, 60}};
const Views kFrontAndBack{{30, 12}, {210, 15}};
constexpr int kSheetWidth = 1680;
constexpr int kWidestCell = 840;
constexpr Color kBackgrounds[] = {{0.72f, 0.77f, 0.82f}, {0.67f, 0.72f, 0.78f}};

void PrintMeasures(const std::string& name, const Studio& studio) {
    const Bounds bounds = studio.Bounds();
    fmt::print("{}: {} triangles, {} draws, x {:.2f}..{:.2f}, y {:.2f}..{:.2f}, z {:.2f}..{:.2f}\n", name,
               studio.TriangleCount(), studio.PartCount(), bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y,
               bounds.min.z, bounds.max.z);
}

}  // namespace

Color SheetBackground(int column, int row) { return kBackgrounds[(column + row) % 2]; }

// Copies row by row and clips nothing, so the cell has to fit into the sheet at this place.
void Paste(Image& sheet, const Image& cell, int left, int top) {
    for (int row = 0; row < cell.Height(); ++row)
        std::copy_n(&cell.At(0, row), cell.Width(), &sheet.At(left, top + row));
}

Image MakeContactSheet(SheetOptions options) {
    if (options.views.empty()) options.views = options.templates.size() == 1 ? kAllRound : kFrontAndBack;
    const int cells = static_cast<int>(options.templates.size() * options.views.size());
    // Aims at a sheet wider than it is high. One template with six views gives 3 columns and cells
    // of 560, so 1680 by 1120. A single cell gives 2 columns, which is why the width below uses
    // the smaller of columns and cells.
    const int columns = CeilToInt(std::sqrt(1.5f * static_cast<float>(cells)));
    const int side = std::min(kWidestCell, kSheetWidth / columns);
    Image sheet(std::min(columns, cells) * side, (cells + columns - 1) / columns * side, kBackgrounds[0]);

    int cell = 0;
    for (const std::string& name : options.templates) {
        // Lives for one template only, so its subject is destroyed before the next is set up.
        Studio studio(name, options.pose);
        PrintMeasures(name, studio);
        for (const auto& [round, above] : options.views) {
            const int column = cell % columns, row = cell / columns;
            Paste(sheet, studio.Shoot({round, above}, {side, side}, SheetBackground(column, row)), column * side,
                  row * side);
            ++cell;
        }
    }
    return sheet;
}

}  // namespace packer
