// The house rule of src/: folders only point down. Every source file sits on a
// floor, named by its layer (logic, ports, windows, the app on top) and its
// folder; a file may include files of its own floor and of the floors below,
// never above. Logic files include no Qt header.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Logic folders, lowest first: each may use the ones before it.
const std::vector<std::string> LogicFloors = {
    "model",      // the two instruments as data: catalogue, routing tables, profile
    "core",       // program record, packing, store, shared state, dump codec, outlets
    "controls",   // the painted controls' state and arithmetic
    "midi",       // ports, output queue, input parser, protocol
    "params",     // the road of every parameter change, the open panels
    "editor",     // captions, value menus, program display
    "keyboards",  // notes the editor plays, the piano keyboards' geometry
    "files",      // file formats, settings, exports
    "commands",   // what the editor does with programs; tool-window commands
    "shell",      // the main window's page layout
    "globals",     // the instrument's global settings
    "sequencer",   // step functions, chords, templates
    "generators",  // genetics and the morph
    "library",     // the program library
    "phantom",     // the offline banks
    "banks",       // the program banks window's lists, the write and rename dialogs, patch view, snapshots
};
// Window floors, lowest first, all above every logic and port floor.
const std::vector<std::string> WindowFloors = {"controls", "editor",  "files", "keyboards", "sequencer",  "shell",
                                                "banks",    "globals", "midi",  "library",   "generators", "phantom"};

enum class Layer { Logic, Ports, Windows, App };

struct Floor {
    Layer layer;
    std::string folder;
    bool operator<(const Floor& other) const {
        return std::tie(layer, folder) < std::tie(other.layer, other.folder);
    }
    bool operator==(const Floor&) const = default;
};

std::string Name(const Floor& floor) {
    static const char* layers[] = {"logic", "ports", "windows", "app"};
    return std::string(layers[static_cast<int>(floor.layer)]) + " " + floor.folder;
}

// The height of a floor; -1 for a folder the house does not know.
int Height(const Floor& floor) {
    const auto index = [](const std::vector<std::string>& floors, const std::string& folder) {
        const auto at = std::find(floors.begin(), floors.end(), folder);
        return at == floors.end() ? -1 : static_cast<int>(at - floors.begin());
    };
    const int logic = static_cast<int>(LogicFloors.size());
    switch (floor.layer) {
    case Layer::Logic: return index(LogicFloors, floor.folder);
    case Layer::Ports: return floor.folder == "midi" ? logic : -1;
    case Layer::Windows: {
        const int at = index(WindowFloors, floor.folder);
        return at < 0 ? -1 : logic + 1 + at;
    }
    case Layer::App: return floor.folder == "app" ? logic + 1 + static_cast<int>(WindowFloors.size()) : -1;
    }
    return -1;
}

class House {
public:
    House() {
        const fs::path root = ZUZIV_SOURCE_DIR;
        std::ifstream layers(ZUZIV_LAYERS_FILE);
        std::string target, path;
        while (layers >> target >> path) {
            const Layer layer = target == "zuziv_midi" ? Layer::Ports
                                : target == "zuziv_ui" ? Layer::Windows
                                                       : Layer::App;
            built_[fs::relative(path, root).generic_string()] = layer;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".h" || extension == ".cpp") files_.push_back(fs::relative(entry.path(), root).generic_string());
        }
        std::sort(files_.begin(), files_.end());
    }

    const std::vector<std::string>& Files() const { return files_; }

    // A header takes the layer of its own .cpp when only that one is listed.
    Floor FloorOf(const std::string& file) const {
        const std::string folder = file.substr(0, file.find('/'));
        if (folder == "app") return {Layer::App, folder};
        auto built = built_.find(file);
        if (built == built_.end() && file.ends_with(".h"))
            built = built_.find(file.substr(0, file.size() - 2) + ".cpp");
        return {built == built_.end() ? Layer::Logic : built->second, folder};
    }

    // The names in the file's #include "..." lines (quoted) or #include <...> lines.
    static std::vector<std::string> Includes(const std::string& file, bool quoted) {
        std::ifstream in(fs::path(ZUZIV_SOURCE_DIR) / file);
        const char open = quoted ? '"' : '<';
        const char close = quoted ? '"' : '>';
        std::vector<std::string> found;
        std::string line;
        while (std::getline(in, line)) {
            const auto start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line.compare(start, 8, "#include") != 0) continue;
            const auto first = line.find(open, start + 8);
            const auto last = first == std::string::npos ? first : line.find(close, first + 1);
            if (last != std::string::npos) found.push_back(line.substr(first + 1, last - first - 1));
        }
        return found;
    }

private:
    std::map<std::string, Layer> built_;
    std::vector<std::string> files_;
};

const House& TheHouse() {
    static const House house;
    return house;
}

TEST(Floors, EveryFileStandsOnAKnownFloor) {
    const House& house = TheHouse();
    ASSERT_GT(house.Files().size(), 100u);
    for (const std::string& file : house.Files()) {
        if (file.find('/') == std::string::npos) continue;
        EXPECT_GE(Height(house.FloorOf(file)), 0) << file << " stands on " << Name(house.FloorOf(file))
                                                 << ", which the house has no floor for";
    }
}

TEST(Floors, IncludesOnlyPointDown) {
    const House& house = TheHouse();
    std::set<std::string> upward;
    for (const std::string& file : house.Files()) {
        const Floor from = house.FloorOf(file);
        for (const std::string& included : House::Includes(file, true)) {
            if (!fs::exists(fs::path(ZUZIV_SOURCE_DIR) / included)) continue;  // generated or outside src/
            const Floor to = house.FloorOf(included);
            if (to == from) continue;
            if (Height(to) >= Height(from))
                upward.insert(file + " (" + Name(from) + ") includes " + included + " (" + Name(to) + ")");
        }
    }
    std::ostringstream listed;
    for (const std::string& arrow : upward) listed << "\n  " << arrow;
    EXPECT_TRUE(upward.empty()) << "arrows that run up or sideways:" << listed.str();
}

TEST(Floors, LogicIncludesNoQt) {
    const House& house = TheHouse();
    for (const std::string& file : house.Files()) {
        if (house.FloorOf(file).layer != Layer::Logic) continue;
        for (const std::string& included : House::Includes(file, false))
            EXPECT_FALSE(included.starts_with("Q")) << file << " includes <" << included << ">";
    }
}
}
