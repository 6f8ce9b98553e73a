// mecharally-roadpoint: turns the marker positions of a road loop into the Content cell of a
// RoadData row, through the same authoring aid and smoothing the race uses.
//
//   mecharally-roadpoint markers.txt                 markers as written
//   mecharally-roadpoint --sample 10 markers.txt     markers re-spaced every 10 units
//   mecharally-roadpoint --cell "0*0*0^50*0*0^25*0*40" --sample 8 --info

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/ConvertTool.h"
#include "game/data/RoadData.h"
#include "game/track/RoadPoint.h"
#include "game/track/RoadSpline.h"

namespace {

using engine::Vec3;
using game::ConvertTool;

// Gathers road markers from a text stream or an existing cell, runs them through a RoadPoint
// component in a temporary world, and writes the resulting cell. ParseOptions fills an Options
// value, which then steers every later step in Run. The finished cell is parsed back with
// RoadData::ParsePoints before anything is printed, so a rejected cell gives exit status 1 and no
// output. The cell goes to standard output while problems and the --info report go to standard
// error, so the result can be piped.
constexpr const char* kHelp =
    "usage: mecharally-roadpoint [options] [MARKERS]\n"
    "Reads marker positions and prints the RoadData Content cell of the road loop through them.\n"
    "MARKERS is a text file (\"-\" or none: standard input) with one marker per line as\n"
    "\"x y z\", \"x,y,z\" or \"x*y*z\"; blank lines and lines starting with # are skipped.\n"
    "  --cell TEXT      take the markers from an existing Content cell instead\n"
    "  --sample DIS     re-space the markers every DIS units along the smoothed line\n"
    "  --open           the markers are not a loop (the race always closes the loop itself)\n"
    "  --decimals N     decimal places written, 0 ... 9 (default 3)\n"
    "  --info           report markers, smoothed points, loop length and shortest segment\n"
    "  --help           this text\n"
    "Exit status: 0 cell written, 1 bad markers, 2 bad options.\n";

struct Options {
    std::string markersFile;
    std::string cell;
    // Kept apart from the text so that --cell with an empty argument still counts as given and
    // still conflicts with a markers file.
    bool haveCell = false;
    // Zero means no re-spacing; the parser accepts only values above zero, so it can't be asked
    // for explicitly.
    float sample = 0.f;
    bool open = false;
    int decimals = 3;
    bool info = false;
};

// One marker line; false when it does not hold exactly three numbers.
bool ParseMarkerLine(std::string_view line, Vec3& out) {
    std::string text(line);
    // Turning each separator into a space lets one whitespace split handle every notation, even
    // mixed: "1, 2*3" becomes the words 1, 2 and 3.
    for (char& c : text) {
        if (c == ',' || c == '*' || c == '\t') c = ' ';
    }
    std::istringstream words(text);
    std::vector<float> values;
    std::string word;
    while (words >> word) {
        float v = 0.f;
        if (!ConvertTool::TryParseFloat(word, v)) return false;
        values.push_back(v);
    }
    if (values.size() != 3) return false;
    // Written only on success, so a rejected line leaves the caller's value untouched.
    out = Vec3(values[0], values[1], values[2]);
    return true;
}

// A bad line doesn't stop the reading, so one run reports them all. On false, markers still holds
// the good lines, and the caller must not go on with them.
bool ReadMarkers(std::istream& in, const std::string& source, std::vector<Vec3>& markers) {
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        // Counted before blank and # lines are skipped, so the number in a message matches the
        // line in the file.
        ++number;
        std::string_view trimmed = ConvertTool::Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        Vec3 p;
        if (!ParseMarkerLine(trimmed, p)) {
            std::cerr << source << ":" << number << ": not a marker position (x y z): " << trimmed << "\n";
            ok = false;
            continue;
        }
        markers.push_back(p);
    }
    return ok;
}

// Parses the options; returns the exit status to stop with, or -1 to go on.
int ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference: taking the value also moves the loop past it. The next argument
        // is taken whatever it looks like, so "--sample --open" tries to read "--open" as the
        // distance.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << name << " needs a value\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        } else if (arg == "--cell") {
            const char* v = value("--cell");
            if (!v) return 2;
            o.cell = v;
            o.haveCell = true;
        } else if (arg == "--sample") {
            const char* v = value("--sample");
            if (!v) return 2;
            if (!ConvertTool::TryParseFloat(v, o.sample) || !(o.sample > 0.f)) {
                std::cerr << "--sample needs a positive distance\n";
                return 2;
            }
        } else if (arg == "--decimals") {
            const char* v = value("--decimals");
            if (!v) return 2;
            if (!ConvertTool::TryParseInt(v, o.decimals) || o.decimals < 0 || o.decimals > 9) {
                std::cerr << "--decimals needs a whole number from 0 to 9\n";
                return 2;
            }
        } else if (arg == "--open") {
            o.open = true;
        } else if (arg == "--info") {
            o.info = true;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            // A lone "-" is let through to the file branch, where it later selects standard input.
            std::cerr << "unknown option " << arg << "\n" << kHelp;
            return 2;
        } else if (o.markersFile.empty()) {
            o.markersFile = arg;
        } else {
            std::cerr << "only one markers file, please\n";
            return 2;
        }
    }
    // Checked after the loop so that the order of the arguments makes no difference.
    if (o.haveCell && !o.markersFile.empty()) {
        std::cerr << "give --cell or a markers file, not both\n";
        return 2;
    }
    return -1;
}

// What the race will make of the cell: its smoothed loop's length and shortest segment.
void ReportLoop(const std::vector<Vec3>& cellPoints, size_t markerCount) {
    std::vector<Vec3> loop = cellPoints;
    // The first point is repeated at the end to close the loop, even with --open: 3 control points
    // become 4. The list must not be empty, because front() is read.
    loop.push_back(loop.front());
    const std::vector<Vec3> smooth = game::RoadSpline::Smooth(loop);
    const std::vector<float> lengths = game::RoadSpline::CumulativeLengths(smooth);
    float shortest = INFINITY;
    // The lengths are running totals, so neighbours differ by one segment: 0, 4, 9 gives 4 and 5,
    // shortest 4. With fewer than two totals the value stays infinite, which is printed as 0 and
    // raises no warning.
    for (size_t i = 1; i < lengths.size(); ++i) shortest = std::min(shortest, lengths[i] - lengths[i - 1]);
    std::cerr << "markers: " << markerCount << "\n"
              << "control points: " << cellPoints.size() << "\n"
              << "smoothed points: " << smooth.size() << "\n"
              << "loop length: " << (lengths.empty() ? 0.f : lengths.back()) << "\n"
              << "shortest segment: " << (std::isfinite(shortest) ? shortest : 0.f) << "\n";
    if (!(shortest > 0.f))
        std::cerr << "warning: the loop has a zero-length segment; cars would stall there\n";
}

int Run(int argc, char** argv) {
    Options o;
    // Zero also stops here, since --help is a successful end; only -1 goes on.
    if (int status = ParseOptions(argc, argv, o); status >= 0) return status;

    std::vector<Vec3> markers;
    if (o.haveCell) {
        std::string error;
        if (!game::RoadData::ParsePoints(o.cell, markers, error)) {
            std::cerr << "--cell: " << error << "\n";
            return 1;
        }
    } else if (o.markersFile.empty() || o.markersFile == "-") {
        if (!ReadMarkers(std::cin, "<stdin>", markers)) return 1;
    } else {
        std::ifstream in(o.markersFile);
        if (!in) {
            std::cerr << o.markersFile << ": cannot be read\n";
            return 1;
        }
        if (!ReadMarkers(in, o.markersFile, markers)) return 1;
    }
    // Applies to every source, a parsed --cell included.
    if (markers.size() < 2) {
        std::cerr << "a road needs at least two markers, got " << markers.size() << "\n";
        return 1;
    }

    engine::World world;
    engine::Node* root = world.CreateNode("RoadPoint");
    auto* aid = root->AddComponent<game::RoadPoint>();
    aid->isLoop = !o.open;
    // Without --sample the component keeps its own default distance.
    if (o.sample > 0.f) aid->sampleDis = o.sample;
    for (const Vec3& p : markers) aid->AddMarker(p);
    aid->GetPointList();
    aid->UpdateSmoothPath();
    // Comes after UpdateSmoothPath because the new markers are spaced along the smoothed line.
    if (o.sample > 0.f) aid->GetSamplePoint();

    const std::string cell = aid->GetContent(o.decimals);
    // Holds the points as read back from the text, at the precision written. With --decimals 0,
    // markers at 0.2 and 0.4 both end up at 0, and the report then measures that result, not the
    // original input.
    std::vector<Vec3> check;
    std::string error;
    if (cell.empty() || !game::RoadData::ParsePoints(cell, check, error)) {
        std::cerr << "the markers give no valid cell" << (error.empty() ? "" : ": " + error) << "\n";
        return 1;
    }
    // The marker count is the one before re-spacing, so with --sample it can differ from the
    // control points reported beside it.
    if (o.info) ReportLoop(check, markers.size());
    std::cout << cell << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Problems are told on stderr in the tool's own words; the engine's log stays quiet.
    engine::Log::SetConsole(false);
    return Run(argc, argv);
}
